'use strict';
// The map maker's checks: the areas file, fitting lines into the record
// budget, admin-1 borders and lake cuts, the validator on small map sets
// and on the committed one. Needs no data packages.
// Run: node --test tools/mapmaker/test/

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');

const {readAreas} = require('../areas');
const {fitLines} = require('../fit');
const {sharedEdges, cutByLakes} = require('../sources');
const {validate} = require('../validate');

test('areas: good lines, hemispheres and needs', () => {
  const areas = readAreas(
      '# comment\n\nSYD, 33.87S, 151.21E, Sydney, coast river\r\nott,45.42,75.70,Ottawa\n', 'A');
  assert.deepStrictEqual(areas, [
    {code: 'SYD', lat: -33.87, lon: -151.21, what: 'Sydney', needs: ['coast', 'river']},
    {code: 'OTT', lat: 45.42, lon: 75.7, what: 'Ottawa', needs: []},
  ]);
  assert.deepStrictEqual(readAreas('B, 1N, 2W, Bee, border province', 'A')[0].needs,
                         ['country', 'admin1']);
});

test('areas: a bad line is refused with its number', () => {
  const cases = [
    ['X, 1N, 2W', 'expected code'],
    ['X, 1N, 2W, Name, coast, more', 'expected code'],
    ['TOOLONG8, 1N, 2W, Name', 'code is 1 to 7'],
    ['A-B, 1N, 2W, Name', 'code is 1 to 7'],
    ['X, 95N, 2W, Name', 'latitude'],
    ['X, 1E, 2W, Name', 'latitude'],
    ['X, north, 2W, Name', 'latitude'],
    ['X, 1N, 200E, Name', 'longitude'],
    ['X, 1N, 2N, Name', 'longitude'],
    ['X, 1N, 2W, ', 'no name'],
    ['X, 1N, 2W, Name, roads', 'unknown kind of line "roads"'],
  ];
  for (const [line, what] of cases) {
    assert.throws(() => readAreas(`# first\n${line}\n`, 'areas.txt'),
                  (e) => e.message.startsWith('areas.txt line 2: ') && e.message.includes(what),
                  line);
  }
  assert.throws(() => readAreas('X, 1N, 2W, A\nx, 3N, 4W, B\n', 'f'), /line 2: area x is given twice/);
});

// A zigzag of n points from (x, y) eastwards, `amp` degrees high.
function zigzag(x, y, n, amp) {
  return Array.from({length: n}, (_, i) => [x + i * 0.01, y + (i % 2) * amp]);
}

test('fit: everything at full detail when it fits', () => {
  const layers = [
    {layer: 'coast', lines: [zigzag(0, 0, 50, 0.1)]},
    {layer: 'river', lines: [zigzag(0, 1, 50, 0.1)]},
  ];
  const fit = fitLines(layers, 0.001, 1, 1000);
  assert.deepStrictEqual(fit.layers, ['coast', 'river']);
  assert.strictEqual(fit.records, 102);
  assert.deepStrictEqual(fit.tols, [0.001, 0.001]);
});

test('fit: optional tiers go first, coasts and state lines stay', () => {
  const layers = [
    {layer: 'coast', lines: [zigzag(0, 0, 100, 0.1)]},
    {layer: 'state', lines: [zigzag(0, 1, 100, 0.1)]},
    {layer: 'river', lines: [zigzag(0, 2, 400, 0.1)]},
    {layer: 'county', lines: Array.from({length: 100}, (_, i) => zigzag(0, 3 + i, 20, 0.1))},
  ];
  const fit = fitLines(layers, 0.001, 1, 300);
  assert.ok(fit.records <= 300, `${fit.records} records`);
  assert.ok(fit.layers.includes('coast') && fit.layers.includes('state'), fit.layers.join());
  assert.ok(!fit.layers.includes('county'), fit.layers.join());
  // Too small for more than a few points: the coast is simplified, not left out.
  const tight = fitLines(layers, 0.001, 1, 8);
  assert.ok(tight.records <= 8);
  assert.ok(tight.layers.includes('coast'), tight.layers.join());
});

function square(x, y) {
  return [[x, y], [x + 1, y], [x + 1, y + 1], [x, y + 1], [x, y]];
}
function unit(country, code, x, y) {
  return {properties: {country, code}, geometry: {type: 'Polygon', coordinates: [square(x, y)]}};
}

test('admin-1: only edges two units of one country share', () => {
  const unitOf = (p) => (p.country === 'USA' ? null : {country: p.country, unit: p.code});
  const cases = [
    [[unit('FRA', 'a', 0, 0), unit('FRA', 'b', 1, 0)], [[[1, 0], [1, 1]]]],
    [[unit('FRA', 'a', 0, 0), unit('ESP', 'b', 1, 0)], []],   // a country border
    [[unit('FRA', 'a', 0, 0), unit('FRA', 'a', 1, 0)], []],   // inside one unit
    [[unit('FRA', 'a', 0, 0), unit('USA', 'b', 1, 0)], []],   // left out
    [[unit('FRA', 'a', 0, 0), {properties: {}, geometry: null}], []],
  ];
  for (const [features, want] of cases) {
    const got = sharedEdges(features, unitOf).map((s) => s.slice().sort((p, q) => p[1] - q[1]));
    assert.deepStrictEqual(got, want, JSON.stringify(features.map((f) => f.properties)));
  }
});

