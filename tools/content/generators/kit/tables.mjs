// Reviewed questions written compactly, one question a row:
//   [question, right answer, wrong, wrong?, wrong?, '> explanation'?]
// or, in a text block, one question a line:
//   question | right answer | wrong | wrong | wrong | > explanation
// `authored` reads rows, `rows` reads such a block; `T` names the topic it belongs to.

/** A question from one row; the explanation is the last entry when it starts with "> ". */
export function authoredRow(row) {
  const items = row.slice();
  const last = items[items.length - 1];
  const explanation = items.length > 2 && typeof last === 'string' && last.startsWith('> ') ? items.pop().slice(2) : undefined;
  const [question, ...answers] = items;
  return { question, answers, explanation };
}

export const authored = (list) => list.map(authoredRow);

export function rows(block) {
  return block.trim().split('\n').map((l) => l.trim()).filter(Boolean).map((line) => authoredRow(line.split(' | ').map((s) => s.trim())));
}

export const T = (cls, id, file, topic, classes, questions) => ({ class: cls, id, file, topic, classes, questions });
