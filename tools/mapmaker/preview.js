#!/usr/bin/env node
'use strict';
// Draws the map chosen for a view into a 640x350 PNG, the way the map
// screen would (lines in their palette colours, labels as white marks).
// Usage: node preview.js DATA_DIR LAT LON_WEST RANGE OUT.png

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {checkList, checkMap, select} = require('./validate');

const PALETTE = [
  [0, 0, 0], [0, 0, 170], [0, 170, 0], [0, 170, 170], [170, 0, 0], [170, 0, 170],
  [170, 85, 0], [170, 170, 170], [85, 85, 85], [85, 85, 255], [85, 255, 85],
  [85, 255, 255], [255, 85, 85], [255, 85, 255], [255, 255, 85], [255, 255, 255],
];
const W = 640, H = 350;

function png(pixels) {
  const raw = Buffer.alloc((W * 3 + 1) * H);
  for (let y = 0; y < H; y++) {
    for (let x = 0; x < W; x++) {
      const c = PALETTE[pixels[y * W + x]];
      c.forEach((v, i) => { raw[y * (W * 3 + 1) + 1 + x * 3 + i] = v; });
    }
  }
  const crcTable = [];
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    crcTable[n] = c >>> 0;
  }
  const crc = (buf) => {
    let c = 0xffffffff;
    for (const b of buf) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const len = Buffer.alloc(4); len.writeUInt32BE(data.length);
    const td = Buffer.concat([Buffer.from(type), data]);
    const c = Buffer.alloc(4); c.writeUInt32BE(crc(td));
    return Buffer.concat([len, td, c]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(W, 0); ihdr.writeUInt32BE(H, 4); ihdr[8] = 8; ihdr[9] = 2;
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', ihdr),
                        chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]);
}

function main() {
  const [dataDir, latS, lonS, rangeS, out] = process.argv.slice(2);
  const lat = Number(latS), lon = Number(lonS), range = Number(rangeS);
  const entries = checkList(dataDir);
  const {index} = select(entries, lat, lon, range);
  const map = checkMap(path.join(dataDir, 'MAPS', entries[index].name));
  const ppd = 10000 / range, xf = 1.3714286 * Math.cos(lat / 57.296);
  const toScreen = (pLat, pLon) => [320 + (lon - pLon) * ppd * xf, 175 + (lat - pLat) * ppd];
  const pixels = new Uint8Array(W * H);
  const plot = (x, y, c) => {
    x = Math.round(x); y = Math.round(y);
    if (x >= 0 && x < W && y >= 0 && y < H) pixels[y * W + x] = c;
  };
  const line = (a, b, c, dashed) => {
    const n = Math.ceil(Math.max(Math.abs(b[0] - a[0]), Math.abs(b[1] - a[1]), 1));
    if (n > 4000) return;
    for (let i = 0; i <= n; i++) {
      if (dashed && (i & 15) >= 8) continue;
      plot(a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n, c);
    }
  };
  for (const l of map.lines) {
    const pts = l.points.map(([a, b]) => toScreen(a, b));
    for (let i = 1; i < pts.length; i++) line(pts[i - 1], pts[i], l.type, l.type === 8);
  }
  for (const l of map.labels) {
    if (l.range < range) continue;
    const [x, y] = toScreen(l.lat, l.lon);
    for (let d = -1; d <= 1; d++) { plot(x + d, y, 15); plot(x, y + d, 15); }
    line([x - 8 * l.name.length, y - 2], [x - 2, y - 2], 7, false);
  }
  fs.writeFileSync(out, png(pixels));
  console.log(`${entries[index].name}: ${map.lines.length} lines, ${map.labels.length} labels`);
}

main();
