import { apiTexts } from './apiTexts';

// An answer of the remote API server outside 200-299 (or a status this client assigns).
export class ApiResponseError extends Error {
  readonly status: number;

  constructor(status: number, message: string) {
    super(message);
    this.name = 'ApiResponseError';
    this.status = status;
  }
}

// A request that never reached the server or got no answer.
export class ApiNetworkError extends Error {
  constructor() {
    super(apiTexts.networkFailure);
    this.name = 'ApiNetworkError';
  }
}

const retryableStatuses = new Set([408, 429, 502, 503, 504]);

// Passing failures, after which cached reads may fall back to the desktop cache.
export function isRetryableApiError(error: unknown): boolean {
  if (error instanceof ApiNetworkError) return true;
  return error instanceof ApiResponseError && retryableStatuses.has(error.status);
}

export function permissionsChangedError(): ApiResponseError {
  return new ApiResponseError(403, apiTexts.permissionsChanged);
}

export function sessionChangedError(): ApiResponseError {
  return new ApiResponseError(403, apiTexts.sessionChanged);
}
