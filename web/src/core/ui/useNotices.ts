import { useContext } from 'react';
import { NoticesContext, type Notices } from './noticesContext';

export function useNotices(): Notices {
  const notices = useContext(NoticesContext);
  if (!notices) throw new Error('useNotices needs a NoticeProvider above it');
  return notices;
}
