import { render, screen } from '@testing-library/react';
import { createRef } from 'react';
import { describe, expect, it } from 'vitest';
import { MovementSearch } from './MovementSearch';

describe('MovementSearch', () => {
  it.each(['entry', 'exit'] as const)('marks the %s help line with the information icon, not a glyph the fonts lack', (kind) => {
    render(
      <MovementSearch
        kind={kind}
        text=""
        selected={undefined}
        results={null}
        disabled={false}
        canAdd={false}
        inputRef={createRef()}
        onType={() => {}}
        onChoose={() => {}}
        onEnter={() => {}}
        onAdd={() => {}}
      />,
    );
    const help = screen.getByText(/^Por nombre, selecciona primero y usa “\+ Agregar”\./);
    expect(help.querySelector('svg[aria-hidden="true"]')).not.toBeNull();
    expect(help.textContent).not.toContain('ⓘ');
  });
});
