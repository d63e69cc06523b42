// The types of layoutFindings.mjs, which the desktop window's suite imports as plain JavaScript.

export interface LayoutFinding {
  kind: 'overflow' | 'clipped' | 'unstyled' | 'overlap';
  /** Enough of the element's path to find it: its panel or dialog, then its tag, id, classes and name. */
  selector: string;
  /** The element's text, value or label, shortened. */
  text: string;
  detail: string;
}

export interface LayoutFindingOptions {
  /** The theme's font variables; a control's type must be the first family of one of them. */
  fontVariables?: string[];
}

export declare function layoutFindings(options?: LayoutFindingOptions): LayoutFinding[];

export declare function findingLines(findings: LayoutFinding[]): string[];
