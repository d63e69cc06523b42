import { render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { startSetupDraft } from '../draft/setupDraft';
import { SetupDocumentPreview } from './SetupDocumentPreview';

vi.mock('../../../core/config/buildSettings', () => ({ buildSettings: { makerSiteUrl: 'https://fabricante.example.co' } }));

const preview = () => screen.getByRole('region', { name: 'Vista previa del documento' });

describe('SetupDocumentPreview', () => {
  it.each([
    { typed: {}, heading: ['Tu negocio', 'Documento de venta'] },
    { typed: { businessName: ' Alba Moda ', nit: '901234567' }, heading: ['Alba Moda', 'NIT 901234567'] },
  ])('heads the document with $heading', ({ typed, heading }) => {
    render(<SetupDocumentPreview draft={{ ...startSetupDraft(), ...typed }} />);
    for (const text of heading) expect(preview().textContent).toContain(text);
  });

  it('shows the sample sale, what the customer reads, the chosen format and the maker of the build', () => {
    render(<SetupDocumentPreview draft={{ ...startSetupDraft(), printFormat: 'letter', website: 'alba.co', socialMedia: '@albamoda' }} />);
    expect(preview().dataset.format).toBe('letter');
    for (const text of ['Producto de ejemplo', '1 × $\u00a025.000', 'Total', '¡Gracias por tu compra! Vuelve pronto.', 'alba.co', '@albamoda']) {
      expect(preview().textContent).toContain(text);
    }
    expect(screen.getByText(/^Impreso por/).textContent).toBe('Impreso por Software Tendral - POS · fabricante.example.co');
  });
});
