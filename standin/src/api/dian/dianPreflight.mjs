import { createSecureContext, TLSSocket } from 'node:tls';
import { HttpError } from '../../http/httpIo.mjs';
import { isReadyForTestSet } from './dianActivation.mjs';

// The server's check before the test set: the stored PKCS#12 must open with
// its stored password and hold a certificate that is still valid. A refusal
// is an answer (ready false with the reason), not an error.

// { validUntil } of the file's certificate, or { problem } when the file does not open.
export function inspectCertificate(pfx, passphrase) {
  let context;
  try {
    context = createSecureContext({ pfx, passphrase });
  } catch (error) {
    const wrongPassword = /mac verify failure|bad decrypt/i.test(String(error?.message));
    return { problem: wrongPassword ? 'wrong_password' : 'unreadable' };
  }
  // A socket that never connects is the public way to reach the context's own certificate.
  const socket = new TLSSocket(null, { secureContext: context });
  try {
    const certificate = socket.getX509Certificate();
    return certificate ? { validUntil: new Date(certificate.validTo) } : { problem: 'unreadable' };
  } finally {
    socket.destroy();
  }
}

const notices = {
  wrong_password: 'La contraseña del certificado no abre el archivo guardado. Escríbela de nuevo en el paso 3.',
  unreadable: 'No pudimos abrir el certificado guardado. Carga de nuevo el archivo .p12 o .pfx en el paso 3.',
  expired: 'El certificado guardado está vencido. Carga un certificado vigente en el paso 3.',
};

export function runDianPreflight(tenantId, activation, now = new Date()) {
  if (!isReadyForTestSet(activation)) {
    throw new HttpError(409, 'La configuración DIAN todavía no está lista para validarse. Completa los pasos pendientes.');
  }
  const { certificateBase64, certificatePassword } = activation.secrets;
  const found = inspectCertificate(Buffer.from(certificateBase64, 'base64'), certificatePassword);
  const expired = found.validUntil && found.validUntil.getTime() <= now.getTime();
  const problem = found.problem ?? (expired ? 'expired' : undefined);
  activation.preflightRefused = problem !== undefined;
  return {
    tenantId,
    ready: problem === undefined,
    notice: problem ? notices[problem] : 'Certificado y configuración listos para el TestSet.',
    certificate: { validUntil: found.validUntil ? found.validUntil.toISOString() : null },
  };
}
