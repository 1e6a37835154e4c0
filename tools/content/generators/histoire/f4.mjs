// Histoire, Troisième (f4): l'impérialisme et la colonisation, la Première
// Guerre mondiale, le Cameroun sous protectorat allemand, puis sous mandat
// et tutelle. Tables shared with the Première in _colonial.mjs.

import { SUBJECT, buildAll } from './_engine.mjs';
import { IMPERIALISME, RESISTANCES, SYSTEME_COLONIAL, GUERRE_14, CAMEROUN_ALLEMAND, MANDAT, TUTELLE } from './_colonial.mjs';

export const subject = SUBJECT;

const TOPICS = [IMPERIALISME, RESISTANCES, SYSTEME_COLONIAL, GUERRE_14, CAMEROUN_ALLEMAND, MANDAT, TUTELLE]
  .map((t, i) => ({ ...t, cls: 'f4', id: 4001 + i }));

export function topics() {
  return buildAll(TOPICS);
}
