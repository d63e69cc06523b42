import { HttpError } from '../http/httpIo.mjs';

// The body of a question to the tenant-support service, checked field by field.

const maxQuestionLength = 2000;

const isRecord = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);
const isOptionalText = (value) => value === undefined || typeof value === 'string';
const cashDraftAmounts = ['cash_expenses_cop', 'counted_cop', 'expected_cop', 'other_income_cop', 'safeguarded_cash_cop'];

function validCashDraft(draft) {
  if (draft === undefined) return true;
  if (!isRecord(draft) || !isOptionalText(draft.branch_id)) return false;
  return cashDraftAmounts.every((key) => draft[key] === undefined || Number.isFinite(draft[key]));
}

function validContext(context) {
  if (context === undefined) return true;
  return (
    isRecord(context) &&
    isOptionalText(context.page_id) &&
    isOptionalText(context.page_label) &&
    isOptionalText(context.previous_user_question) &&
    validCashDraft(context.cash_draft)
  );
}

export function questionRequest(body) {
  if (!isRecord(body)) throw new HttpError(400, 'La solicitud de la pregunta no es válida.');
  const question = typeof body.question === 'string' ? body.question.trim() : '';
  if (!question) throw new HttpError(400, 'Escribe una pregunta.');
  if (question.length > maxQuestionLength) throw new HttpError(400, `La pregunta supera los ${maxQuestionLength} caracteres.`);
  if (!validContext(body.context)) throw new HttpError(400, 'El contexto de la pregunta no es válido.');
  if (!isOptionalText(body.module)) throw new HttpError(400, 'El módulo de la pregunta no es válido.');
  if (!isOptionalText(body.app_version)) throw new HttpError(400, 'La versión de la aplicación no es válida.');
  return { question, context: body.context ?? null, module: body.module ?? null, appVersion: body.app_version ?? null };
}
