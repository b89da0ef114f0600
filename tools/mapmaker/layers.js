'use strict';
// The kinds of line a map can hold: line type (palette colour), the text of
// their line headers, and their tier when a map has to fit its record
// budget (tier 0 is kept whole; higher tiers are simplified more, and left
// out when even that does not fit).

const LAYERS = {
  coast: {type: 11, text: 'Coast', tier: 0},
  lakeshore: {type: 11, text: 'Lake shore', tier: 0},
  country: {type: 14, text: 'Border', tier: 0},
  state: {type: 6, text: 'State line', tier: 1},
  admin1: {type: 6, text: 'Province line', tier: 2},
  river: {type: 3, text: 'River', tier: 3},
  lake: {type: 3, text: 'Lake', tier: 3},
  county: {type: 8, text: 'County line', tier: 4},
};

// How much coarser than the map's own tolerance each tier may be drawn (tier
// 0 as coarse as it takes, within BASE_LIMIT below).
const TIER_COARSEST = [Infinity, 20, 80, 16, 12];
// ... and at most this much coarser than tier 0 on the same map, so that the
// budget is shared rather than spent on the coasts first.
const TIER_RATIO = [1, 2, 4, 4, Infinity];

// Tiers from this one on are left out when they do not fit; the others are
// always kept.
const FIRST_OPTIONAL_TIER = 3;
// How coarse tier 0 may become to make room for an optional tier (rivers and
// lakes are worth more of the coasts' detail than county lines).
const BASE_LIMIT = [0, 0, 0, 12, 5];

// The layer a line header text stands for, or null.
function layerOfHeader(text) {
  for (const [name, l] of Object.entries(LAYERS)) if (l.text === text) return name;
  return null;
}

module.exports = {LAYERS, TIER_COARSEST, TIER_RATIO, FIRST_OPTIONAL_TIER, BASE_LIMIT, layerOfHeader};
