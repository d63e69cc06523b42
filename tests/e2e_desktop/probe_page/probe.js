// What the desktop end-to-end test drives inside the real window.
const violations = [];
document.addEventListener('securitypolicyviolation', (event) => {
  violations.push({ directive: event.effectiveDirective, blocked: String(event.blockedURI) });
});

// What window.open gave each click of an "open" button: whether a window came back.
const openedWindows = [];
for (const button of document.querySelectorAll('button[id$="-window"]')) {
  button.addEventListener('click', () => openedWindows.push(window.open(button.dataset.address, '_blank') !== null));
}

window.probe = Object.freeze({
  violations: () => violations.slice(),

  // Points the new-window links and the window.open buttons at a table address and an outside one.
  aimNewWindows(official, outside) {
    for (const [kind, address] of [['official', official], ['outside', outside]]) {
      document.getElementById(`${kind}-new-window`).href = address;
      document.getElementById(`open-${kind}-window`).dataset.address = address;
    }
  },
  openedWindows: () => openedWindows.slice(),

  // Fills the print scope and, when given, the record of the job (its title and paper, as the web
  // application's print code writes it), prints, and empties both as soon as the command answers.
  async printTicket(text, job) {
    const scope = document.getElementById('print-scope');
    scope.textContent = text;
    if (job) document.body.setAttribute('data-tendral-print-job', JSON.stringify(job));
    try {
      return { ok: await window.__TENDRAL_IPC__.invoke('desktop_print_inventory_ticket', {}) };
    } catch (rejection) {
      return { err: rejection };
    } finally {
      scope.textContent = '';
      document.body.removeAttribute('data-tendral-print-job');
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
