// The characters the house font is cut down to for the web: every character of the game's
// texts, read from the files that hold them, and the printable ASCII characters and the letters
// and marks of the languages the game is written in (English, German, French, Spanish, Italian,
// Brazilian Portuguese), so that a text that arrives later in one of them is drawn in the face.
// Writes the code points as a unicodes file for pyftsubset (one U+XXXX a line).
//
// The texts are the string literals of the given C++ files, or every character of any other
// file given (a table of texts, one a line or as JSON, is read whole).
//
// Usage: node web/tools/font-glyphs.mjs OUT.txt SOURCE...
import fs from 'node:fs';

// Printable ASCII, the Latin-1 letters and signs, the ligatures, quotes, dashes and the
// ellipsis these languages write.
const ALWAYS = [[0x20, 0x7e], [0xa0, 0xff], [0x152, 0x153], [0x2013, 0x2014], [0x2018, 0x201e],
  [0x2022, 0x2022], [0x2026, 0x2026], [0x2039, 0x203a], [0x20ac, 0x20ac]];

const LITERAL = /(?:u8)?"((?:[^"\\\n]|\\.)*)"/g;
const ESCAPES = { n: '', t: '', r: '', '\\': '\\', '"': '"', "'": "'", 0: '' };

// The characters of the C++ string literals in `source`, escapes read as what they stand for.
export function literalCharacters(source) {
  const out = new Set();
  for (const m of source.matchAll(LITERAL)) {
    const body = m[1].replace(/\\(u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|x[0-9a-fA-F]+|.)/g, (_, c) => {
      if (/^[uU]/.test(c)) return String.fromCodePoint(parseInt(c.slice(1), 16));
      if (c.startsWith('x')) return '';  // a byte of a longer character
      return c in ESCAPES ? ESCAPES[c] : c;
    });
    for (const ch of body) out.add(ch.codePointAt(0));
  }
  return out;
}

export function glyphs(files) {
  const points = new Set();
  for (const [lo, hi] of ALWAYS) for (let p = lo; p <= hi; ++p) points.add(p);
  for (const file of files) {
    const text = fs.readFileSync(file, 'utf8');
    const found = /\.(cpp|h)$/.test(file) ? literalCharacters(text)
      : new Set([...text].map((ch) => ch.codePointAt(0)));
    for (const p of found) if (p >= 0x20) points.add(p);
  }
  return [...points].sort((a, b) => a - b);
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [out, ...files] = process.argv.slice(2);
  if (!out) {
    console.error('usage: node web/tools/font-glyphs.mjs OUT.txt SOURCE...');
    process.exit(2);
  }
  const points = glyphs(files);
  fs.writeFileSync(out, `${points.map((p) => `U+${p.toString(16).toUpperCase().padStart(4, '0')}`).join('\n')}\n`);
}
