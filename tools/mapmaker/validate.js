#!/usr/bin/env node
'use strict';
// Checks a map list and its map files against the file format and the
// coverage the map set promises. Usage: node validate.js DATA_DIR
// Exits non-zero and names every fault found.

const fs = require('fs');
const path = require('path');
const {maps: plannedMaps, checkPoints, defaultView} = require('./plan');
const {LAYERS, layerOfHeader} = require('./layers');

const MAX_ENTRIES_QUIET = 167;  // 168 or more entries bring up a warning
const MAX_RECORDS = 3000;
const MAX_LABELS = 99;
const NAME_MAX = 12;
const CITY_RANGE = 50;  // maps of this range or less are city maps

let faults = [];
function fault(where, what) {
  faults.push(`${where}: ${what}`);
}

function readLines(file) {
  const text = fs.readFileSync(file, 'latin1');
  const lines = text.split('\n').map((l) => l.replace(/\r$/, ''));
  if (lines.length && lines[lines.length - 1] === '') lines.pop();
  return lines;
}

// The first n comma-separated fields (leading blanks dropped) and the free
// text after them; the n-th field runs to the line end when no comma follows.
function fields(line, n) {
  const out = [];
  let rest = line;
  for (let i = 0; i < n; i++) {
    rest = rest.replace(/^ +/, '');
    const c = rest.indexOf(',');
    if (c < 0) {
      out.push(rest);
      rest = null;
      break;
    }
    out.push(rest.slice(0, c));
    rest = rest.slice(c + 1);
  }
  return {f: out, free: rest};
}

function number(text) {
  const t = (text ?? '').trim();
  if (!/^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$/.test(t)) return NaN;
  return Number(t);
}

function isInt16(x) {
  return Number.isInteger(x) && x >= -32768 && x <= 32767;
}

function checkList(dataDir) {
  const where = 'MAPLIST.TOK';
  const lines = readLines(path.join(dataDir, 'MAPLIST.TOK'));
  const head = [0, 1, 2, 3].map((i) => fields(lines[i] ?? '', 1));
  const [lat, lon, range, spare] = head.map((h) => number(h.f[0]));
  if (!(lat >= -90 && lat <= 90)) fault(where, 'line 1 is not a latitude');
  if (!(lon >= -180 && lon <= 180)) fault(where, 'line 2 is not a longitude');
  if (!(range >= 0.125 && range <= 8192)) fault(where, 'line 3 is not a range');
  if (Number.isNaN(spare)) fault(where, 'line 4 does not start with a number');
  if (lat !== defaultView.lat || lon !== defaultView.lon || range !== defaultView.range) {
    fault(where, `start view ${lat} ${lon} ${range} is not the demo view`);
  }
  const free4 = head[3].free ?? '';
  if (free4.length === 24 && free4.startsWith('!TOKA1<')) {
    fault(where, 'line 4 would replace the symbol table');
  }
  if ((head[0].free ?? '').indexOf('DEFAULT') >= 14) fault(where, 'line 1 marks a stock list');
  const begin = lines.indexOf('* BEGIN *');
  if (begin < 4) fault(where, 'no "* BEGIN *" line after the header');
  const entries = [];
  for (let i = begin + 1; i < lines.length; i++) {
    const {f, free} = fields(lines[i], 4);
    const e = {name: f[0], lat: number(f[1]), lon: number(f[2]), range: number(f[3])};
    const at = `${where} line ${i + 1}`;
    if (free === null) fault(at, 'entry without free text after the range');
    if (free && free.includes(',')) fault(at, 'comma in the free text');
    if (!/^[A-Z0-9_-]{1,8}\.[A-Z0-9_-]{1,3}$/.test(e.name)) fault(at, `name "${e.name}" is not 8.3`);
    if (e.name.length > NAME_MAX) fault(at, 'name longer than 12');
    if (!(e.lat >= -90 && e.lat <= 90)) fault(at, 'bad latitude');
    if (!(e.lon >= -180 && e.lon <= 180)) fault(at, 'bad longitude');
    if (!(e.range > 0)) fault(at, 'bad range');
    if (entries.length && e.range > entries[entries.length - 1].range) {
      fault(at, 'larger than the entry before it (the list runs from large to small)');
    }
    entries.push(e);
  }
  if (entries.length === 0) fault(where, 'no entries');
  if (entries.length > MAX_ENTRIES_QUIET) fault(where, `${entries.length} entries`);
  const names = new Set(entries.map((e) => e.name));
  if (names.size !== entries.length) fault(where, 'a map is listed twice');
  return entries;
}

