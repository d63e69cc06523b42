import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// A signing certificate as a PKCS#12 file, made by the system's openssl for
// one test run, so no key material lives in the repository's tests.
export function makeCertificate({ password, days = 365, commonName = 'Tienda Demo S.A.S.' }) {
  const folder = mkdtempSync(join(tmpdir(), 'standin-certificate-'));
  try {
    const key = join(folder, 'key.pem');
    const certificate = join(folder, 'certificate.pem');
    const pfx = join(folder, 'certificate.p12');
    const quiet = { stdio: ['ignore', 'ignore', 'pipe'] };
    execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-keyout', key, '-out', certificate, '-days', String(days), '-subj', `/CN=${commonName}`], quiet);
    execFileSync('openssl', ['pkcs12', '-export', '-inkey', key, '-in', certificate, '-out', pfx, '-passout', `pass:${password}`], quiet);
    const notAfter = execFileSync('openssl', ['x509', '-in', certificate, '-noout', '-enddate'], { encoding: 'utf8' }).trim().replace('notAfter=', '');
    return { bytes: readFileSync(pfx), validUntil: new Date(notAfter) };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
