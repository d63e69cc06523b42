import type { ReactNode } from 'react';
import { dianWizardTexts as texts } from '../dianWizardTexts';
import type { DianActivation } from '../useDianActivation';

export interface SaveButtonProps {
  card: DianActivation;
  primary?: boolean;
  onClick(): void;
  children: ReactNode;
}

/** A step's save: off without the permission, after a failed read and while a save runs. */
export function SaveButton({ card, primary = false, onClick, children }: SaveButtonProps) {
  return (
    <button type="button" className={primary ? 'primary-button' : 'secondary-button'} disabled={!card.canSave} onClick={onClick}>
      {card.saving ? texts.saving : children}
    </button>
  );
}
