import styles from './setupScreens.module.css';

export interface SetupChoice<Value extends string> {
  value: Value;
  title: string;
  detail: string;
}

interface SetupChoiceCardsProps<Value extends string> {
  legend: string;
  name: string;
  choices: readonly SetupChoice<Value>[];
  value: Value;
  onChange(value: Value): void;
}

/** One choice out of a few, each a card with a title and what it means; a radio group underneath. */
export function SetupChoiceCards<Value extends string>({ legend, name, choices, value, onChange }: SetupChoiceCardsProps<Value>) {
  return (
    <fieldset className={styles.choiceGroup}>
      <legend className={styles.groupLegend}>{legend}</legend>
      <div className={styles.choiceCards}>
        {choices.map((choice) => (
          <label key={choice.value} className={styles.choiceCard} data-chosen={choice.value === value ? 'true' : undefined}>
            <input type="radio" name={name} value={choice.value} checked={choice.value === value} onChange={() => onChange(choice.value)} />
            <span className={styles.choiceTitle}>{choice.title}</span>
            <span className={styles.choiceDetail}>{choice.detail}</span>
          </label>
        ))}
      </div>
    </fieldset>
  );
}
