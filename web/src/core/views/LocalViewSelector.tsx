import { useRef, type KeyboardEvent, type ReactNode } from 'react';
import './LocalViewSelector.css';

export interface LocalViewOption<V extends string> {
  value: V;
  label: string;
  icon?: ReactNode;
}

interface LocalViewSelectorProps<V extends string> {
  label: string;
  value: V;
  options: ReadonlyArray<LocalViewOption<V>>;
  onChange: (value: V) => void;
  disabled?: boolean;
  /** "tabs" for a tab list that switches panels, "switcher" for a group of toggles. */
  semantics?: 'switcher' | 'tabs';
}

/** The segmented selector between the views of one page; moves with the arrow keys, Home and End. */
export function LocalViewSelector<V extends string>({
  label,
  value,
  options,
  onChange,
  disabled = false,
  semantics = 'switcher',
}: LocalViewSelectorProps<V>) {
  const buttons = useRef<Array<HTMLButtonElement | null>>([]);
  const tabs = semantics === 'tabs';

  function handleKeyDown(event: KeyboardEvent<HTMLButtonElement>, index: number) {
    if (disabled || options.length === 0) return;
    const last = options.length - 1;
    let target: number;
    switch (event.key) {
      case 'ArrowRight':
        target = index === last ? 0 : index + 1;
        break;
      case 'ArrowLeft':
        target = index === 0 ? last : index - 1;
        break;
      case 'Home':
        target = 0;
        break;
      case 'End':
        target = last;
        break;
      default:
        return;
    }
    event.preventDefault();
    event.stopPropagation();
    buttons.current[target]?.focus();
    const next = options[target].value;
    if (next !== value) onChange(next);
  }

  return (
    <div className="pos-local-view-selector" role={tabs ? 'tablist' : 'group'} aria-label={label}>
      {options.map((option, index) => {
        const selected = option.value === value;
        return (
          <button
            key={option.value}
            ref={(element) => {
              buttons.current[index] = element;
            }}
            type="button"
            className={selected ? 'pos-local-view-option is-selected' : 'pos-local-view-option'}
            role={tabs ? 'tab' : undefined}
            aria-selected={tabs ? selected : undefined}
            aria-pressed={tabs ? undefined : selected}
            tabIndex={tabs && !selected ? -1 : 0}
            disabled={disabled}
            onClick={() => onChange(option.value)}
            onKeyDown={(event) => handleKeyDown(event, index)}
          >
            {option.icon}
            <span>{option.label}</span>
          </button>
        );
      })}
    </div>
  );
}
