// Turns airport records (OurAirports fields) into lines of the weather-service
// station positions file: columns 1-5 identifier, 8-11 latitude DDMM (north),
// 13-17 longitude DDDMM (west), from column 20 the place name.
'use strict';

const NAME_WIDTH = 24;

// Degrees to whole degrees and whole minutes, minutes truncated.
function degreesMinutes(deg, width) {
  const a = Math.abs(deg);
  let d = Math.floor(a);
  let m = Math.floor((a - d) * 60 + 1e-9);
  if (m >= 60) { d += 1; m = 0; }
  return String(d).padStart(width - 2, '0') + String(m).padStart(2, '0');
}

function ascii(text) {
  return String(text || '')
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .replace(/[^\x20-\x7e]/g, '')
    .replace(/\s+/g, ' ')
    .trim();
}

function placeName(a) {
  const state = String(a.iso_region || '').replace(/^US-/, '');
  const town = ascii(a.municipality) || ascii(a.name);
  return (town + ' ' + state).trim().slice(0, NAME_WIDTH).trimEnd();
}

// US stations with a four-character ICAO identifier, north and west.
function wanted(a) {
  const lat = Number(a.latitude_deg);
  const lon = Number(a.longitude_deg);
  return a.iso_country === 'US' && /^[KP][A-Z0-9]{3}$/.test(a.ident) &&
    Number.isFinite(lat) && Number.isFinite(lon) && lat > 0 && lon < 0;
}

function siteLine(a) {
  const id = a.ident.padEnd(5);
  const lat = degreesMinutes(Number(a.latitude_deg), 4);
  const lon = degreesMinutes(Number(a.longitude_deg), 5);
  return id + '  ' + lat + ' ' + lon + '  ' + placeName(a);
}

function siteLines(airports) {
  return airports.filter(wanted)
    .sort((x, y) => (x.ident < y.ident ? -1 : x.ident > y.ident ? 1 : 0))
    .map(siteLine);
}

module.exports = { degreesMinutes, placeName, wanted, siteLine, siteLines };
