import { render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiResponseError } from '../../../core/api/apiErrors';
import { officialLinkHost } from '../links/officialLinkAddresses';
import { blankDianConfiguration, type DianActivationConfiguration, type DianTestSetRun } from './dianActivationRecords';
import { advanceDianTestSet, getDianActivation, getDianTestSet, runDianPreflight, saveDianActivation, startDianTestSet } from './dianActivationRequests';
import { DianActivationWizard } from './DianActivationWizard';

// The card with the server's answers faked: what a failed read allows, which protected values
// travel, and how the portal link behaves inside the desktop shell.
vi.mock('./dianActivationRequests', () => ({
  getDianActivation: vi.fn(),
  getDianTestSet: vi.fn(),
  saveDianActivation: vi.fn(),
  runDianPreflight: vi.fn(),
  startDianTestSet: vi.fn(),
  advanceDianTestSet: vi.fn(),
}));
vi.mock('../documents/ResolutionDocumentManager', () => ({ ResolutionDocumentManager: () => <p>Resoluciones</p> }));
vi.mock('../numbering/DianNumberingPanel', () => ({ DianNumberingPanel: () => <p>Numeración de producción</p> }));

const tenantId = 'tenant-demo';
const atStep3: DianActivationConfiguration = {
  ...blankDianConfiguration(tenantId),
  status: 'in_progress',
  portalAccessConfirmed: true,
  softwareModeAssociated: true,
  softwareId: 'sw-1',
  testSetId: 'ts-1',
  testAuthorizationNumber: '18760000001',
  testPrefix: 'SETP',
  testRangeFrom: '1',
  testRangeTo: '5000000',
  testValidFrom: '2026-01-01',
  testValidUntil: '2027-01-01',
  hasTechnicalKey: true,
};

const button = (name: string) => screen.getByRole<HTMLButtonElement>('button', { name });
const field = (name: string) => screen.getByLabelText<HTMLInputElement>(name);

beforeEach(() => {
  vi.mocked(getDianActivation).mockReset();
  vi.mocked(getDianTestSet).mockReset().mockResolvedValue(null);
  vi.mocked(saveDianActivation).mockReset();
  vi.mocked(runDianPreflight).mockReset();
  vi.mocked(startDianTestSet).mockReset();
  vi.mocked(advanceDianTestSet).mockReset();
});

afterEach(() => {
  delete window.__TENDRAL_IPC__;
  vi.useRealTimers();
});

const ready: DianActivationConfiguration = {
  ...atStep3,
  status: 'ready_for_tests',
  hasSoftwarePin: true,
  hasCertificate: true,
  hasCertificatePassword: true,
  issuerProfileReady: true,
  readyForAutomaticTestSet: true,
  nextStep: 'validate_and_run_test_set',
};
const running = (acceptedDocuments: number) => ({ run: { status: 'running', acceptedDocuments, totalDocuments: 50, rejectedDocuments: 0 }, notice: 'TestSet en curso.' });

