import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { OfficialLink } from './OfficialLink';
import { officialLinkAddresses, type OfficialLinkKey } from './officialLinkAddresses';

afterEach(() => {
  delete window.__TENDRAL_IPC__;
});

describe('the official addresses', () => {
  it('name the same pages as the desktop’s link table, key by key', () => {
    const table = readFileSync(resolve(process.cwd(), '../src/shell/links/official_link_table.cpp'), 'utf8');
    const rows = [...table.matchAll(/\{"([a-z-]+)",\s*hosts::(\w+),\s*"([^"]+)"\}/g)].map(([, key, , path]) => [key, path]);
    expect(rows).toHaveLength(6);
    for (const [key, path] of rows) expect(new URL(officialLinkAddresses[key as OfficialLinkKey]).pathname).toBe(path);
    expect(Object.keys(officialLinkAddresses).sort()).toEqual(rows.map(([key]) => key).sort());
  });

  it('use the hosts of the build settings over https', () => {
    expect(officialLinkAddresses['dian-production-portal']).toBe('https://catalogo-vpfe.dian.gov.co/User/Login');
    expect(officialLinkAddresses['dian-guide'].startsWith('https://micrositios.dian.gov.co/')).toBe(true);
  });
});

describe('OfficialLink', () => {
  it('outside the desktop is a plain link to a new window without referrer', async () => {
    render(<OfficialLink linkKey="andes-certificate">Solicitar certificado en Andes SCD</OfficialLink>);
    const link = screen.getByRole('link', { name: 'Solicitar certificado en Andes SCD' });
    expect(link.getAttribute('href')).toBe('https://tiendaweb.andesscd.com.co/auth/login');
    expect(link.getAttribute('target')).toBe('_blank');
    expect(link.getAttribute('rel')).toContain('noreferrer');
  });

  it('in the desktop asks the shell to open it by key, and offers the address when it cannot', async () => {
    const user = userEvent.setup();
    const invoke = vi.fn().mockRejectedValueOnce('No pudimos abrir el navegador predeterminado.').mockResolvedValue(null);
    window.__TENDRAL_IPC__ = { invoke };
    render(<OfficialLink linkKey="dian-current-requirements">Ver guía DIAN</OfficialLink>);
    const link = screen.getByRole('link', { name: 'Ver guía DIAN' });
    // Seen after React's own handler, as the browser would decide.
    let followed = true;
    document.addEventListener('click', (event) => (followed = !event.defaultPrevented), { once: true });

    await user.click(link);
    expect(followed).toBe(false);
    expect(invoke).toHaveBeenCalledWith('desktop_open_official_link', { linkKey: 'dian-current-requirements' });
    expect((await screen.findByRole('alert')).textContent).toBe(
      ` No pudimos abrir el navegador. Copia este enlace en Chrome, Edge o Safari: ${officialLinkAddresses['dian-current-requirements']}`,
    );

    await user.click(link);
    expect(invoke).toHaveBeenCalledTimes(2);
    expect(screen.queryByRole('alert')).toBeNull();
  });
});
