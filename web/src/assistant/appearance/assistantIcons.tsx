// The assistant's line drawings, on the 24-unit frame every icon of the application uses.
import type { SVGProps } from 'react';
import { IconFrame } from '../../core/theme/icons';

type IconProps = SVGProps<SVGSVGElement>;

export function CrossIcon(props: IconProps) {
  return (
    <IconFrame {...props}>
      <path d="M6 6l12 12M18 6 6 18" />
    </IconFrame>
  );
}

export function ChevronLeftIcon(props: IconProps) {
  return (
    <IconFrame {...props}>
      <path d="M15 5l-7 7 7 7" />
    </IconFrame>
  );
}

export function EyeOffIcon(props: IconProps) {
  return (
    <IconFrame {...props}>
      <path d="M3 12s3.5-6 9-6 9 6 9 6-3.5 6-9 6-9-6-9-6z" />
      <circle cx="12" cy="12" r="2.5" />
      <path d="M4 4l16 16" />
    </IconFrame>
  );
}

export function SendIcon(props: IconProps) {
  return (
    <IconFrame {...props}>
      <path d="M21 3 3 10.5l7 3 3 7.5z" />
      <path d="M21 3 10 13.5" />
    </IconFrame>
  );
}

export function DownloadIcon(props: IconProps) {
  return (
    <IconFrame {...props}>
      <path d="M12 4v11M7 10.5 12 15.5l5-5" />
      <path d="M5 20h14" />
    </IconFrame>
  );
}

export function BugIcon(props: IconProps) {
  return (
    <IconFrame {...props}>
      <rect x="8" y="7" width="8" height="12" rx="4" />
      <path d="M10 7.5 9 5M14 7.5 15 5M12 11v8" />
      <path d="M8 11H4M8 15H4M16 11h4M16 15h4" />
    </IconFrame>
  );
}

export function ThumbUpIcon(props: IconProps) {
  return (
    <IconFrame {...props}>
      <path d="M7 11v9H4v-9z" />
      <path d="M7 11l4-7a2 2 0 0 1 2.5 2.5L13 10h5.5a2 2 0 0 1 2 2.3l-1.2 6A2 2 0 0 1 17.3 20H7" />
    </IconFrame>
  );
}

export function ThumbDownIcon(props: IconProps) {
  return (
    <IconFrame {...props}>
      <path d="M7 13V4H4v9z" />
      <path d="M7 13l4 7a2 2 0 0 0 2.5-2.5L13 14h5.5a2 2 0 0 0 2-2.3l-1.2-6A2 2 0 0 0 17.3 4H7" />
    </IconFrame>
  );
}

export function MicrophoneIcon(props: IconProps) {
  return (
    <IconFrame {...props}>
      <rect x="9" y="3" width="6" height="11" rx="3" />
      <path d="M5.5 11a6.5 6.5 0 0 0 13 0M12 17.5V21M9 21h6" />
    </IconFrame>
  );
}

/** Replaces the microphone while recording: a press stops and sends. */
export function StopSquareIcon(props: IconProps) {
  return (
    <IconFrame {...props}>
      <rect x="6.5" y="6.5" width="11" height="11" rx="2" fill="currentColor" />
    </IconFrame>
  );
}

export function ShieldCheckIcon(props: IconProps) {
  return (
    <IconFrame {...props}>
      <path d="M12 3 5 6v5.5c0 4.3 3 7.8 7 9.5 4-1.7 7-5.2 7-9.5V6z" />
      <path d="M9 12l2.2 2.2L15.5 10" />
    </IconFrame>
  );
}
