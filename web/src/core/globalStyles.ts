// The application's stylesheet: fonts, colour variables, shared classes and print rules, loaded once at start.
// It sits above theme/ and print/ so that neither folder has to import the other's styles.
import './theme/fonts';
import './theme/theme.css';
import './shared-classes.css';
import './print/print.css';
