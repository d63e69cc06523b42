import { fireEvent, render, screen, within } from '@testing-library/react';
import { PrintToolbar } from './PrintToolbar';

describe('PrintToolbar', () => {
  it.each([
    ['ticket', 'Ticket listo para imprimir', 'Imprimir ticket'],
    ['label', 'Etiqueta listo para imprimir', 'Imprimir etiqueta'],
    ['letter', 'Documento listo para imprimir', 'Imprimir carta'],
  ] as const)('names the %s format', (format, title, printText) => {
    render(<PrintToolbar format={format} onPrint={() => {}} />);
    const bar = screen.getByRole('region', { name: 'Opciones de impresión' });
    expect(bar.textContent).toContain(title);
    expect((within(bar).getByRole('button', { name: printText }) as HTMLButtonElement).disabled).toBe(false);
    expect(within(bar).queryByRole('group', { name: 'Formato de impresión' })).toBeNull();
    expect(within(bar).queryByRole('button', { name: 'Cerrar' })).toBeNull();
  });

  it('offers the formats, close, and a busy print button', () => {
    const onFormatChange = vi.fn();
    const onClose = vi.fn();
    render(<PrintToolbar format="ticket" onFormatChange={onFormatChange} onClose={onClose} busy printLabel="Otro" />);
    const formats = screen.getByRole('group', { name: 'Formato de impresión' });
    expect(within(formats).getByRole('button', { name: 'Ticket 80 mm' }).getAttribute('aria-pressed')).toBe('true');
    fireEvent.click(within(formats).getByRole('button', { name: 'Carta' }));
    expect(onFormatChange).toHaveBeenCalledWith('letter');
    fireEvent.click(screen.getByRole('button', { name: 'Cerrar' }));
    expect(onClose).toHaveBeenCalled();
    expect((screen.getByRole('button', { name: 'Abriendo…' }) as HTMLButtonElement).disabled).toBe(true);
  });

  it('hands the print button to onPrint', () => {
    const onPrint = vi.fn();
    render(<PrintToolbar onPrint={onPrint} />);
    const button = screen.getByRole('button', { name: 'Imprimir ticket' });
    fireEvent.click(button);
    expect(onPrint).toHaveBeenCalledWith(button);
  });

  it('keeps its own preview state when none is given, and reports every flip', () => {
    const onPreviewChange = vi.fn();
    const { rerender } = render(<PrintToolbar onPreviewChange={onPreviewChange} />);
    const bar = screen.getByRole('region');
    fireEvent.click(screen.getByRole('button', { name: 'Ocultar vista previa' }));
    expect(bar.getAttribute('data-preview')).toBe('hidden');
    fireEvent.click(screen.getByRole('button', { name: 'Ver vista previa' }));
    expect(onPreviewChange.mock.calls).toEqual([[false], [true]]);

    rerender(<PrintToolbar previewVisible={false} onPreviewChange={onPreviewChange} />);
    expect(bar.getAttribute('data-preview')).toBe('hidden');
    fireEvent.click(screen.getByRole('button', { name: 'Ver vista previa' }));
    expect(onPreviewChange).toHaveBeenLastCalledWith(true);
    expect(bar.getAttribute('data-preview')).toBe('hidden');
  });
});
