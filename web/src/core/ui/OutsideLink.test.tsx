import { fireEvent, render, screen } from '@testing-library/react';
import { afterEach } from 'vitest';
import { installFakeDesktop, removeFakeDesktop } from '../../test-support/fakeDesktop';
import { OutsideLink } from './OutsideLink';

const address = 'https://www.dian.gov.co/';

afterEach(removeFakeDesktop);

describe('OutsideLink', () => {
  it('in the desktop window shows the address to copy instead of opening nothing', () => {
    installFakeDesktop(null);
    render(<OutsideLink href={address}>Ver fuente DIAN</OutsideLink>);
    const link = screen.getByRole('link', { name: 'Ver fuente DIAN' });
    expect(fireEvent.click(link)).toBe(false);
    expect(screen.getByRole('status').textContent).toBe(` Copia este enlace en tu navegador: ${address}`);
  });

  it('in a browser is a plain link to a new tab', () => {
    render(<OutsideLink href={address}>Ver fuente DIAN</OutsideLink>);
    const link = screen.getByRole('link', { name: 'Ver fuente DIAN' });
    expect(link.getAttribute('target')).toBe('_blank');
    expect(fireEvent.click(link)).toBe(true);
    expect(screen.queryByRole('status')).toBeNull();
  });
});
