// A question that points at a figure ("(figure)", "sur le schéma", "le
// document ci-dessous"…) carries one: otherwise the learner is sent to a
// picture that is not there.

const POINTS_AT_FIGURE = /\((?:voir )?(?:la )?(?:figure|schéma)\)|\b(?:sur|de|dans) (?:la figure|le schéma)\b|\b(?:la figure|le schéma|le graphique|le document) ci-(?:dessous|contre)/i;

export function checkQuestionFigure(ctx, q, w) {
  if (q.img === null && POINTS_AT_FIGURE.test(q.question)) ctx.errors.push(`${w}: the question refers to a figure but carries none (img:)`);
}
