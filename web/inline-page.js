// Builds the one-file page: the template with the program's JavaScript (minified with terser,
// which Emscripten leaves with its long local names) and its WebAssembly (base64) written in,
// so that it opens from file:// and requests nothing, and each @NAME@ of the build's NAME=value
// pairs replaced by its value.
// Usage: node inline-page.js <template.html> <program.js> <program.wasm> <page.html> [NAME=value]...
'use strict';
const fs = require('fs');

const [templatePath, jsPath, wasmPath, outPath, ...pairs] = process.argv.slice(2);
let template = fs.readFileSync(templatePath, 'utf8');
for (const pair of pairs) {
    const at = pair.indexOf('=');
    const mark = `@${pair.slice(0, at)}@`;
    if (at <= 0 || !template.includes(mark)) {
        console.error(`${templatePath} does not hold ${mark} for ${pair}`);
        process.exit(1);
    }
    template = template.split(mark).join(pair.slice(at + 1));
}
const wasm = fs.readFileSync(wasmPath).toString('base64');
for (const mark of ['@KEPLER_WASM@', '@KEPLER_JS@']) {
    if (template.split(mark).length !== 2) {
        console.error(`${templatePath} must hold ${mark} exactly once`);
        process.exit(1);
    }
}

// Top-level names stay: the WebAssembly's imports and the page's own scripts refer to them.
require('terser').minify(fs.readFileSync(jsPath, 'utf8'), { ecma: 2020 }).then(({ code: js }) => {
    if (/<\/script/i.test(js)) {
        console.error(`${jsPath} contains "</script", which would end the inline script early`);
        process.exit(1);
    }
    // Functions as replacements: the inserted text may hold "$" patterns.
    const page = template.replace('@KEPLER_WASM@', () => wasm).replace('@KEPLER_JS@', () => js);
    fs.writeFileSync(outPath, page);
}, (error) => {
    console.error(`${jsPath}: ${error.message}`);
    process.exit(1);
});
