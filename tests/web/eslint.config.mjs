// The project's JavaScript: the page's side of the program, the page builder, the browser
// tests and the page's benchmark. Run by CTest as web_lint.
import js from '@eslint/js';

const readonly = (names) => Object.fromEntries(names.map((n) => [n, 'readonly']));
const browser = readonly(['window', 'document', 'console', 'navigator', 'matchMedia', 'Intl',
                          'setTimeout', 'setInterval', 'clearTimeout', 'clearInterval',
                          'performance', 'requestAnimationFrame', 'MutationObserver',
                          'OffscreenCanvas', 'WebAssembly', 'getComputedStyle', 'location',
                          'history', 'Blob', 'URL', 'DOMParser', 'devicePixelRatio',
                          'visualViewport', 'getSelection', 'createImageBitmap', 'fetch',
                          'KeyboardEvent']);
const node = readonly(['process', 'require', 'console', 'URL', 'setTimeout']);

export default [
    js.configs.recommended,
    {
        rules: {
            'no-var': 'off',
            eqeqeq: 'error',
            'no-implicit-globals': 'off',
            'prefer-const': 'error',
        },
    },
    {
        // Emscripten links these in: the runtime's helpers and the program's exports.
        files: ['web/library.js', 'web/menu.js', 'web/halt.js', 'web/offline.js'],
        languageOptions: {
            sourceType: 'script',
            ecmaVersion: 2020,
            globals: {
                ...browser,
                ...readonly(['mergeInto', 'LibraryManager', 'UTF8ToString', 'stringToUTF8',
                             '_kepler_dom_event', '_kepler_link_edited', 'HEAPF64',
                             '_kepler_menu_chosen', '_kepler_menu_print', 'keplerColour',
                             'keplerMenu', 'keplerNote', 'keplerDialog', 'keplerQr', 'keplerPrint',
                             'qrcode', 'localStorage']),
                Module: 'writable',
            },
        },
    },
    {
        files: ['web/inline-page.js', 'web/write-worker.js'],
        languageOptions: { sourceType: 'commonjs', globals: node },
    },
    {
        // The page's service worker; the build writes its file list in.
        files: ['web/service-worker.js'],
        languageOptions: {
            sourceType: 'script',
            globals: readonly(['self', 'caches', 'fetch', 'URL', 'Promise', 'Request']),
        },
    },
    {
        // Test and benchmark code also holds functions that run inside the page.
        files: ['tests/web/**/*.mjs', 'bench/web/**/*.mjs'],
        languageOptions: { sourceType: 'module', globals: { ...node, ...browser } },
    },
    { ignores: ['**/node_modules/**', 'build/**'] },
];
