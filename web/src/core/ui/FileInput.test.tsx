import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { Field } from './Field';
import { FileInput } from './FileInput';

function Certificate({ fileName, onFile }: { fileName: string; onFile?(name: string): void }) {
  return (
    <Field label="Certificado">
      {(control) => <FileInput {...control} fileName={fileName} accept=".p12" onChange={(event) => onFile?.(event.currentTarget.files?.[0]?.name ?? '')} />}
    </Field>
  );
}

describe('FileInput', () => {
  it('says in Spanish what is chosen and keeps the labelled input that takes the file', async () => {
    const user = userEvent.setup();
    const chosen: string[] = [];
    const { rerender } = render(<Certificate fileName="" onFile={(name) => chosen.push(name)} />);
    expect(screen.getByText('Elegir archivo')).toBeTruthy();
    expect(screen.getByText('Ningún archivo elegido')).toBeTruthy();
    await user.upload(screen.getByLabelText('Certificado'), new File(['x'], 'firma.p12'));
    expect(chosen).toEqual(['firma.p12']);
    rerender(<Certificate fileName="firma.p12" />);
    expect(screen.getByText('firma.p12')).toBeTruthy();
    expect(screen.queryByText('Ningún archivo elegido')).toBeNull();
  });

  it('opens the chooser from anywhere in its box', async () => {
    const user = userEvent.setup();
    render(<Certificate fileName="" />);
    const input = screen.getByLabelText<HTMLInputElement>('Certificado');
    const opened: string[] = [];
    input.addEventListener('click', () => opened.push('click'));
    await user.click(screen.getByText('Ningún archivo elegido'));
    expect(opened).toEqual(['click']);
  });
});
