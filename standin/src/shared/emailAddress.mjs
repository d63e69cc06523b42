// One shape of e-mail address for every form the stand-in checks: something,
// an at sign, a domain with a dot, and no blanks.
const emailPattern = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

export const isEmailAddress = (text) => emailPattern.test(text);
