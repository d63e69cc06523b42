import { describe, expect, it } from 'vitest';
import { blankCustomerForm, customerFormProblem } from './customerForm';

const complete = { ...blankCustomerForm, name: 'Distribuciones Andinas S.A.S.', documentNumber: '900555111', address: 'Calle 80 # 20-10' };

describe('customerFormProblem', () => {
  it('starts from Bogotá, Colombia and accepts a form with every required field', () => {
    expect(blankCustomerForm).toMatchObject({ city: 'Bogotá', country: 'Colombia', name: '', email: '' });
    expect(customerFormProblem(complete)).toBeNull();
    expect(customerFormProblem({ ...complete, email: ' facturas@andinas.test ', phone: '' })).toBeNull();
  });

  it.each([
    ['name', { name: '   ' }, 'Escribe el nombre o la razón social.'],
    ['documentNumber', { documentNumber: '' }, 'Escribe la cédula o el NIT.'],
    ['email', { email: 'facturas@andinas' }, 'Escribe un correo válido o deja el campo vacío.'],
    ['address', { address: ' ' }, 'Escribe la dirección.'],
    ['city', { city: '' }, 'Escribe la ciudad.'],
    ['country', { country: '' }, 'Escribe el país.'],
  ])('%s: %j', (field, change, text) => {
    expect(customerFormProblem({ ...complete, ...change })).toEqual({ field, text });
  });

  it('names the first field to fix', () => {
    expect(customerFormProblem(blankCustomerForm)?.field).toBe('name');
  });
});
