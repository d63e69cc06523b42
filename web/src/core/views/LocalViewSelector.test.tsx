import { fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { LocalViewSelector } from './LocalViewSelector';

const options = [
  { value: 'day', label: 'Día' },
  { value: 'week', label: 'Semana' },
  { value: 'month', label: 'Mes' },
] as const;

type View = (typeof options)[number]['value'];

function Selector({ semantics, disabled, onChange }: { semantics?: 'tabs' | 'switcher'; disabled?: boolean; onChange: (v: View) => void }) {
  const [value, setValue] = useState<View>('day');
  return (
    <LocalViewSelector<View>
      label="Periodo"
      value={value}
      options={options}
      semantics={semantics}
      disabled={disabled}
      onChange={(next) => {
        onChange(next);
        setValue(next);
      }}
    />
  );
}

describe('LocalViewSelector', () => {
  it('walks the tabs with the arrow keys, wrapping, and with Home and End', () => {
    const onChange = vi.fn();
    render(<Selector semantics="tabs" onChange={onChange} />);
    expect(screen.getByRole('tablist', { name: 'Periodo' })).toBeTruthy();
    const tab = (name: string) => screen.getByRole('tab', { name });

    expect(tab('Día').getAttribute('aria-selected')).toBe('true');
    expect([tab('Día').tabIndex, tab('Semana').tabIndex, tab('Mes').tabIndex]).toEqual([0, -1, -1]);

    const parentKeys = vi.fn();
    document.body.addEventListener('keydown', parentKeys);
    fireEvent.keyDown(tab('Día'), { key: 'ArrowLeft' });
    expect(document.activeElement).toBe(tab('Mes'));
    expect(tab('Mes').getAttribute('aria-selected')).toBe('true');
    fireEvent.keyDown(tab('Mes'), { key: 'ArrowRight' });
    fireEvent.keyDown(tab('Día'), { key: 'End' });
    fireEvent.keyDown(tab('Mes'), { key: 'End' });
    fireEvent.keyDown(tab('Mes'), { key: 'Home' });
    fireEvent.keyDown(tab('Día'), { key: 'Enter' });
    expect(onChange.mock.calls).toEqual([['month'], ['day'], ['month'], ['day']]);
    expect(parentKeys).toHaveBeenCalledTimes(1);
    document.body.removeEventListener('keydown', parentKeys);
  });

  it('is a group of toggles by default and ignores keys while disabled', () => {
    const onChange = vi.fn();
    const { rerender } = render(<Selector onChange={onChange} />);
    expect(screen.getByRole('group', { name: 'Periodo' })).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Día' }).getAttribute('aria-pressed')).toBe('true');
    fireEvent.click(screen.getByRole('button', { name: 'Semana' }));
    expect(screen.getByRole('button', { name: 'Semana' }).getAttribute('aria-pressed')).toBe('true');

    rerender(<Selector disabled onChange={onChange} />);
    fireEvent.keyDown(screen.getByRole('button', { name: 'Semana' }), { key: 'ArrowRight' });
    expect(onChange.mock.calls).toEqual([['week']]);
  });
});
