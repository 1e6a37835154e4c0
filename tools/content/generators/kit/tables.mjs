// Reviewed question tables written one question per line:
//   question | right answer | wrong | wrong | wrong | > explanation
// `rows` reads such a block; `T` names the topic it belongs to.

export function rows(block) {
  return block.trim().split('\n').map((l) => l.trim()).filter(Boolean).map((line) => {
    const parts = line.split(' | ').map((s) => s.trim());
    const explanation = parts.at(-1).startsWith('> ') ? parts.pop().slice(2) : undefined;
    const [question, ...answers] = parts;
    return { question, answers, explanation };
  });
}

export const T = (cls, id, file, topic, classes, questions) => ({ class: cls, id, file, topic, classes, questions });
