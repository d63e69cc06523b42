import { useEffect, useId, useRef, useState, type KeyboardEvent, type ReactNode } from 'react';
import { Field } from './Field';
import { searchCountText, searchingText } from './searchCountText';
import styles from './SearchSelect.module.css';

export interface SearchSelectProps<T> {
  label: string;
  hideLabel?: boolean;
  hint?: ReactNode;
  error?: string | null;
  placeholder?: string;
  disabled?: boolean;
  /** The caller's request for the options of a query; its signal aborts when the query moves on. */
  search(query: string, signal: AbortSignal): Promise<readonly T[]>;
  optionKey(option: T): string;
  renderOption(option: T): ReactNode;
  /** Shown, but skipped by the arrows and not pickable (for example a product without stock). */
  isUnavailable?(option: T): boolean;
  onPick(option: T): void;
  /** The text left in the field after a pick; empty by default, ready for the next search. */
  pickedText?(option: T): string;
  debounceMs?: number;
  minQueryLength?: number;
  fieldClassName?: string;
}

type SearchState<T> =
  | { status: 'idle' }
  | { status: 'loading'; options: readonly T[] }
  | { status: 'ready'; options: readonly T[] }
  | { status: 'failed'; options: readonly T[]; message: string };

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

/**
 * A search box with its list of matches (the ARIA combobox pattern): results arrive after a pause
 * in typing, the arrows move over the pickable ones, Enter picks, Escape closes the list, and the
 * number of results is announced.
 */
export function SearchSelect<T>(props: SearchSelectProps<T>) {
  const { search, isUnavailable, debounceMs = 250, minQueryLength = 1 } = props;
  const listId = useId();
  const [query, setQuery] = useState('');
  const [state, setState] = useState<SearchState<T>>({ status: 'idle' });
  const [open, setOpen] = useState(false);
  const [active, setActive] = useState(-1);
  const latest = useRef({ search, isUnavailable });
  // The text a pick leaves in the box is not a new search.
  const pickedQuery = useRef<string | null>(null);
  const options = state.status === 'idle' ? [] : state.options;
  const pickable = (index: number) => {
    const option = options[index];
    return option !== undefined && !isUnavailable?.(option);
  };

  useEffect(() => {
    latest.current = { search, isUnavailable };
  }, [search, isUnavailable]);

  useEffect(() => {
    const trimmed = query.trim();
    const justPicked = pickedQuery.current === query;
    pickedQuery.current = null;
    if (justPicked || trimmed.length < minQueryLength) {
      setState({ status: 'idle' });
      setOpen(false);
      return undefined;
    }
    const controller = new AbortController();
    setState((previous) => ({ status: 'loading', options: previous.status === 'idle' ? [] : previous.options }));
    const timer = window.setTimeout(() => {
      latest.current.search(trimmed, controller.signal).then(
        (found) => {
          if (controller.signal.aborted) return;
          setState({ status: 'ready', options: found });
          setActive(found.findIndex((option) => !latest.current.isUnavailable?.(option)));
        },
        (failure: unknown) => {
          if (!controller.signal.aborted) setState({ status: 'failed', options: [], message: messageOf(failure) });
        },
      );
    }, debounceMs);
    return () => {
      window.clearTimeout(timer);
      controller.abort();
    };
  }, [query, debounceMs, minQueryLength]);

  useEffect(() => {
    // jsdom, where the unit tests run, has no scrollIntoView; a plain call will do once it has.
    if (open && active >= 0) document.getElementById(`${listId}-${active}`)?.scrollIntoView?.({ block: 'nearest' });
  }, [open, active, listId]);

  function step(direction: 1 | -1) {
    const count = options.length;
    for (let offset = 1; offset <= count; offset += 1) {
      const index = (((active < 0 && direction < 0 ? 0 : active) + direction * offset) % count + count) % count;
      if (pickable(index)) {
        setActive(index);
        return;
      }
    }
  }

  function pick(index: number) {
    const option = options[index];
    if (option === undefined || !pickable(index)) return;
    const text = props.pickedText?.(option) ?? '';
    pickedQuery.current = text;
    setOpen(false);
    setQuery(text);
    props.onPick(option);
  }

  function onKeyDown(event: KeyboardEvent<HTMLInputElement>) {
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      if (options.length === 0) return;
      event.preventDefault();
      if (!open) setOpen(true);
      else step(event.key === 'ArrowDown' ? 1 : -1);
    } else if (event.key === 'Enter' && open && state.status === 'loading') {
      // The list still shows the previous query's matches: picking one now would pick the wrong one.
      event.preventDefault();
    } else if (event.key === 'Enter' && open && pickable(active)) {
      event.preventDefault();
      pick(active);
    } else if (event.key === 'Escape' && open) {
      // Taken here so that a dialog around the search stays open.
      event.preventDefault();
      setOpen(false);
    }
  }

  const announcement =
    state.status === 'idle' ? '' : state.status === 'loading' ? searchingText : state.status === 'failed' ? state.message : searchCountText(options.length);
  const expanded = open && state.status !== 'idle';

  return (
    <Field label={props.label} hideLabel={props.hideLabel} hint={props.hint} error={props.error} className={props.fieldClassName}>
      {(control) => (
        <div className={styles.box}>
          <input
            {...control}
            type="text"
            role="combobox"
            autoComplete="off"
            aria-autocomplete="list"
            aria-expanded={expanded}
            aria-controls={listId}
            aria-activedescendant={expanded && active >= 0 ? `${listId}-${active}` : undefined}
            placeholder={props.placeholder}
            disabled={props.disabled}
            value={query}
            onChange={(event) => {
              setQuery(event.target.value);
              setOpen(true);
            }}
            onKeyDown={onKeyDown}
            onBlur={() => setOpen(false)}
          />
          <ul id={listId} role="listbox" aria-label={props.label} className={styles.list} hidden={!expanded}>
            {options.map((option, index) => (
              <li
                key={props.optionKey(option)}
                id={`${listId}-${index}`}
                role="option"
                aria-selected={index === active}
                aria-disabled={isUnavailable?.(option) || undefined}
                className={styles.option}
                // Keeps the focus in the box so that the list does not close before the click.
                onMouseDown={(event) => event.preventDefault()}
                onClick={() => pick(index)}
              >
                {props.renderOption(option)}
              </li>
            ))}
            {state.status !== 'idle' && options.length === 0 ? <li className={styles.note}>{announcement}</li> : null}
          </ul>
          <span role="status" className="visually-hidden">
            {expanded ? announcement : ''}
          </span>
        </div>
      )}
    </Field>
  );
}
