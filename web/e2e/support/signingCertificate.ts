import { execFileSync } from 'node:child_process';
import { join } from 'node:path';

// A signing certificate of the business as the owner gets it: a PKCS#12 file
// with a password, made by Debian's openssl in a test's scratch folder.
export function makeSigningCertificate(folder: string, fileName: string, password: string): string {
  const key = join(folder, `${fileName}.key.pem`);
  const certificate = join(folder, `${fileName}.cert.pem`);
  const pfx = join(folder, fileName);
  const quiet = { stdio: ['ignore', 'ignore', 'pipe'] as ('ignore' | 'pipe')[] };
  execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-keyout', key, '-out', certificate, '-days', '365', '-subj', '/CN=Tienda Demo S.A.S.'], quiet);
  execFileSync('openssl', ['pkcs12', '-export', '-inkey', key, '-in', certificate, '-out', pfx, '-passout', `pass:${password}`], quiet);
  return pfx;
}

/** The certificate's end of validity as the owner reads it in Bogotá: day/month/year, numeric. */
export function validUntilText(pfx: string, password: string): string {
  const pem = execFileSync('openssl', ['pkcs12', '-in', pfx, '-nokeys', '-passin', `pass:${password}`], { encoding: 'utf8' });
  const end = execFileSync('openssl', ['x509', '-noout', '-enddate'], { input: pem, encoding: 'utf8' }).trim().replace('notAfter=', '');
  return new Intl.DateTimeFormat('es-CO', { timeZone: 'America/Bogota', day: 'numeric', month: 'numeric', year: 'numeric' }).format(new Date(end));
}
