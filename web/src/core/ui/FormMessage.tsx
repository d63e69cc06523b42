export interface FormNotice {
  text: string;
  tone: 'success' | 'error';
}

/** The outcome of a form under it: a status for good news, an alert otherwise. */
export function FormMessage({ message, className }: { message: FormNotice | null; className?: string }) {
  if (!message) return null;
  const success = message.tone === 'success';
  return (
    <p
      className={['form-message', success ? 'success-message' : 'error-message', className].filter(Boolean).join(' ')}
      role={success ? 'status' : 'alert'}
    >
      {message.text}
    </p>
  );
}
