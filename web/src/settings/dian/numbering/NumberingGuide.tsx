import { OfficialLink } from '../links/OfficialLink';
import styles from './DianNumberingPanel.module.css';
import { numberingTexts as texts } from './numberingTexts';

export function NumberingGuide() {
  return (
    <ol className={styles.guide}>
      {texts.guide.map((step) => (
        <li key={step}>{step}</li>
      ))}
      <li>
        En <OfficialLink linkKey="dian-production-portal">{texts.portalLink}</OfficialLink>
        {texts.portalStepEnd} <OfficialLink linkKey="dian-current-requirements">{texts.guideLink}</OfficialLink>.
      </li>
    </ol>
  );
}