describe('the DIAN activation card', () => {
  it('after a failed read shows the blank view but never saves it over the stored record', async () => {
    vi.mocked(getDianActivation).mockRejectedValue(new ApiResponseError(503, 'Servicio no disponible.'));
    const user = userEvent.setup();
    render(<DianActivationWizard tenantId={tenantId} isActive canManage />);
    expect(await screen.findByRole('alert')).toHaveProperty('textContent', 'Servicio no disponible.');
    expect(screen.getByText('Sin iniciar')).toBeTruthy();
    await user.click(field('Confirmo que puedo entrar a DIAN con la empresa correcta.'));
    expect(button('Guardar y ver instrucciones DIAN').disabled).toBe(true);
    await user.click(button('2 Portal DIAN'));
    await user.click(button('Guardar avance'));
    expect(saveDianActivation).not.toHaveBeenCalled();
  });

  it('reads again on the next visit of the tab', async () => {
    vi.mocked(getDianActivation).mockRejectedValueOnce(new Error('')).mockResolvedValueOnce(atStep3);
    const view = render(<DianActivationWizard tenantId={tenantId} isActive canManage />);
    expect(await screen.findByRole('alert')).toHaveProperty('textContent', 'No pudimos cargar la activación DIAN.');
    view.rerender(<DianActivationWizard tenantId={tenantId} isActive={false} canManage />);
    view.rerender(<DianActivationWizard tenantId={tenantId} isActive canManage />);
    expect(await screen.findByText('Guarda los datos protegidos del tenant')).toBeTruthy();
    expect(screen.queryByRole('alert')).toBeNull();
    expect(button('Guardar avance protegido').disabled).toBe(false);
  });

  it('asks for the latest test set together with the activation and shows it once the activation is read', async () => {
    let answerActivation: (configuration: DianActivationConfiguration) => void = () => undefined;
    vi.mocked(getDianActivation).mockReturnValue(new Promise((resolve) => (answerActivation = resolve)));
    vi.mocked(getDianTestSet).mockResolvedValue(running(12).run as DianTestSetRun);
    render(<DianActivationWizard tenantId={tenantId} isActive canManage />);
    expect(getDianTestSet).toHaveBeenCalledWith(tenantId);
    await Promise.resolve();
    expect(screen.queryByText('Progreso: 12 de 50 aceptados.')).toBeNull();
    answerActivation(ready);
    expect(await screen.findByText('Progreso: 12 de 50 aceptados.')).toBeTruthy();
  });

  it('sends only the protected values typed in this visit and empties them after the save', async () => {
    vi.mocked(getDianActivation).mockResolvedValue(atStep3);
    vi.mocked(saveDianActivation).mockImplementation(async () => ({ ...atStep3, hasSoftwarePin: true, hasCertificate: true, certificateFileName: 'firma.PFX' }));
    const user = userEvent.setup();
    render(<DianActivationWizard tenantId={tenantId} isActive canManage />);
    await user.type(await screen.findByLabelText('PIN del software (máximo 5 caracteres)'), '1234567');
    await user.upload(field('Certificado de firma (no es la resolución)'), new File([new Uint8Array([1, 2, 3])], 'firma.PFX'));
    // The field's help names the chosen file, as the field itself does.
    await screen.findByText('firma.PFX', { selector: 'p' });
    await user.click(button('Guardar avance protegido'));
    await screen.findByText('Paso guardado. Puedes continuar.');

    const [body, sentTenant] = vi.mocked(saveDianActivation).mock.calls[0]!;
    expect(sentTenant).toBe(tenantId);
    expect(body).toMatchObject({ softwarePin: '12345', certificateBase64: 'AQID', certificateFileName: 'firma.PFX', softwareId: 'sw-1' });
    expect(body).not.toHaveProperty('technicalKey');
    expect(body).not.toHaveProperty('certificatePassword');
    expect(field('PIN del software (máximo 5 caracteres)').value).toBe('');
    expect(field('Certificado de firma (no es la resolución)').files).toHaveLength(0);
    expect(screen.getByText('Guardado: firma.PFX')).toBeTruthy();

    await user.click(button('Guardar avance protegido'));
    await waitFor(() => expect(saveDianActivation).toHaveBeenCalledTimes(2));
    const second = vi.mocked(saveDianActivation).mock.calls[1]![0];
    expect(['softwarePin', 'certificateBase64', 'certificateFileName'].filter((key) => key in second)).toEqual([]);
  });

  it('keeps every digit of a municipality code pasted with a stray letter', async () => {
    vi.mocked(getDianActivation).mockResolvedValue(atStep3);
    const user = userEvent.setup();
    render(<DianActivationWizard tenantId={tenantId} isActive canManage />);
    await user.click(await screen.findByLabelText('Código DIAN/DANE del municipio'));
    await user.paste('11a001');
    expect(field('Código DIAN/DANE del municipio').value).toBe('11001');
  });

  it('without the permission disables every save and still lets the stepper navigate', async () => {
    vi.mocked(getDianActivation).mockResolvedValue(atStep3);
    const user = userEvent.setup();
    render(<DianActivationWizard tenantId={tenantId} isActive canManage={false} />);
    expect(await screen.findByText('Solo un administrador puede activar DIAN. Puedes consultar el avance.')).toBeTruthy();
    // The notice comes from the permission; the step's forms arrive with the loaded activation.
    const saves = await Promise.all(['Guardar avance protegido', 'Guardar datos protegidos'].map((name) => screen.findByRole<HTMLButtonElement>('button', { name })));
    expect(saves.map((save) => save.disabled)).toEqual([true, true]);
    expect(field('Llave técnica').disabled).toBe(true);
    await user.click(button('2 Portal DIAN'));
    expect(button('2 Portal DIAN').getAttribute('aria-current')).toBe('step');
    expect(button('Guardar datos copiados de DIAN').disabled).toBe(true);
  });

  it('opens the portal through the desktop and names its host when the browser cannot open', async () => {
    vi.mocked(getDianActivation).mockResolvedValue({ ...atStep3, portalAccessConfirmed: true, softwareId: '' });
    const invoke = vi.fn().mockRejectedValue('sin navegador');
    window.__TENDRAL_IPC__ = { invoke };
    const user = userEvent.setup();
    render(<DianActivationWizard tenantId={tenantId} isActive canManage />);
    await user.click(await screen.findByRole('link', { name: 'Abrir portal DIAN en el navegador' }));
    expect(invoke).toHaveBeenCalledWith('desktop_open_official_link', { linkKey: 'dian-portal' });
    expect((await screen.findByRole('alert')).textContent).toBe(`No pudimos abrir el navegador. Abre Chrome, Edge o Safari y entra a ${officialLinkHost('dian-portal')}.`);
  });

  it('starts the test set only after a validation, and a tab switch stops its advances', async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    vi.mocked(getDianActivation).mockResolvedValue(ready);
    vi.mocked(runDianPreflight).mockResolvedValue({ tenantId, ready: true, notice: 'Configuración lista.', certificate: { validUntil: '2027-03-01T02:00:00Z' } });
    vi.mocked(startDianTestSet).mockResolvedValue(running(0));
    vi.mocked(advanceDianTestSet).mockImplementation(async () => running(10 * vi.mocked(advanceDianTestSet).mock.calls.length));
    const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
    const view = render(<DianActivationWizard tenantId={tenantId} isActive canManage />);
    expect((await screen.findByRole('button', { name: 'Iniciar TestSet automático' })).hasAttribute('disabled')).toBe(true);
    await user.click(button('Validar certificado y configuración'));
    await screen.findByText('Configuración lista. Certificado vigente hasta 28/2/2027.');
    await user.click(button('Iniciar TestSet automático'));
    await vi.advanceTimersByTimeAsync(2000);
    expect(screen.getByText('Progreso: 20 de 50 aceptados.')).toBeTruthy();
    view.rerender(<DianActivationWizard tenantId={tenantId} isActive={false} canManage />);
    await vi.advanceTimersByTimeAsync(10_000);
    expect(advanceDianTestSet).toHaveBeenCalledTimes(2);
  });
});
