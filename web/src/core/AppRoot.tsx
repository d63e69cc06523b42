// The application root; the authentication gate and the workspace mount here.
export function AppRoot() {
  return <main className="app-root">Tendral POS</main>;
}
