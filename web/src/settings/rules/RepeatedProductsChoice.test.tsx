import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { apiWrite } from '../../core/api/apiRequest';
import { invalidateCommercialBootstrap } from '../../core/api/bootstrapCaches';
import type { RepeatedProductLineBehavior } from '../../core/records/settingsRecords';
import { RepeatedProductsChoice } from './RepeatedProductsChoice';

vi.mock('../../core/api/apiRequest', () => ({ apiWrite: vi.fn() }));
vi.mock('../../core/api/bootstrapCaches', () => ({ invalidateCommercialBootstrap: vi.fn() }));

function Page({ ready = true, onMessage = vi.fn() }) {
  const [value, setValue] = useState<RepeatedProductLineBehavior>('merge');
  return <RepeatedProductsChoice tenantId="tenant-demo" canManage ready={ready} value={value} onChange={setValue} onMessage={onMessage} />;
}

const save = () => screen.getByRole<HTMLButtonElement>('button', { name: 'Guardar comportamiento' });

beforeEach(() => {
  vi.mocked(apiWrite).mockReset();
});

describe('the repeated-product choice', () => {
  it('saves the chosen behaviour and shows the one the server answered', async () => {
    vi.mocked(apiWrite).mockResolvedValue({ behavior: 'separate' });
    const onMessage = vi.fn();
    render(<Page onMessage={onMessage} />);
    await userEvent.click(screen.getByRole('radio', { name: /Crear una nueva línea cada vez/ }));
    await userEvent.click(save());

    expect(apiWrite).toHaveBeenCalledWith('PUT', '/v1/settings/invoice-lines', 'tenant-demo', { behavior: 'separate' });
    expect(invalidateCommercialBootstrap).toHaveBeenCalledWith('tenant-demo');
    await vi.waitFor(() => expect(onMessage).toHaveBeenLastCalledWith('Comportamiento de productos repetidos guardado.'));
    expect(screen.getByRole<HTMLInputElement>('radio', { name: /Crear una nueva línea cada vez/ }).checked).toBe(true);
  });

  it('shows the fallback when the server gives no text, and cannot save before a load succeeded', async () => {
    vi.mocked(apiWrite).mockRejectedValue(new Error(''));
    const onMessage = vi.fn();
    const { unmount } = render(<Page onMessage={onMessage} />);
    await userEvent.click(save());
    await vi.waitFor(() => expect(onMessage).toHaveBeenLastCalledWith('No pudimos guardar este comportamiento.'));
    unmount();

    render(<Page ready={false} />);
    expect(save().disabled).toBe(true);
  });
});
