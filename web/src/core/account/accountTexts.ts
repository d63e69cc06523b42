import { authTexts } from '../auth/authTexts';

// The texts of the account dialog.
export const accountTexts = {
  identityLoadFailed: 'No pudimos cargar los datos de acceso.',
  usernameInvalid: 'El usuario debe tener entre 3 y 40 caracteres: letras, números, punto, guion o guion bajo.',
  emailInvalid: 'Escribe un correo válido.',
  currentPasswordMissing: 'Escribe tu clave actual para confirmar este cambio.',
  identityPending:
    'Solicitud enviada. Confirma el cambio desde los correos de verificación; tu correo actual sigue activo hasta completarlo.',
  identitySaved: 'Datos de acceso actualizados correctamente.',
  identitySaveFailed: 'No pudimos actualizar tus datos de acceso.',
  logoWrongType: 'Usa una imagen PNG, JPG o WebP.',
  logoTooLarge: 'El logo debe pesar máximo 2 MB.',
  logoNotAllowed: 'No tienes permiso para cambiar este logo.',
  logoUploadFailed: 'No pudimos subir el logo. Intenta nuevamente.',
  logoActivateFailed: 'El archivo subió, pero no pudimos activarlo.',
  logoAddressFailed: 'El logo se guardó. Recarga la página para verlo.',
  logoUpdated: 'Logo actualizado en el panel y los documentos.',
  logoInterrupted: 'Se interrumpió la carga. Intenta nuevamente.',
  passwordTooShort: 'Usa mínimo 10 caracteres.',
  // The same check as on the new-password screen, with the same words.
  passwordsDiffer: authTexts.passwordsDiffer,
  noSecureAccess: 'No pudimos conectar con el acceso seguro.',
  passwordChangeFailed: 'No pudimos cambiar la clave. Intenta nuevamente.',
  passwordChanged: 'Clave actualizada correctamente.',
} as const;
