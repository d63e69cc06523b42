import { isFollowUpQuestion } from '../client';

// The questions asked so far, as far as the service hears them: with each new question, the last
// one that stood on its own becomes "previous", so a follow-up is read against what it leans on.
export class QuestionHistory {
  private lastStandalone: string | null = null;
  private previous: string | null = null;

  note(question: string): void {
    this.previous = this.lastStandalone;
    if (!isFollowUpQuestion(question)) this.lastStandalone = question;
  }

  previousQuestion(): string | null {
    return this.previous;
  }

  forget(): void {
    this.lastStandalone = null;
    this.previous = null;
  }
}
