// Makes the pages beside the game, privacy.html and rate.html, from the game's text table: each
// page holds every language, shows the one its address's `lang` asks for, else the first of
// the browser's languages it has, else English, and links to the others.
//
// Usage: node web/tools/pages.mjs TEXT_DIR OUT_DIR
import fs from 'node:fs';
import path from 'node:path';
import { PAGE_META_POLICY } from './serve.mjs';

const escape = (text) => text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));

// Each page: its title's id, and its body as lines of [tag, id] (a list holds its items).
export const PAGES = {
  privacy: {
    title: 'privacy.page',
    body: [['h1', 'privacy.heading'], ['p', 'privacy.intro'], ['h2', 'privacy.kept'],
      ['p', 'privacy.kept.where'],
      ['ul', ['privacy.kept.progress', 'privacy.kept.rating', 'privacy.kept.settings']],
      ['p', 'privacy.kept.install'], ['h2', 'privacy.sent'], ['p', 'privacy.sent.body'],
      ['h2', 'privacy.removing'], ['p', 'privacy.removing.body']],
  },
  rate: {
    title: 'rate.page',
    body: [['h1', 'rate.heading'], ['p', 'rate.thanks'], ['p', 'rate.tell']],
  },
};

// The pages' own policy, for hosts that serve them plainly: everything from the site itself, no
// inline script (so the language choice below is a file of its own, choose.js).
const CSP = PAGE_META_POLICY;

// Shows the section of the language asked for; the same choice as the game's (a whole tag,
// else its first part), made in the browser.
const CHOOSE = `(function () {
  var have = [].map.call(document.querySelectorAll('section[lang]'), function (s) { return s.lang; });
  var norm = function (t) { return String(t || '').toLowerCase().replace('_', '-'); };
  var first = function (t) { return norm(t).split('-')[0]; };
  var asked = new URLSearchParams(location.search).get('lang');
  var wanted = [asked].concat(navigator.languages || [navigator.language]).filter(Boolean);
  var pick = 'en';
  outer: for (var i = 0; i < wanted.length; ++i) {
    for (var j = 0; j < have.length; ++j) if (norm(have[j]) === norm(wanted[i])) { pick = have[j]; break outer; }
    for (var k = 0; k < have.length; ++k) if (first(have[k]) === first(wanted[i])) { pick = have[k]; break outer; }
  }
  document.documentElement.lang = pick;
  [].forEach.call(document.querySelectorAll('section[lang]'), function (s) { s.hidden = s.lang !== pick; });
  var title = document.querySelector('section[lang="' + pick + '"]');
  if (title) document.title = title.dataset.title;
})();`;

function section(code, texts, page, codes, languages, name) {
  const say = (id) => escape(texts[id] || id);
  const lines = page.body.map(([tag, id]) => (tag === 'ul'
    ? `    <ul>\n${id.map((item) => `      <li>${say(item)}</li>`).join('\n')}\n    </ul>`
    : `    <${tag}>${say(id)}</${tag}>`));
  const links = codes.filter((c) => c !== code)
    .map((c) => `<a href="${name}.html?lang=${c}" hreflang="${c}" lang="${c}">${escape(languages[c])}</a>`).join(' ');
  return `  <section lang="${code}" data-title="${say(page.title)}"${code === 'en' ? '' : ' hidden'}>
    <nav class="languages">${links}</nav>
${lines.join('\n')}
    <p><a href="../">${say('page.back')}</a></p>
  </section>`;
}

export function pageHtml(name, all) {
  const page = PAGES[name];
  const codes = Object.keys(all).sort();
  const languages = Object.fromEntries(codes.map((c) => [c, all[c].language]));
  return `<!doctype html>
<html lang="en">
<head>
  <meta charset="utf-8">
  <meta http-equiv="Content-Security-Policy" content="${CSP}">
  <meta name="referrer" content="no-referrer">
  <meta name="viewport" content="width=device-width, initial-scale=1">
  <title>${escape(all.en[page.title])}</title>
  <link rel="icon" href="../icons/icon-192.png">
  <link rel="stylesheet" href="pages.css">
</head>
<body>
<main>
${codes.map((c) => section(c, all[c], page, codes, languages, name)).join('\n')}
</main>
<script src="choose.js"></script>
</body>
</html>
`;
}

if (process.argv[1] && path.resolve(process.argv[1]) === new URL(import.meta.url).pathname) {
  const [dir, out] = process.argv.slice(2);
  if (!dir || !out) {
    console.error('usage: node web/tools/pages.mjs TEXT_DIR OUT_DIR');
    process.exit(2);
  }
  const all = {};
  for (const f of fs.readdirSync(dir).filter((f) => f.endsWith('.json'))) {
    all[f.slice(0, -5)] = JSON.parse(fs.readFileSync(path.join(dir, f), 'utf8'));
  }
  fs.mkdirSync(out, { recursive: true });
  for (const name of Object.keys(PAGES)) fs.writeFileSync(path.join(out, `${name}.html`), pageHtml(name, all));
  fs.writeFileSync(path.join(out, 'choose.js'), `${CHOOSE}\n`);
}
