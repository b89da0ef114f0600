'use strict';
// The areas file: one area with maps of its own per line (see areas.txt).

// Kinds of line an area may ask for, by the words of areas.txt.
const NEED_WORDS = {
  coast: 'coast', lakeshore: 'lakeshore', border: 'country', state: 'state',
  province: 'admin1', river: 'river', lake: 'lake', county: 'county',
};

// Reads the areas file: "code, latitude, longitude, name[, needs]" per line;
// blank lines and lines starting with "#" are skipped. Throws on a bad line,
// naming it.
function readAreas(text, file) {
  const out = [];
  const codes = new Set();
  text.split(/\r?\n/).forEach((raw, i) => {
    const line = raw.trim();
    if (!line || line.startsWith('#')) return;
    const bad = (what) => {
      throw new Error(`${file} line ${i + 1}: ${what}: ${line}`);
    };
    const f = line.split(',').map((x) => x.trim());
    if (f.length < 4 || f.length > 5) bad('expected code, latitude, longitude, name[, needs]');
    const [code, latText, lonText, what, needText = ''] = f;
    if (!/^[A-Z0-9]{1,7}$/i.test(code)) bad('the code is 1 to 7 letters or digits');
    if (codes.has(code.toUpperCase())) bad(`area ${code} is given twice`);
    codes.add(code.toUpperCase());
    const lat = degrees(latText, 'N', 'S');
    const lon = degrees(lonText, 'W', 'E');
    if (!(Math.abs(lat) <= 80)) bad('latitude: a number of degrees up to 80, N or S');
    if (!(Math.abs(lon) <= 180)) bad('longitude: a number of degrees up to 180, E or W');
    if (!what) bad('no name');
    const needs = [];
    for (const w of needText.split(/\s+/).filter(Boolean)) {
      if (!NEED_WORDS[w.toLowerCase()]) bad(`unknown kind of line "${w}"`);
      needs.push(NEED_WORDS[w.toLowerCase()]);
    }
    out.push({code: code.toUpperCase(), lat, lon, what, needs});
  });
  return out;
}

// A number of degrees with an optional hemisphere letter: `plus` (or none)
// gives a positive number, `minus` a negative one; NaN when it is no number.
function degrees(text, plus, minus) {
  const m = /^([-+]?(?:\d+\.?\d*|\.\d+))\s*([A-Za-z]?)$/.exec(text);
  if (!m) return NaN;
  const letter = m[2].toUpperCase();
  if (letter && letter !== plus && letter !== minus) return NaN;
  const v = Number(m[1]);
  return letter === minus ? -v : v;
}

module.exports = {readAreas, degrees};
