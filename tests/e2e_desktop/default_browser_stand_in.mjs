// A stand-in default browser in a throwaway home: GIO hands it the address the program asks to
// open in the browser, and it writes the address down, one a line.

import fs from 'node:fs';
import path from 'node:path';

// `dirs` are a fresh home's folders (freshHome().dirs); answers the addresses opened so far, in order.
export function installStandInBrowser(dirs) {
  const opened = path.join(dirs.home, 'opened-urls.txt');
  const browser = path.join(dirs.home, 'fake-browser.sh');
  fs.writeFileSync(browser, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${opened}'\n`, { mode: 0o755 });
  fs.mkdirSync(path.join(dirs.data, 'applications'), { recursive: true });
  fs.writeFileSync(
    path.join(dirs.data, 'applications', 'fake-browser.desktop'),
    `[Desktop Entry]\nType=Application\nName=Fake browser\nExec=${browser} %u\nMimeType=x-scheme-handler/https;\n`,
  );
  fs.writeFileSync(path.join(dirs.config, 'mimeapps.list'), '[Default Applications]\nx-scheme-handler/https=fake-browser.desktop\n');
  return () => (fs.existsSync(opened) ? fs.readFileSync(opened, 'utf8').split('\n').filter(Boolean) : []);
}
