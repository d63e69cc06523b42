import type { ReactNode } from 'react';
import './auth.css';

export interface RailTexts {
  greeting: string;
  heading: string;
  paragraph: string;
  security: string;
}

function LockIcon() {
  return (
    <svg width={16} height={16} viewBox="0 0 24 24" fill="none" stroke="currentColor" strokeWidth={1.8} strokeLinecap="round" aria-hidden="true">
      <rect x="5" y="11" width="14" height="10" rx="2" />
      <path d="M8 11V8a4 4 0 0 1 8 0v3" />
    </svg>
  );
}

/** The shared frame of the sign-in and recovery screens: a dark brand rail and a light panel. */
export function AuthLayout({ rail, children }: { rail: RailTexts; children: ReactNode }) {
  return (
    <div className="auth-layout">
      <aside className="auth-rail">
        <div className="auth-product-mark" aria-label="Tendral POS" role="img">
          <img src="/tendral-pos-icon.png" alt="" width={40} height={40} />
          <span className="auth-product-divider" aria-hidden="true" />
          <span aria-hidden="true">POS</span>
        </div>
        <div className="auth-rail-copy">
          <p className="auth-rail-greeting">{rail.greeting}</p>
          <h1>{rail.heading}</h1>
          <p>{rail.paragraph}</p>
        </div>
        <p className="auth-rail-security">
          <LockIcon /> {rail.security}
        </p>
      </aside>
      <main className="auth-panel">{children}</main>
    </div>
  );
}

/** The panel's head: eyebrow, heading and introduction. */
export function PanelHead({ eyebrow, heading, intro }: { eyebrow: string; heading: string; intro: string }) {
  return (
    <header className="auth-panel-head">
      <p className="page-kicker">{eyebrow}</p>
      <h2>{heading}</h2>
      <p>{intro}</p>
    </header>
  );
}
