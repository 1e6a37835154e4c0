// Personalisation markers: only known ones; none in choice a (shown as the
// answer line without personalisation); no randomly drawn one in the
// explanation (it would be drawn again and could differ from the question).

import { MARKERS, RANDOM_MARKERS, isText } from '../shapes.mjs';
import { findMarkers } from './context.mjs';

export function checkQuestionMarkers(ctx, q, w) {
  const texts = [['question', q.question], ...Object.entries(q.answers).map(([l, t]) => [`choice ${l}`, t]), ['explanation', q.explanation]];
  for (const [label, t] of texts) {
    if (!isText(t)) continue;
    for (const mk of findMarkers(t)) {
      if (!MARKERS.includes(mk)) ctx.errors.push(`${w}: ${label} holds "${mk}", which is not one of the markers ${MARKERS.join(' ')}`);
      else if (label === 'choice a') ctx.errors.push(`${w}: choice a holds "${mk}"; the answer line shows choice a without personalisation`);
      else if (label === 'explanation' && RANDOM_MARKERS.includes(mk)) {
        ctx.errors.push(`${w}: explanation holds "${mk}", which is drawn again for the explanation and may differ from the question`);
      }
    }
  }
}
