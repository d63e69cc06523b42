import { startSetupDraft, type SetupDraft } from './setupDraft';
import { canChooseSetupStep, isSetupStepComplete, setupProgressPercent, setupStepFooterText, type SetupStepKey } from './setupSteps';

const readyUsers = (): SetupDraft['users'] => [
  { id: 'u1', displayName: 'Ana Ruiz', username: 'ana', email: 'ana@sol.co', password: 'secreto1', role: 'direction' },
];

const businessReady: Partial<SetupDraft> = {
  address: 'CL 5 3 21',
  businessName: 'Tienda Sol',
  city: 'Cali',
  department: 'Valle del Cauca',
  legalName: 'Sol SAS',
  businessEmail: ' ventas@sol.co ',
  nit: '900123456',
};

function draftWith(fields: Partial<SetupDraft>): SetupDraft {
  return { ...startSetupDraft(), ...fields };
}

describe('isSetupStepComplete', () => {
  it.each<[SetupStepKey, Partial<SetupDraft>, boolean]>([
    ['users', {}, false],
    ['users', { users: readyUsers() }, true],
    ['business', {}, false],
    ['business', businessReady, true],
    ['business', { ...businessReady, city: '  ' }, false],
    ['business', { ...businessReady, businessEmail: 'ventas@@sol.co' }, false],
    ['business', { ...businessReady, businessEmail: 'ventas @sol.co' }, false],
    ['business', { ...businessReady, nit: ' 90 ' }, false],
    ['business', { ...businessReady, nit: '1'.repeat(10) }, true],
    ['business', { ...businessReady, nit: '1'.repeat(11) }, false],
    ['business', { ...businessReady, nit: '900.123.456' }, false],
    ['business', { ...businessReady, verificationDigit: '8' }, true],
    ['business', { ...businessReady, verificationDigit: '7' }, false],
    ['operation', {}, true],
    ['operation', { warehouseName: ' ' }, false],
    ['payments', {}, true],
    ['payments', { paymentMethods: [] }, false],
    ['cash', { initialCashBalance: '' }, true],
    ['cash', { initialCashBalance: '150000' }, true],
    ['cash', { initialCashBalance: '1.500' }, false],
    ['documents', {}, true],
    ['documents', { invoiceMessage: '  ' }, false],
    ['dian', { users: [] }, true],
    ['review', { users: [] }, true],
    ['create', { users: [] }, true],
  ])('%s with %o: %s', (key, fields, complete) => {
    expect(isSetupStepComplete(key, draftWith(fields))).toBe(complete);
  });
});

describe('choosing a step in the side navigation', () => {
  it.each<[string, Partial<SetupDraft>, number, number, boolean]>([
    ['step 3 from step 1 with steps 1 and 2 incomplete', {}, 0, 2, false],
    ['step 3 from step 1 with only step 1 complete', { users: readyUsers() }, 0, 2, false],
    ['step 2 from step 1 with only step 1 complete', { users: readyUsers() }, 0, 1, true],
    ['step 3 from step 1 with steps 1 and 2 complete', { users: readyUsers(), ...businessReady }, 0, 2, true],
    ['a step before the current one', {}, 5, 1, true],
    ['the current step beyond an incomplete one', {}, 5, 5, true],
    ['a step after the current one beyond an incomplete one', {}, 5, 6, false],
    ['the creation step when everything is complete', { users: readyUsers(), ...businessReady }, 0, 8, true],
  ])('%s', (_case, fields, current, target, allowed) => {
    expect(canChooseSetupStep(target, current, draftWith(fields))).toBe(allowed);
  });
});

it('tells under the card whether the step is ready and how far along the wizard is', () => {
  expect(setupStepFooterText(true)).toBe('Bien. Este paso ya está listo.');
  expect(setupStepFooterText(false)).toBe('Completa los campos marcados para continuar.');
  expect([0, 3, 8].map(setupProgressPercent)).toEqual([11, 44, 100]);
});
