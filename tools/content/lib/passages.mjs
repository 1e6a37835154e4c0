// Reading passages inside question texts. A question of a reading category
// carries the passage it asks about, so that it can be read alone (a random
// or mock quiz draws it without its neighbours):
//
//   <blockquote class="reading-passage"><b>Title</b><br> Passage…</blockquote> Question?
//
// (The blanks keep title, passage and question apart in the text read aloud.)
//
// Written by the generators' kit (generators/kit/reading.mjs), read back by the
// validator (validate/reading-passages.mjs); the quiz styles the block.

const escapeTitle = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

/** A question text that carries its passage. */
export function withPassage({ title, text }, question) {
  return `<blockquote class="reading-passage"><b>${escapeTitle(title)}</b><br> ${text}</blockquote> ${question}`;
}

const CARRIED = /^<blockquote class="reading-passage"><b>([^<]+)<\/b><br>\s*([\s\S]*?)<\/blockquote>\s*([\s\S]*)$/;

/** The passage a question text carries, { title, text, question }, or null. */
export function carriedPassage(questionText) {
  const m = CARRIED.exec(String(questionText));
  return m ? { title: m[1], text: m[2], question: m[3] } : null;
}

// A question that talks about a text: "Text "…": …", "in the passage",
// "the writer's purpose"…
export const NAMES_A_TEXT = /\bText "|\b(?:the|this) (?:text|passage|extract|letter|poem|story)\b|\bthe (?:writer|author|narrator|poet)\b/i;

/** The title a question names as `Text "…"`, or null. */
export function namedText(questionText) {
  const m = /\bText "([^"]+)"/.exec(String(questionText));
  return m ? m[1] : null;
}
