import { fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { readRutDocument } from './readRutDocument';
import type { RutFields } from './rutFields';
import { RutFieldsToCheck } from './rutFieldsToCheck';
import { RutUpload } from './RutUpload';

vi.mock('./readRutDocument', () => ({ readRutDocument: vi.fn() }));

const fields = { nit: '901234567', legalName: 'TIENDA S.A.S.' } as RutFields;
const picker = () => screen.getByLabelText<HTMLInputElement>('Seleccionar archivo RUT');
const dropZone = () => screen.getByRole<HTMLButtonElement>('button', { name: /suelta tu RUT/ });
const rut = new File(['%PDF'], 'rut-tienda.pdf', { type: 'application/pdf' });

beforeEach(() => {
  vi.mocked(readRutDocument).mockReset();
});

describe('RutUpload', () => {
  it('follows the reader while it reads, then hands over the fields and offers another file', async () => {
    let finish: (value: RutFields) => void = () => {};
    vi.mocked(readRutDocument).mockImplementation((_file, onProgress) => {
      onProgress('Leyendo el RUT… 40%');
      return new Promise((resolve) => (finish = resolve));
    });
    const onRead = vi.fn();
    render(<RutUpload onRead={onRead} />);
    expect(picker().accept).toBe('application/pdf,image/jpeg,image/png,image/webp');
    expect(dropZone().textContent).toContain('Elegir archivo');

    await userEvent.upload(picker(), rut);
    expect(screen.getByRole('status').textContent).toContain('✓ Leyendo el RUT… 40% rut-tienda.pdf');
    expect(dropZone().disabled).toBe(true);
    expect(dropZone().textContent).toContain('Leyendo…');

    finish(fields);
    await screen.findByText(/¡Listo! Revisa los datos antes de continuar\./);
    expect(onRead).toHaveBeenCalledExactlyOnceWith(fields);
    expect(dropZone().disabled).toBe(false);
    expect(dropZone().textContent).toContain('Cambiar archivo');
  });

  it.each([
    ['the reader’s message', new Error('El RUT debe pesar menos de 8 MB.'), 'El RUT debe pesar menos de 8 MB.'],
    ['the general text when the failure has none', new Error(''), 'No pudimos leer el RUT. Completa los datos manualmente.'],
  ])('shows %s as an assertive alert and clears the status', async (_name, failure, message) => {
    vi.mocked(readRutDocument).mockRejectedValue(failure);
    const onRead = vi.fn();
    render(<RutUpload onRead={onRead} />);
    await userEvent.upload(picker(), rut);
    const alert = await screen.findByRole('alert');
    expect(alert.textContent).toContain(`! ${message}`);
    expect(alert.getAttribute('aria-live')).toBe('assertive');
    expect(screen.getByRole('status').textContent).toBe('');
    expect(onRead).not.toHaveBeenCalled();
  });

  it('hands over a reading whose NIT fails its check, names the field to check and never says it is done', async () => {
    const message = 'Revisa el NIT o cédula: lo que leímos del RUT no es un NIT válido. Corrígelo antes de continuar.';
    vi.mocked(readRutDocument).mockRejectedValue(new RutFieldsToCheck(message, fields));
    const onRead = vi.fn();
    render(<RutUpload onRead={onRead} />);
    await userEvent.upload(picker(), rut);
    expect((await screen.findByRole('alert')).textContent).toContain(`! ${message}`);
    expect(onRead).toHaveBeenCalledExactlyOnceWith(fields);
    expect(screen.getByRole('status').textContent).toBe('');
    expect(screen.queryByText(/¡Listo!/)).toBeNull();
  });

  it('takes the first dropped file, marking the zone while a file is dragged over it', async () => {
    vi.mocked(readRutDocument).mockResolvedValue(fields);
    const onRead = vi.fn();
    render(<RutUpload onRead={onRead} />);
    fireEvent.dragOver(dropZone());
    expect(dropZone().dataset.dragging).toBe('true');
    fireEvent.dragLeave(dropZone());
    expect(dropZone().dataset.dragging).toBeUndefined();

    const other = new File(['x'], 'otro.png', { type: 'image/png' });
    fireEvent.drop(dropZone(), { dataTransfer: { files: [rut, other] } });
    await screen.findByText(/¡Listo!/);
    expect(vi.mocked(readRutDocument).mock.calls.map(([file]) => file)).toEqual([rut]);
    expect(onRead).toHaveBeenCalledWith(fields);
  });
});
