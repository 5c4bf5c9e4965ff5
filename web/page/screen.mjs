// What the page knows of the program's text, without the DOM: which lines
// are drawn only for the eye, which line joins the quotient's two forms,
// where its paragraphs are, and which prompt an entry answers. The text
// comes in pieces ({text, typed}): what the program wrote, and the entries
// typed, echoed where the program read them.

// A rule of "+--+" or the guide that marks the room for an operand: drawn
// for the eye, kept from screen readers, whose users hear the words.
export const isDrawnOnly = (line) => /^(\+(--\+)+|.*-->\|.*)$/.test(line);

// A line of the drawing of casting out nines' four digits that a checking
// session makes in some languages under an operation's check line: the
// grid, the X or the cross. Its digits are in the check line's words; the
// drawing is for the eye.
const digitsDrawing = [
  /^  \d \| \d$/, /^ ---\+---$/,
  /^  \\ \d \/$/, /^ \d \\ \/ \d$/, /^   \/ \\$/, /^  \/ \d \\$/,
  /^     \|$/, /^ \d --\+-- \d$/,
];
const isDigitsDrawing = (line) => digitsDrawing.some((pattern) => pattern.test(line));
// The cross's top and bottom digit, alone on its line, drawn only beside
// the cross's stem.
const isCrossEnd = (line) => /^     \d$/.test(line);

// The line of the joining word "or", between the two forms of the quotient.
export const joinsForms = (line) => /^\s*or$/.test(line);

// The prompt an entry answers: a line of working's own, its number and
// "> " ("line 2> ", in any language), on the line the program leaves
// unfinished when it reads; else the last paragraph the program wrote
// since it last read that reads as words, which rules and guide marks do
// not; its blanks folded into single spaces.
export function promptIn(written) {
  const lineOfWorking = written.match(/(?:^|\n)([^\n]*\d> )$/);
  if (lineOfWorking) return lineOfWorking[1].replace(/\s+/g, ' ').trim();
  const paragraphs = written.split(/\n[ \t]*\n/).map((text) => text.replace(/\s+/g, ' ').trim());
  return paragraphs.findLast((text) => (text.match(/\p{L}{2,}/gu) ?? []).length >= 3) ?? '';
}

// `pieces` cut after their last line end: the finished lines, and the
// unfinished last line.
export function splitFinished(pieces) {
  const end = pieces.map((piece) => piece.text).join('').lastIndexOf('\n') + 1;
  const finished = [];
  const rest = [];
  let at = 0;
  for (const piece of pieces) {
    const cut = Math.min(Math.max(0, end - at), piece.text.length);
    if (cut > 0) finished.push({ ...piece, text: piece.text.slice(0, cut) });
    if (cut < piece.text.length) rest.push({ ...piece, text: piece.text.slice(cut) });
    at += piece.text.length;
  }
  return { finished, rest };
}

// The lines of `pieces`, each {text, parts, drawn}: its text with its line
// end, the pieces' parts on it, and whether it is drawn only.
export function linesOf(pieces) {
  const lines = [];
  let line = { text: '', parts: [] };
  const endLine = () => {
    const text = line.text.replace(/\n$/, '');
    lines.push({ ...line, drawn: isDrawnOnly(text) || isDigitsDrawing(text) });
    line = { text: '', parts: [] };
  };
  for (const piece of pieces) {
    for (let at = 0; at < piece.text.length;) {
      const end = piece.text.indexOf('\n', at) + 1 || piece.text.length;
      const part = piece.text.slice(at, end);
      line.parts.push({ ...piece, text: part });
      line.text += part;
      if (part.endsWith('\n')) endLine();
      at = end;
    }
  }
  if (line.text) endLine();
  lines.forEach((each, at) => {
    const beside = [lines[at - 1], lines[at + 1]].some((other) => other?.text === '     |\n');
    if (isCrossEnd(each.text.replace(/\n$/, '')) && beside) each.drawn = true;
  });
  return lines;
}

// The lines in runs, each {paragraph, lines}: a paragraph (lines without an
// empty one between them: a value with its chain and check line), or the
// empty lines between two. A line of "or" keeps the paragraphs on either
// side of it in one, with the empty lines between them.
export function paragraphsOf(lines) {
  const runs = [];
  let gap = [];          // the empty lines since the last paragraph's line
  let last = null;       // the last paragraph
  let open = false;      // whether the last line went to it
  let join = false;      // whether the next paragraph goes on with it
  for (const line of lines) {
    const text = line.text.replace(/\n$/, '');
    if (text.trim() === '') {
      gap.push(line);
      open = false;
      continue;
    }
    if (open || (last && (join || joinsForms(text)))) {
      last.lines.push(...gap, line);
    } else {
      if (gap.length) runs.push({ paragraph: false, lines: gap });
      last = { paragraph: true, lines: [line] };
      runs.push(last);
    }
    gap = [];
    open = true;
    join = joinsForms(text);
  }
  if (gap.length) runs.push({ paragraph: false, lines: gap });
  return runs;
}
