import type { Locator, Page } from '@playwright/test';

/** The sidebar's list of tasks. */
export function sidebarTasks(page: Page): Locator {
  return page.getByRole('navigation', { name: 'Módulos del punto de venta' });
}

interface TaskPlace {
  /** The task's button in the sidebar. */
  entry: string;
  /** The sidebar group that holds the entry, unfolded first when folded. */
  group?: string;
  /** The task's tab: when one is open it is shown instead of opening the task again. */
  tab?: string | RegExp;
}

/** Shows a task as an operator does: from its open tab when it has one, else from the sidebar. */
export async function openTask(page: Page, { entry, group, tab }: TaskPlace): Promise<void> {
  if (tab !== undefined) {
    const openTab = page.getByRole('tab', { name: tab });
    if ((await openTab.count()) > 0) return openTab.first().click();
  }
  const tasks = sidebarTasks(page);
  if (group !== undefined) {
    const folder = tasks.getByRole('button', { name: group });
    if ((await folder.getAttribute('aria-expanded')) !== 'true') await folder.click();
  }
  await tasks.getByRole('button', { name: entry, exact: true }).click();
}
