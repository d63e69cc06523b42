// What the desktop end-to-end test drives inside the real window.
const violations = [];
document.addEventListener('securitypolicyviolation', (event) => {
  violations.push({ directive: event.effectiveDirective, blocked: String(event.blockedURI) });
});

window.probe = Object.freeze({
  violations: () => violations.slice(),

  // Fills the print scope, prints, and empties the scope as soon as the command answers.
  async printTicket(text) {
    const scope = document.getElementById('print-scope');
    scope.textContent = text;
    try {
      return { ok: await window.__TENDRAL_IPC__.invoke('desktop_print_inventory_ticket', {}) };
    } catch (rejection) {
      return { err: rejection };
    } finally {
      scope.textContent = '';
    }
  },

  download(name, text) {
    const address = URL.createObjectURL(new Blob([text], { type: 'text/csv' }));
    const link = document.createElement('a');
    link.href = address;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
  },
});
