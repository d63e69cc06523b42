// Shown beside the field that fails the NIT check, wherever a NIT is typed.
export const nitProblemTexts = {
  nit: 'Escribe el NIT o cédula solo con números (de 3 a 10), sin puntos ni dígito de verificación.',
  verificationDigit: 'El dígito de verificación no corresponde a este NIT. Revisa los dos.',
} as const;
