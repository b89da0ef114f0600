// The station-line builder and the committed positions file.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { degreesMinutes, siteLine, wanted } = require('../sites');

const committed = path.join(__dirname, '..', '..', '..', 'data', 'SYSTEM', 'NWSposns.dat');

test('degrees become whole degrees and truncated minutes', () => {
  const cases = [
    [39.1754, 4, '3910'],
    [-76.668297, 5, '07640'],
    [0.9999999999, 4, '0059'],
    [45, 4, '4500'],
  ];
  for (const [deg, width, want] of cases) assert.strictEqual(degreesMinutes(deg, width), want);
});

test('a station line has its fields at their columns', () => {
  const line = siteLine({ ident: 'KBWI', latitude_deg: '39.1754', longitude_deg: '-76.668297',
    iso_region: 'US-MD', municipality: 'Baltimore' });
  assert.strictEqual(line, 'KBWI   3910 07640  Baltimore MD');
});

test('only US stations with a four-character identifier, north and west', () => {
  const base = { ident: 'KBWI', iso_country: 'US', latitude_deg: '39', longitude_deg: '-76' };
  assert.ok(wanted(base));
  assert.ok(!wanted({ ...base, iso_country: 'CA' }));
  assert.ok(!wanted({ ...base, ident: '5A8' }));
  assert.ok(!wanted({ ...base, longitude_deg: '144.8' }));
  assert.ok(!wanted({ ...base, latitude_deg: 'x' }));
});

test('the committed file: CR LF lines, fields in place, identifiers unique', () => {
  const text = fs.readFileSync(committed, 'latin1');
  assert.ok(text.endsWith('\r\n'));
  const lines = text.slice(0, -2).split('\r\n');
  assert.ok(lines.length > 500);
  const seen = new Set();
  for (const l of lines) {
    assert.match(l, /^[KP][A-Z0-9]{3}   \d{4} \d{5}  [\x20-\x7e]{1,24}$/, l);
    assert.ok(!seen.has(l.slice(0, 4)), l);
    seen.add(l.slice(0, 4));
    assert.ok(Number(l.slice(9, 11)) < 60 && Number(l.slice(15, 17)) < 60, l);
  }
});
