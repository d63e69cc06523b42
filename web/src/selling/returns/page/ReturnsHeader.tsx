import { returnsTexts as texts } from '../returnsTexts';
import styles from '../ReturnsPage.module.css';

export function ReturnsHeader() {
  return (
    <header className={`page-header returns-hero ${styles.hero}`}>
      <p className="page-kicker">{texts.kicker}</p>
      <h1>{texts.title}</h1>
      <p>{texts.intro}</p>
    </header>
  );
}