function checkMap(file) {
  const where = path.basename(file);
  const map = {lines: [], labels: [], scale: 0, originLat: 0, originLon: 0, records: 0};
  if (!fs.existsSync(file)) {
    fault(where, 'file missing');
    return map;
  }
  const lines = readLines(file);
  const head = [0, 1, 2, 3, 4, 5, 6].map((i) => number(fields(lines[i] ?? '', 1).f[0]));
  [map.originLat, map.originLon, map.scale] = head;
  if (!(Math.abs(map.originLat) <= 180)) fault(where, 'bad origin latitude');
  if (!(Math.abs(map.originLon) <= 360)) fault(where, 'bad origin longitude');
  if (!(map.scale > 0)) fault(where, 'bad scale');
  if (head.slice(3).some(Number.isNaN)) fault(where, 'lines 4 to 7 must start with numbers');
  if (lines.length < 8) fault(where, 'shorter than its header');
  let current = null;
  let inLabels = false;
  for (let i = 8; i < lines.length; i++) {
    const at = `${where} line ${i + 1}`;
    if (inLabels) {
      const {f, free} = fields(lines[i], 4);
      const l = {name: f[0] ?? '', lat: number(f[1]), lon: number(f[2]), range: number(f[3])};
      if (free !== null) fault(at, 'label with more than four fields');
      if (!l.name.trim() || l.name.length > NAME_MAX) fault(at, `label name "${l.name}"`);
      if (/[^\x20-\x7e]/.test(l.name) || l.name.startsWith('$')) fault(at, 'label name text');
      if (!(l.lat >= -90 && l.lat <= 90 && l.lon >= -180 && l.lon <= 180)) fault(at, 'label place');
      if (!(l.range > 0 && l.range <= 8192)) fault(at, 'label range');
      map.labels.push(l);
      continue;
    }
    map.records++;
    const x = number(fields(lines[i], 1).f[0]);
    if (x === 0) {
      const {f, free} = fields(lines[i], 3);
      const flag = number(f[1]);
      const type = number(f[2]);
      if (!isInt16(flag) || !Number.isInteger(type) || type < 0 || type > 15) {
        fault(at, 'bad line header');
      }
      if (free === null || !free.trim()) fault(at, 'line header without text');
      if (free && free.includes(',')) fault(at, 'comma in the line header text');
      const layer = layerOfHeader((free ?? '').trim());
      if (flag !== -1 && !layer) fault(at, `unknown kind of line "${(free ?? '').trim()}"`);
      if (flag !== -1 && layer && LAYERS[layer].type !== type) {
        fault(at, `${layer} lines are type ${LAYERS[layer].type}, not ${type}`);
      }
      if (current && current.points.length === 0) fault(at, 'line header right after another');
      if (flag === -1) {
        inLabels = true;
        current = null;
        continue;
      }
      current = {type, layer, points: []};
      map.lines.push(current);
      continue;
    }
    const {f, free} = fields(lines[i], 2);
    const y = number(f[1]);
    if (free !== null || !isInt16(x) || !isInt16(y)) {
      fault(at, 'a point is two 16-bit whole numbers');
      continue;
    }
    const lat = map.originLat - y / map.scale;
    const lon = map.originLon - x / map.scale;
    if (!(lat >= -90.01 && lat <= 90.01 && lon >= -180.01 && lon <= 180.01)) {
      fault(at, 'point off the globe');
    }
    if (!current) fault(at, 'point before the first line header');
    else current.points.push([lat, lon]);
  }
  if (current && current.points.length === 0) fault(where, 'ends with a line header');
  if (map.records > MAX_RECORDS) fault(where, `${map.records} records`);
  if (map.labels.length > MAX_LABELS) fault(where, `${map.labels.length} labels`);
  map.layers = new Set(map.lines.map((l) => l.layer));
  return map;
}

// The kinds of line each map must hold: a city map some line at all, and
// every map the kinds its area asks for in areas.txt.
function checkLayers(entries, maps, planned) {
  entries.forEach((e, i) => {
    const map = maps[i];
    if (e.range <= CITY_RANGE && map.lines.length === 0) fault(e.name, 'a city map without lines');
    const plan = planned.find((m) => m.name === e.name);
    for (const need of plan?.needs ?? []) {
      if (!map.layers.has(need)) fault(e.name, `lacks ${need} lines (${LAYERS[need].text})`);
    }
  });
}

