// Closes a folder cycle with sidebar/menu.ts, though no file imports itself back.
import { menu } from '../sidebar/menu';

export const frame = menu;
