import { sessionPhaseTexts } from './authTexts';
import './auth.css';

export function SessionLoadingCard({ phase }: { phase: keyof typeof sessionPhaseTexts }) {
  const { text, progress } = sessionPhaseTexts[phase];
  return (
    <div className="auth-card-page">
      <section className="auth-card session-loading-card" aria-busy="true">
        <div className="auth-product-mark auth-product-mark-light" aria-label="Tendral POS" role="img">
          <img src="/tendralia-icon.png" alt="" width={40} height={40} />
          <span aria-hidden="true">POS</span>
        </div>
        <h1>Tú vendes. Nosotros contamos.</h1>
        <p role="status">{text}</p>
        <div className="session-progress" role="progressbar" aria-label="Progreso de apertura" aria-valuemin={0} aria-valuemax={100} aria-valuenow={progress}>
          <span style={{ width: `${progress}%` }} />
        </div>
      </section>
    </div>
  );
}
