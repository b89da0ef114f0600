// Builds data/dxcalls.dat (the prefix table: prefix, latitude, longitude
// west-positive, in whole degrees, ascending, "END" last) and
// data/SYSTEM/DXcalls.dat (the prefix names drawn on the map in DX-cluster
// mode) from prefixes.txt and the Natural Earth countries of world-atlas.
"use strict";
const fs = require("fs");
const path = require("path");
const topojson = require("topojson-client");
const world = require("world-atlas/countries-50m.json");

const kMaxEntries = 450;

function readTable(file) {
  const rows = [];
  for (const raw of fs.readFileSync(file, "utf8").split("\n")) {
    const line = raw.replace(/\s+$/, "");
    if (line === "" || line === "#" || line.startsWith("# ")) continue;
    const [left, label] = line.split("|").map((s) => s.trim());
    const m = left.match(/^(\S+)\s+(.*)$/);
    if (!m) throw new Error("bad line: " + line);
    rows.push({ prefix: m[1], where: m[2].trim(), label: label === undefined ? m[1] : label });
  }
  return rows;
}

// Area-weighted centre of a country's largest polygon (planar degrees).
function ringCentre(input) {
  // A ring across the 180th meridian is made continuous first.
  const ring = [];
  for (const [lon, lat] of input) {
    let l = lon;
    if (ring.length) {
      const prev = ring[ring.length - 1][0];
      while (l - prev > 180) l -= 360;
      while (prev - l > 180) l += 360;
    }
    ring.push([l, lat]);
  }
  let a = 0, x = 0, y = 0;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
    const f = ring[j][0] * ring[i][1] - ring[i][0] * ring[j][1];
    a += f;
    x += (ring[j][0] + ring[i][0]) * f;
    y += (ring[j][1] + ring[i][1]) * f;
  }
  if (a === 0) return { area: 0, lon: NaN, lat: NaN };
  let lon = x / (3 * a);
  while (lon > 180) lon -= 360;
  while (lon < -180) lon += 360;
  return { area: Math.abs(a / 2), lon, lat: y / (3 * a) };
}

function countryCentres() {
  const centres = new Map();
  const features = topojson.feature(world, world.objects.countries).features;
  for (const f of features) {
    const g = f.geometry;
    if (!g) continue;
    const polygons = g.type === "Polygon" ? [g.coordinates] : g.coordinates;
    let best = null;
    for (const p of polygons) {
      const c = ringCentre(p[0]);
      if (Number.isFinite(c.lat) && (!best || c.area > best.area)) best = c;
    }
    if (best && Number.isFinite(best.lat)) centres.set(f.properties.name, best);
  }
  return centres;
}

function position(row, centres) {
  if (row.where.startsWith("@")) {
    const [lat, lon] = row.where.slice(1).split(",").map(Number);
    return { lat, lon };
  }
  const c = centres.get(row.where);
  if (!c) throw new Error("no country named " + row.where + " (prefix " + row.prefix + ")");
  return c;
}

// A table latitude of 0 reads as "no position" in the prefix look-up: a
// place within half a degree of the equator takes the whole degree on its
// side of it.
function wholeLatitude(lat) {
  const whole = Math.round(lat) || 0;
  if (whole !== 0) return whole;
  return lat < 0 ? -1 : 1;
}

function main() {
  const data = path.resolve(process.argv[2] || path.join(__dirname, "..", "..", "data"));
  const rows = readTable(path.join(__dirname, "prefixes.txt"));
  if (rows.length > kMaxEntries) throw new Error("more than " + kMaxEntries + " prefixes");
  for (let i = 1; i < rows.length; ++i)
    if (!(rows[i - 1].prefix < rows[i].prefix))
      throw new Error("out of order: " + rows[i - 1].prefix + " before " + rows[i].prefix);
  const centres = countryCentres();
  const table = [], labels = [];
  for (const row of rows) {
    const p = position(row, centres);
    const lat = wholeLatitude(p.lat), lon = Math.round(-p.lon) || 0;
    table.push(row.prefix + "," + lat + "," + lon);
    if (row.label !== "-") labels.push(row.label + "," + lat + "," + lon);
  }
  table.push("END,0,0");
  labels.push("END,0,0");
  fs.writeFileSync(path.join(data, "dxcalls.dat"), table.join("\r\n") + "\r\n");
  fs.mkdirSync(path.join(data, "SYSTEM"), { recursive: true });
  fs.writeFileSync(path.join(data, "SYSTEM", "DXcalls.dat"), labels.join("\r\n") + "\r\n");
  console.log("dxcalls: " + rows.length + " prefixes, " + (labels.length - 1) + " labels");
}

main();
