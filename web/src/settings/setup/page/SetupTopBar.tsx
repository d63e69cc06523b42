import styles from './TenantSetupPage.module.css';

/** The wizard's own header: the product's mark, where it runs, and a way out that keeps the draft. */
export function SetupTopBar() {
  return (
    <header className={styles.topBar}>
      <a className={styles.brand} href="/" aria-label="Tendral POS">
        <img src="/tendral-pos-icon.png" alt="" width={38} height={38} />
        <span className={styles.brandText}>
          <strong>Tendral POS</strong>
          <span>Configura. Vende. Crece.</span>
        </span>
      </a>
      <span className={styles.environmentBadge}>Producción</span>
      <a className={styles.pauseLink} href="/">
        <span>Pausar setup ·</span>
        <span> Ir al POS </span>
        <span aria-hidden="true">→</span>
      </a>
    </header>
  );
}
