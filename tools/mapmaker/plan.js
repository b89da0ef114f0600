'use strict';
// The map set: one entry per map file, from the world map down to the
// detailed maps. lat is north-positive, lon WEST-positive (as in the map list),
// range in sixtieths of a degree of latitude (the map-list unit).
//
// A view of range R centred within (range - R) of an entry's centre selects
// that entry, so each level's ranges and spacing decide which zooms it serves.
// Levels: world 20000, continents 2800-3600, regions 800 (tiles spaced about
// one range apart, so they serve R up to about 400 anywhere between them),
// city regions 180 and city maps 45, and a chain around the demo station
// (1000, 400, 200, 100, 50, 28).

const fs = require('fs');
const path = require('path');
const {readAreas} = require('./areas');

// Layers by level: the world map, the continents, everything nearer.
const LAYERS_WORLD = ['coast', 'lakeshore', 'country'];
const LAYERS_CONTINENT = ['coast', 'lakeshore', 'country', 'state', 'admin1'];
const LAYERS_NEAR = ['coast', 'lakeshore', 'country', 'state', 'admin1', 'river', 'lake'];
const LAYERS_FINE = [...LAYERS_NEAR, 'county'];

// Which resolution of the world data a map draws from.
const maps = [
  {name: 'WORLD.MAP', lat: 0, lon: 0, range: 20000, res: '110m', layers: LAYERS_WORLD,
   box: {s: -85, n: 85, w: -180, e: 180}, what: 'World'},

  {name: 'NAMERIC.MAP', lat: 42, lon: 96, range: 3600, res: '50m', layers: LAYERS_CONTINENT,
   box: {s: 5, n: 84, w: -175, e: -48}, what: 'North America'},
  {name: 'EUROPE.MAP', lat: 52, lon: -12, range: 2800, res: '50m', layers: LAYERS_CONTINENT,
   box: {s: 24, n: 78, w: -35, e: 62}, what: 'Europe'},

  // The demo station's area, widest first.
  {name: 'MIDATL.MAP', lat: 39.0, lon: 77.0, range: 1000, res: '10m', layers: LAYERS_NEAR,
   what: 'Mid-Atlantic and Northeast US'},

  // Regions of North America.
  {name: 'USNE.MAP', lat: 44, lon: 71, range: 800, res: '10m', layers: LAYERS_NEAR,
   what: 'New England and Quebec'},
  {name: 'USGL.MAP', lat: 44, lon: 87, range: 800, res: '10m', layers: LAYERS_NEAR,
   what: 'Great Lakes'},
  {name: 'USNP.MAP', lat: 44, lon: 103, range: 800, res: '10m', layers: LAYERS_NEAR,
   what: 'Northern Plains and Rockies'},
  {name: 'USNW.MAP', lat: 44, lon: 119, range: 800, res: '10m', layers: LAYERS_NEAR,
   what: 'Pacific Northwest'},
  {name: 'USSE.MAP', lat: 32, lon: 80, range: 800, res: '10m', layers: LAYERS_NEAR,
   what: 'Southeast US'},
  {name: 'USSC.MAP', lat: 32, lon: 95, range: 800, res: '10m', layers: LAYERS_NEAR,
   what: 'South Central US'},
  {name: 'USSW.MAP', lat: 32, lon: 110, range: 800, res: '10m', layers: LAYERS_NEAR,
   what: 'Southwest US'},

  // Regions of Europe.
  {name: 'EUBRIT.MAP', lat: 54, lon: 2, range: 800, res: '10m', layers: LAYERS_NEAR,
   what: 'British Isles and North Sea'},
  {name: 'EUCENT.MAP', lat: 54, lon: -14, range: 800, res: '10m', layers: LAYERS_NEAR,
   what: 'Central Europe'},
  {name: 'EUEAST.MAP', lat: 54, lon: -30, range: 800, res: '10m', layers: LAYERS_NEAR,
   what: 'Eastern Europe'},
  {name: 'EUIBER.MAP', lat: 42, lon: 4, range: 800, res: '10m', layers: LAYERS_NEAR,
   what: 'Iberia and France'},
  {name: 'EUITAL.MAP', lat: 42, lon: -12, range: 800, res: '10m', layers: LAYERS_NEAR,
   what: 'Italy and the Alps'},
  {name: 'EUBALK.MAP', lat: 42, lon: -26, range: 800, res: '10m', layers: LAYERS_NEAR,
   what: 'Balkans and Greece'},
  {name: 'EUSCAN.MAP', lat: 63, lon: -15, range: 800, res: '10m', layers: LAYERS_NEAR,
   what: 'Scandinavia'},

  {name: 'CHESAPK.MAP', lat: 39.0, lon: 77.0, range: 400, res: '10m', layers: LAYERS_FINE,
   what: 'Chesapeake and Delaware Valley'},
];

// Areas with maps of their own (areas.txt): a region of range 180 and a city
// map of range 45 for each, a little smaller than the demo area's maps of 200
// and 50 so that near an area its own map comes later in the list than the
// demo area's and is chosen.
const AREAS_FILE = path.join(__dirname, 'areas.txt');
const cities = readAreas(fs.readFileSync(AREAS_FILE, 'utf8'), AREAS_FILE);
for (const {code, lat, lon, what, needs} of cities) {
  maps.push({name: code + 'R.MAP', lat, lon, range: 180, res: '10m', layers: LAYERS_FINE,
             what: what + ' region', needs});
}
maps.push({name: 'DCREGION.MAP', lat: 39.0, lon: 77.0, range: 200, res: '10m',
           layers: LAYERS_FINE, what: 'Washington-Baltimore region'});
maps.push({name: 'DCAREA.MAP', lat: 39.0, lon: 77.0, range: 100, res: '10m',
           layers: LAYERS_FINE, what: 'Washington-Baltimore area'});
for (const {code, lat, lon, what, needs} of cities) {
  maps.push({name: code + 'C.MAP', lat, lon, range: 45, res: '10m', layers: LAYERS_FINE, what,
             needs});
}
maps.push({name: 'DCMETRO.MAP', lat: 39.0, lon: 77.0, range: 50, res: '10m',
           layers: LAYERS_FINE, what: 'Washington metro'});
maps.push({name: 'DCCORE.MAP', lat: 39.0, lon: 77.0, range: 28, res: '10m',
           layers: LAYERS_FINE, what: 'Washington with Montgomery and Fairfax'});

// Most detailed last: the map list is read in order and the last fit wins.
maps.sort((a, b) => b.range - a.range);

// Points whose every zoom the validator checks: [name, lat N, lon W-positive].
const checkPoints = [
  ['demo', 39.0, 77.0],
  ['Washington', 38.9, 77.04],
  ['Baltimore', 39.29, 76.61],
  ...cities.map(({lat, lon, what}) => [what, lat, lon]),
];

const defaultView = {lat: 39.0, lon: 77.0, range: 64};

module.exports = {maps, checkPoints, defaultView};
