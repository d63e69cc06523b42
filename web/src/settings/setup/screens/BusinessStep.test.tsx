import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import type { RutFields } from '../../documentReading/rut/rutFields';
import { startSetupDraft, type SetupDraft } from '../draft/setupDraft';
import { BusinessStep } from './BusinessStep';
import type { SetSetupField } from './setupScreenProps';

const readRut: RutFields = {
  nit: '1020304050',
  verificationDigit: '3',
  legalName: 'MARTA LUCÍA PÉREZ GÓMEZ',
  tradeName: '',
  taxpayerType: 'Persona natural',
  identificationType: 'Cédula de ciudadanía',
  department: 'Valle del Cauca',
  city: 'Cali',
  address: 'KR 5 12 30',
  businessEmail: 'marta@correo.co',
  phone: '',
  economicActivityCode: '4711',
  taxResponsibilities: '05 · 49',
};

// The drop zone reads files elsewhere; here a button hands over what a reading returned.
vi.mock('../../documentReading/rut/RutUpload', () => ({
  RutUpload: ({ onRead }: { onRead: (fields: RutFields) => void }) => (
    <button type="button" onClick={() => onRead(readRut)}>
      Leer RUT
    </button>
  ),
}));

function Harness({ initial }: { initial: Partial<SetupDraft> }) {
  const [draft, setDraft] = useState<SetupDraft>({ ...startSetupDraft(), ...initial });
  const setField: SetSetupField = (field, value) => setDraft((current) => ({ ...current, [field]: value }));
  return <BusinessStep draft={draft} setField={setField} />;
}

const value = (label: string) => (screen.getByLabelText(label) as HTMLInputElement).value;

describe('BusinessStep', () => {
  it('fills the fields from a read RUT, keeping the typed business name and phone the document lacks', async () => {
    const user = userEvent.setup();
    render(<Harness initial={{ businessName: 'Tienda Marta', phone: '3004445566', economicActivityCode: '9999', legalName: 'viejo' }} />);
    expect(document.activeElement).toBe(screen.getByLabelText('Nombre de tu negocio *'));

    await user.click(screen.getByRole('button', { name: 'Leer RUT' }));
    expect(
      ['Nombre de tu negocio *', 'Nombre o razón social del RUT *', 'NIT o cédula del negocio *', 'Dígito de verificación', 'Ciudad *', 'Celular o teléfono', 'Actividad económica principal', 'Responsabilidades tributarias'].map(value),
    ).toEqual(['Tienda Marta', 'MARTA LUCÍA PÉREZ GÓMEZ', '1020304050', '3', 'Cali', '3004445566', '4711', '05 · 49']);
  });

  it('keeps a single digit as the verification digit', async () => {
    const user = userEvent.setup();
    render(<Harness initial={{}} />);
    await user.type(screen.getByLabelText('Dígito de verificación'), '-x7');
    expect(value('Dígito de verificación')).toBe('7');
  });

  it.each([
    ['a NIT with points', '900.123.456', '', 'Escribe el NIT o cédula solo con números (de 3 a 10), sin puntos ni dígito de verificación.'],
    ['a check digit that does not match', '900123456', '7', 'El dígito de verificación no corresponde a este NIT. Revisa los dos.'],
  ])('says which field to check for %s, and nothing once it holds', async (_name, nit, digit, message) => {
    const user = userEvent.setup();
    render(<Harness initial={{ verificationDigit: digit }} />);
    await user.type(screen.getByLabelText('NIT o cédula del negocio *'), nit);
    expect(screen.getByText(message)).toBeTruthy();
    await user.clear(screen.getByLabelText('NIT o cédula del negocio *'));
    await user.type(screen.getByLabelText('NIT o cédula del negocio *'), '900123456');
    await user.clear(screen.getByLabelText('Dígito de verificación'));
    expect(screen.queryByText(message)).toBeNull();
  });
});