test('lakes: land lines are cut where they cross a lake', () => {
  const lake = {polys: [[square(2, 0)]], bbox: {w: 2, e: 3, s: 0, n: 1}};
  const line = [[0, 0.5], [1, 0.5], [2.2, 0.5], [2.5, 0.5], [2.8, 0.5], [4, 0.5], [5, 0.5]];
  assert.deepStrictEqual(cutByLakes([line], [lake]),
                         [[[0, 0.5], [1, 0.5], [2.2, 0.5]], [[4, 0.5], [5, 0.5]]]);
  const island = {polys: [[square(2, 0), [[2.4, 0.4], [2.6, 0.4], [2.6, 0.6], [2.4, 0.6]]]],
                  bbox: lake.bbox};
  const onIsland = [[2.45, 0.5], [2.55, 0.5]];
  assert.deepStrictEqual(cutByLakes([onIsland], [lake]), []);
  assert.deepStrictEqual(cutByLakes([onIsland], [island]), [onIsland], 'the island keeps its line');
});

// A data folder with a map list and maps: each map {name, lat, lon, range,
// lines: [{text, type, points: [[lat, lonW]]}], labels: [[name, lat, lonW, range]]}.
const folders = [];
test.after(() => {
  for (const dir of folders) fs.rmSync(dir, {recursive: true, force: true});
});
function dataFolder(maps) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'mapmaker-'));
  folders.push(dir);
  fs.mkdirSync(path.join(dir, 'MAPS'));
  const list = ['39, lat', '77, lon', '64, range', '0, list', '* BEGIN *'];
  for (const m of maps) {
    list.push(`${m.name}, ${m.lat}, ${m.lon}, ${m.range}, test`);
    const [oLat, oLon, scale] = [-20, -140, 1000];  // near Sydney, the only place used
    const out = [`${oLat}, origin`, `${oLon}, origin`, `${scale}, scale`, '0, a', '0, b', '0, c', '0, d',
                 'x'];
    for (const l of m.lines ?? []) {
      out.push(`0, 0, ${l.type}, ${l.text}`);
      for (const [lat, lon] of l.points) {
        out.push(`${Math.round(scale * (oLon - lon))},${Math.round(scale * (oLat - lat))}`);
      }
    }
    if (m.labels) {
      out.push('0, -1, 0, Labels');
      for (const l of m.labels) out.push(l.join(', '));
    }
    fs.writeFileSync(path.join(dir, 'MAPS', m.name), out.join('\r\n') + '\r\n');
  }
  fs.writeFileSync(path.join(dir, 'MAPLIST.TOK'), list.join('\r\n') + '\r\n');
  return dir;
}

// Sydney (west-positive longitude) and a set around it.
const SYD = [-33.87, -151.21];
const coastNear = (text = 'Coast', type = 11) => ({
  text, type, points: [[SYD[0] - 0.05, SYD[1] - 0.05], [SYD[0] + 0.05, SYD[1] + 0.05]],
});
const world = {name: 'WORLD.MAP', lat: 0, lon: 0, range: 20000, lines: [coastNear()],
               labels: [['Sydney', ...SYD, 8192]]};
const area = (name, range, extra = {}) => ({name, lat: SYD[0], lon: SYD[1], range,
                                           lines: [coastNear()],
                                           labels: [['Sydney', ...SYD, 8192]], ...extra});

test('validator: an area served by the world map above its own maps passes', () => {
  const dir = dataFolder([world, area('SYDR.MAP', 180), area('SYDC.MAP', 45)]);
  const r = validate(dir, {points: [['Sydney', ...SYD]], planned: []});
  assert.deepStrictEqual(r.faults, []);
});

test('validator: faults of a map set', () => {
  const cases = [
    ['a gap between two maps of the set',
     [world, area('AUS.MAP', 3600), area('SYDR.MAP', 180), area('SYDC.MAP', 45)],
     [], /Sydney at range 256: only AUS.MAP/],
    ['a city map without lines', [world, area('SYDR.MAP', 180), area('SYDC.MAP', 45, {lines: []})],
     [], /SYDC.MAP: a city map without lines/],
    ['a kind of line the area needs',
     [world, area('SYDR.MAP', 180, {lines: [coastNear('River', 3)]}), area('SYDC.MAP', 45)],
     [{name: 'SYDR.MAP', needs: ['coast']}], /SYDR.MAP: lacks coast lines/],
    ['a header of the wrong type',
     [world, area('SYDR.MAP', 180, {lines: [coastNear('Coast', 3)]}), area('SYDC.MAP', 45)],
     [], /coast lines are type 11, not 3/],
    ['a header of no known kind',
     [world, area('SYDR.MAP', 180, {lines: [coastNear('Road', 4)]}), area('SYDC.MAP', 45)],
     [], /unknown kind of line "Road"/],
  ];
  for (const [what, maps, planned, fault] of cases) {
    const r = validate(dataFolder(maps), {points: [['Sydney', ...SYD]], planned});
    assert.ok(r.faults.length === 1 && fault.test(r.faults[0]), `${what}: ${r.faults.join('; ')}`);
  }
});

test('validator: the committed map set has no faults', () => {
  const r = validate(path.join(__dirname, '..', '..', '..', 'data'));
  assert.deepStrictEqual(r.faults, []);
});