// The map chosen for a view: the last entry holding the view with its range
// to spare, else entry 1.
function select(entries, lat, lon, range) {
  const cosLat = Math.cos(lat / 57.296);
  let current = 0;
  let fits = false;
  entries.forEach((e, i) => {
    if (Math.abs(lon - e.lon) * 60 * cosLat + range < e.range &&
        Math.abs(lat - e.lat) * 60 + range < e.range) {
      current = i;
      fits = true;
    }
  });
  return {index: current, fits};
}

// What the view shows of a map: points and labels inside the screen.
function shown(map, lat, lon, range) {
  const ppd = 10000 / range;
  const xf = 1.3714286 * Math.cos(lat / 57.296);
  const onScreen = (pLat, pLon) => {
    const x = 320 + (lon - pLon) * ppd * xf;
    const y = 175 + (lat - pLat) * ppd;
    return x >= 0 && x < 640 && y >= 0 && y < 350;
  };
  let points = 0;
  for (const l of map.lines) {
    if (l.type === 0) continue;
    for (const [pLat, pLon] of l.points) if (onScreen(pLat, pLon)) points++;
  }
  const labels = map.labels.filter((l) => l.range >= range && onScreen(l.lat, l.lon)).length;
  return {points, labels};
}

function checkCoverage(entries, maps, points) {
  const rows = [];
  for (const [what, lat, lon] of points) {
    const demo = what === 'demo';
    const row = [];
    for (let range = 8192; range >= 16; range /= 2) {
      const {index, fits} = select(entries, lat, lon, range);
      const e = entries[index];
      const map = maps[index];
      const at = `${what} at range ${range}`;
      row.push(`${e.name.replace(/\.MAP$/, '')}`);
      if (!fits) fault(at, 'no map holds the view');
      if (range < 320 / map.scale) fault(at, `${e.name} lines are not painted at this range`);
      // Above an area's own maps the world map may be all there is; a gap
      // between two maps of the set is a fault.
      if (index > 0 && range < 4096 && e.range > 8 * range) {
        fault(at, `only ${e.name} (range ${e.range})`);
      }
      if (demo && range < 4096 && e.range > 4 * range) fault(at, `only ${e.name}`);
      const s = shown(map, lat, lon, range);
      if (s.points + s.labels === 0) fault(at, `${e.name} shows nothing`);
      if (demo && (s.points === 0 || s.labels === 0)) fault(at, `${e.name} lacks lines or labels`);
    }
    rows.push(`  ${what.padEnd(12)} ${row.join(' ')}`);
  }
  return rows;
}

// Checks a data folder; returns the faults found, the maps chosen per check
// point and range, and the kinds of line of every map. `points` are the
// places whose every zoom is checked, `planned` the map set with what each
// map needs (both from plan.js unless given).
function validate(dataDir, {points = checkPoints, planned = plannedMaps} = {}) {
  faults = [];
  const entries = checkList(dataDir);
  const maps = entries.map((e) => checkMap(path.join(dataDir, 'MAPS', e.name)));
  const rows = checkCoverage(entries, maps, points);
  checkLayers(entries, maps, planned);
  const listed = new Set(entries.map((e) => e.name));
  for (const f of fs.readdirSync(path.join(dataDir, 'MAPS'))) {
    if (/\.MAP$/i.test(f) && !listed.has(f)) fault(f, 'map file not in the list');
  }
  const layers = entries.map((e, i) => `  ${e.name.padEnd(13)} ${[...maps[i].layers].join(' ') || '-'}`);
  return {faults, rows, layers, count: entries.length};
}

function main() {
  const dataDir = process.argv[2];
  if (!dataDir) {
    console.error('usage: node validate.js DATA_DIR');
    process.exit(2);
  }
  const r = validate(dataDir);
  console.log('Maps chosen for ranges 8192 down to 16:');
  for (const row of r.rows) console.log(row);
  console.log('Kinds of line per map:');
  for (const row of r.layers) console.log(row);
  if (r.faults.length) {
    for (const f of r.faults) console.error('FAULT ' + f);
    console.error(`${r.faults.length} faults in ${r.count} maps`);
    process.exit(1);
  }
  console.log(`${r.count} maps checked, no faults`);
}

if (require.main === module) main();

module.exports = {validate, checkList, checkMap, select};
