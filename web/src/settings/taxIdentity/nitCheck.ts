// The DIAN's modulo-11 weights, applied from the rightmost digit of the number.
const weights = [3, 7, 13, 17, 19, 23, 29, 37, 41, 43, 47, 53, 59, 67, 71];
// A company NIT has 9 digits; a person's NIT is the cédula, from the oldest short ones to 10 digits.
const nitShape = /^\d{3,10}$/;

/** The check digit the DIAN gives to a NIT of digits only. */
export function nitCheckDigit(nit: string): string {
  const sum = [...nit].reverse().reduce((total, digit, index) => total + Number(digit) * weights[index], 0);
  const remainder = sum % 11;
  return String(remainder < 2 ? remainder : 11 - remainder);
}

/** Which of the two fields is wrong, if either: the NIT's shape first, then a check digit given with it. */
export function nitProblem(nit: string, verificationDigit: string): 'nit' | 'verificationDigit' | null {
  if (!nitShape.test(nit)) return 'nit';
  if (verificationDigit !== '' && verificationDigit !== nitCheckDigit(nit)) return 'verificationDigit';
  return null;
}
