import { fixture } from './standin';

// The browser state of the suites that are not about the assistant: its widget
// hidden and every fixture tenant already greeted, so that no welcome panel
// opens over the page under test. The assistant's own specs start from a first visit.
export function assistantOutOfTheWay(origin: string) {
  return {
    cookies: [],
    origins: [
      {
        origin,
        localStorage: [
          { name: 'tendral-pos:support-widget:v1', value: '{"hidden":true}' },
          ...fixture.tenants.map((tenant) => ({
            name: `tendral-pos:support-welcome:v1:${encodeURIComponent(tenant.id)}`,
            value: 'true',
          })),
        ],
      },
    ],
  };
}
