import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';

// The "e2e" mode builds, next to the app, the page that the end-to-end tests
// drive (e2e/harness/); the product build never contains it.
export default defineConfig(({ mode }) => ({
  plugins: [react()],
  build: {
    outDir: mode === 'e2e' ? 'dist-e2e' : 'dist',
    emptyOutDir: true,
    rollupOptions:
      mode === 'e2e'
        ? { input: { app: 'index.html', harness: 'e2e/harness/index.html', sharedPieces: 'e2e/shared-pieces/index.html' } }
        : undefined,
  },
  test: {
    environment: 'jsdom',
    globals: true,
    include: ['src/**/*.test.{ts,tsx}'],
  },
}));
