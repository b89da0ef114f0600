'use strict';
// Geometry helpers: line sets from TopoJSON, clipping to a box, simplification.
// Coordinates here are [longitude east-positive, latitude] in degrees.

// All lines of one object as a list of polylines; `filter(a, b)` picks arcs
// by the two geometries on either side (a === b for outer edges).
// Lines are cut where they cross the 180th meridian.
function meshLines(topology, objectName, filter) {
  const topojson = require('topojson-client');  // only when building
  const mesh = topojson.mesh(topology, topology.objects[objectName], filter);
  const out = [];
  for (const line of mesh.coordinates) {
    let cur = [line[0]];
    for (let i = 1; i < line.length; i++) {
      if (Math.abs(line[i][0] - line[i - 1][0]) > 180) {
        out.push(cur);
        cur = [];
      }
      cur.push(line[i]);
    }
    out.push(cur);
  }
  return out.filter((l) => l.length >= 2);
}

// Cuts a polyline to the box {w, e, s, n}; returns the pieces inside.
function clipLine(line, box) {
  const pieces = [];
  let cur = null;
  for (let i = 1; i < line.length; i++) {
    const seg = clipSegment(line[i - 1], line[i], box);
    if (!seg) {
      cur = null;
      continue;
    }
    const [a, b, aInside] = seg;
    if (!cur || !aInside) {
      cur = [a];
      pieces.push(cur);
    }
    cur.push(b);
    if (b !== line[i]) cur = null;  // left the box
  }
  return pieces.filter((p) => p.length >= 2);
}

// Liang-Barsky: the part of segment p-q inside the box, or null.
// Returns [start, end, startIsOriginal]; an end equal to q is returned as q itself.
function clipSegment(p, q, box) {
  const dx = q[0] - p[0];
  const dy = q[1] - p[1];
  let t0 = 0;
  let t1 = 1;
  const tests = [
    [-dx, p[0] - box.w],
    [dx, box.e - p[0]],
    [-dy, p[1] - box.s],
    [dy, box.n - p[1]],
  ];
  for (const [pp, qq] of tests) {
    if (pp === 0) {
      if (qq < 0) return null;
    } else {
      const r = qq / pp;
      if (pp < 0) {
        if (r > t1) return null;
        if (r > t0) t0 = r;
      } else {
        if (r < t0) return null;
        if (r < t1) t1 = r;
      }
    }
  }
  const a = t0 === 0 ? p : [p[0] + t0 * dx, p[1] + t0 * dy];
  const b = t1 === 1 ? q : [p[0] + t1 * dx, p[1] + t1 * dy];
  return [a, b, t0 === 0];
}

// Douglas-Peucker on x scaled by `cosLat`, tolerance in degrees of latitude.
function simplify(line, tol, cosLat) {
  if (line.length <= 2) return line.slice();
  const keep = new Uint8Array(line.length);
  keep[0] = keep[line.length - 1] = 1;
  const stack = [[0, line.length - 1]];
  const tol2 = tol * tol;
  while (stack.length) {
    const [i0, i1] = stack.pop();
    const ax = line[i0][0] * cosLat;
    const ay = line[i0][1];
    const bx = line[i1][0] * cosLat - ax;
    const by = line[i1][1] - ay;
    const len2 = bx * bx + by * by;
    let best = -1;
    let bestD = tol2;
    for (let i = i0 + 1; i < i1; i++) {
      const px = line[i][0] * cosLat - ax;
      const py = line[i][1] - ay;
      let d;
      if (len2 === 0) {
        d = px * px + py * py;
      } else {
        const t = Math.max(0, Math.min(1, (px * bx + py * by) / len2));
        const ex = px - t * bx;
        const ey = py - t * by;
        d = ex * ex + ey * ey;
      }
      if (d > bestD) {
        bestD = d;
        best = i;
      }
    }
    if (best >= 0) {
      keep[best] = 1;
      stack.push([i0, best], [best, i1]);
    }
  }
  return line.filter((_, i) => keep[i]);
}

// Largest extent of a polyline (bounding-box diagonal, x scaled).
function extent(line, cosLat) {
  let x0 = Infinity, x1 = -Infinity, y0 = Infinity, y1 = -Infinity;
  for (const [x, y] of line) {
    x0 = Math.min(x0, x * cosLat);
    x1 = Math.max(x1, x * cosLat);
    y0 = Math.min(y0, y);
    y1 = Math.max(y1, y);
  }
  return Math.hypot(x1 - x0, y1 - y0);
}

// Joins polylines that meet end to end into longer chains, so that a set of
// many short edges (county lines) costs fewer line headers.
function chain(lines) {
  const key = (p) => `${p[0].toFixed(6)},${p[1].toFixed(6)}`;
  const ends = new Map();  // point key -> indices of lines ending there
  const add = (k, i) => {
    if (!ends.has(k)) ends.set(k, []);
    ends.get(k).push(i);
  };
  lines.forEach((l, i) => {
    add(key(l[0]), i);
    add(key(l[l.length - 1]), i);
  });
  const used = new Uint8Array(lines.length);
  const take = (k) => {
    const list = ends.get(k) || [];
    for (const i of list) {
      if (!used[i]) {
        used[i] = 1;
        return i;
      }
    }
    return -1;
  };
  const out = [];
  for (let i = 0; i < lines.length; i++) {
    if (used[i]) continue;
    used[i] = 1;
    let c = lines[i].slice();
    for (let pass = 0; pass < 2; pass++) {
      for (;;) {
        const k = key(c[c.length - 1]);
        const j = take(k);
        if (j < 0) break;
        const l = lines[j];
        const next = key(l[0]) === k ? l : l.slice().reverse();
        for (let n = 1; n < next.length; n++) c.push(next[n]);
      }
      c.reverse();  // then grow from the other end
    }
    out.push(c);
  }
  return out;
}

module.exports = {meshLines, clipLine, simplify, extent, chain};
