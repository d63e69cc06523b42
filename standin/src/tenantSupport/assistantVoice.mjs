import { HttpError } from '../http/httpIo.mjs';

// Voice notes to text and text to speech, as the tenant-support service
// answers them: the note is checked as the real service would take it, and
// the speech is a short tone whose length follows the text.

const maxVoiceNoteBytes = 10 * 1024 * 1024;
const base64Alphabet = /^[A-Za-z0-9+/]*={0,2}$/;

// The container a recording's first bytes name, or null.
function containerOf(bytes) {
  if (bytes.length >= 4 && bytes.readUInt32BE(0) === 0x1a45dfa3) return 'webm';
  if (bytes.length >= 8 && bytes.toString('latin1', 4, 8) === 'ftyp') return 'mp4';
  if (bytes.length >= 4 && bytes.toString('latin1', 0, 4) === 'OggS') return 'ogg';
  return null;
}

// Strict Base64: the canonical alphabet and padding, nothing that decodes loosely.
function decodedBase64(text) {
  if (text.length % 4 !== 0 || !base64Alphabet.test(text)) return null;
  const bytes = Buffer.from(text, 'base64');
  return bytes.toString('base64') === text ? bytes : null;
}

export function voiceNoteOf(body) {
  const text = body?.audio_base64;
  if (typeof text !== 'string') throw new HttpError(400, 'Falta el audio de la nota de voz.');
  if (text.startsWith('data:')) throw new HttpError(400, 'Envía el audio en Base64, sin el prefijo de una dirección data:.');
  const bytes = decodedBase64(text);
  if (!bytes) throw new HttpError(400, 'El audio de la nota de voz no está en Base64 válido.');
  const mimeType = body.mime_type;
  if (typeof mimeType !== 'string' || !/^audio\/[a-z0-9.+-]+(\s*;.*)?$/i.test(mimeType)) {
    throw new HttpError(400, 'El tipo de la nota de voz debe ser de audio.');
  }
  if (bytes.length === 0) throw new HttpError(400, 'La nota de voz está vacía.');
  if (bytes.length > maxVoiceNoteBytes) throw new HttpError(413, 'La nota de voz supera los 10 MiB.');
  const container = containerOf(bytes);
  if (!container) throw new HttpError(400, 'No reconozco el formato de la nota de voz: envíala en WebM, MP4 u Ogg.');
  return { size: bytes.length, mimeType, container };
}

const sampleRate = 16_000;
const maxSpeechMs = 4_000;

// Milliseconds of tone for a text: a quarter second plus a little per character, capped.
const speechDurationMs = (text) => Math.min(250 + 30 * text.length, maxSpeechMs);

// A mono 16-bit PCM WAV file of a soft 440 Hz tone.
export function speechOf(body) {
  const text = typeof body?.text === 'string' ? body.text.trim() : '';
  if (!text) throw new HttpError(400, 'Falta el texto que se va a leer.');
  const samples = Math.round((sampleRate * speechDurationMs(text)) / 1000);
  const wav = Buffer.alloc(44 + samples * 2);
  wav.write('RIFF', 0, 'latin1');
  wav.writeUInt32LE(36 + samples * 2, 4);
  wav.write('WAVEfmt ', 8, 'latin1');
  wav.writeUInt32LE(16, 16);
  wav.writeUInt16LE(1, 20);
  wav.writeUInt16LE(1, 22);
  wav.writeUInt32LE(sampleRate, 24);
  wav.writeUInt32LE(sampleRate * 2, 28);
  wav.writeUInt16LE(2, 32);
  wav.writeUInt16LE(16, 34);
  wav.write('data', 36, 'latin1');
  wav.writeUInt32LE(samples * 2, 40);
  for (let index = 0; index < samples; index += 1) {
    wav.writeInt16LE(Math.round(6000 * Math.sin((2 * Math.PI * 440 * index) / sampleRate)), 44 + index * 2);
  }
  return { text, wav };
}
