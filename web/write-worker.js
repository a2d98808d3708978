// Writes the service worker for the page's files: their names, and a fingerprint of their
// contents as the cache's version.
// Usage: node write-worker.js <template.js> <worker.js> <file>...
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const [templatePath, outPath, ...files] = process.argv.slice(2);
const hash = crypto.createHash('sha256');
for (const file of files)
    hash.update(path.basename(file)).update('\0').update(fs.readFileSync(file));
const names = files.map((f) => JSON.stringify(path.basename(f))).join(', ');
const worker = fs.readFileSync(templatePath, 'utf8')
    .replace('@KEPLER_VERSION@', () => hash.digest('hex').slice(0, 16))
    .replace('/* @KEPLER_FILES@ */', () => names);
fs.writeFileSync(outPath, worker);
