'use strict';
// Fitting a map's lines into its record budget: simplification by tiers.
// A layer set is [{layer, lines}], lines in [longitude east, latitude].

const geo = require('./geo');
const {LAYERS, TIER_COARSEST, TIER_RATIO, FIRST_OPTIONAL_TIER, BASE_LIMIT} = require('./layers');

// Simplifies one layer set with tolerance `tol`; returns lines and records.
function simplifyLayers(layers, tol, cosLat) {
  const lines = [];
  let records = 0;
  for (const {layer, lines: src} of layers) {
    for (const line of src) {
      if (line.length < 2 || geo.extent(line, cosLat) < 2 * tol) continue;
      const s = geo.simplify(line, tol, cosLat);
      lines.push({layer, line: s});
      records += 1 + s.length;
    }
  }
  return {lines, records};
}

// Fits the lines into the record budget. Tier 0 (coasts, lake shores,
// country borders) is simplified as little as the budget allows; each
// further tier (state lines, province lines, rivers and lakes, county lines)
// takes what is left, simplified up to its own limits. County lines, then
// rivers and lakes, are left out when they do not fit with tier 0 at most
// 5 (12) times its tolerance; coasts, borders, state and province lines are
// always kept and simplified as far as it takes.
function fitLines(layers, tol0, cosLat, budget) {
  const byTier = [];
  for (const l of layers.filter((x) => x.lines.length)) {
    (byTier[LAYERS[l.layer].tier] ||= []).push(l);
  }
  let tiers = byTier.map((t, tier) => t && {tier, layers: t}).filter(Boolean);
  for (;;) {
    const limits = tiers.filter((t) => t.tier >= FIRST_OPTIONAL_TIER).map((t) => BASE_LIMIT[t.tier]);
    const optional = limits.length > 0;
    const coarsest = optional ? Math.min(...limits) * tol0 : 1e4 * tol0;
    for (let tb = tol0; tb <= coarsest * 1.0001; tb *= 1.25) {
      const fit = fitTiers(tiers, tb, tol0, cosLat, budget);
      if (fit.lines) return fit;
    }
    if (!optional) return {lines: [], tol: tol0, tols: [], records: 0, layers: []};
    const last = fitTiers(tiers, coarsest, tol0, cosLat, budget);
    if (last.lines) return last;
    const failed = last.failed;
    const drop = failed >= FIRST_OPTIONAL_TIER ? failed : tiers[tiers.length - 1].tier;
    tiers = tiers.filter((t) => t.tier !== drop);
  }
}

// The tiers at base tolerance tb, each later one as fine as still fits; or
// {failed: tier} naming the first tier that did not fit.
function fitTiers(tiers, tb, tol0, cosLat, budget) {
  const lines = [];
  let records = 0;
  const tols = [];
  for (const [i, {tier, layers}] of tiers.entries()) {
    let got = null;
    const coarsest = Math.min(TIER_COARSEST[tier] * tol0, TIER_RATIO[tier] * tb);
    const last = i === 0 ? tb : Math.max(tb, coarsest) * 1.0001;
    for (let t = tb; t <= last; t *= 1.25) {
      const s = simplifyLayers(layers, t, cosLat);
      if (records + s.records <= budget) {
        got = s;
        tols.push(t);
        break;
      }
    }
    if (!got) return {failed: tier};
    lines.push(...got.lines);
    records += got.records;
  }
  const kinds = new Set(lines.map((l) => l.layer));
  return {lines, tol: tb, tols, records,
          layers: Object.keys(LAYERS).filter((k) => kinds.has(k))};
}

module.exports = {fitLines, simplifyLayers};
