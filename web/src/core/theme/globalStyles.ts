// The application's stylesheet: fonts, colour variables, shared classes and print rules, loaded once at start.
import './fonts';
import './theme.css';
import '../shared-classes.css';
import '../print/print.css';
