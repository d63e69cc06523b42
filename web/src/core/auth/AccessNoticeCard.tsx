import './auth.css';

export function AccessNoticeCard({ title, message, onSignOut }: { title: string; message: string; onSignOut?: () => void }) {
  return (
    <div className="auth-card-page">
      <section className="auth-card" role="alert">
        <span className="auth-card-mark" aria-hidden="true">TD</span>
        <h1>{title}</h1>
        <p>{message}</p>
        {onSignOut ? (
          <button type="button" className="secondary-button" onClick={onSignOut}>
            Cerrar sesión
          </button>
        ) : null}
      </section>
    </div>
  );
}
