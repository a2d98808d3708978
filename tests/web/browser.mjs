// What the browser tests share: the system's headless Chromium, the page opened from file://
// or from a static server on localhost, its canvas pixels, touches, the start figure's geometry
// and Chromium's accessibility tree.
// KEPLER_PAGE names the built page. A test file calls useBrowser() once before its tests.
import { after, afterEach, before } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { dirname, extname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { copyFileSync, existsSync, readFileSync } from 'node:fs';
import { launchChromium } from './chromium.mjs';

const pagePath = process.env.KEPLER_PAGE;
assert.ok(pagePath && existsSync(pagePath), `KEPLER_PAGE must name the built page (${pagePath})`);
export const pageUrl = pathToFileURL(pagePath).href;

let browser;
// Pages a test opened and has not closed yet.
const stillOpen = new Set();

// One browser for the file's tests. After each test, whether it passed or failed on the way, a
// page it left open is closed and what the page reported is still checked.
export function useBrowser() {
    before(async () => {
        browser = await launchChromium();
    });
    afterEach(async () => {
        const left = [...stillOpen];
        stillOpen.clear();
        for (const close of left)
            await close();
    });
    after(async () => {
        await browser?.close();
    });
}

// Opens the page in a fresh context and waits for the start figure. With `clock` the page's
// timers run only when the test advances them; `hash` is the address's fragment ("#…"), `touch`
// opens it as a phone or tablet does (a touch screen, the page's viewport tag obeyed), `url` is
// another address than the page's file, `init` runs in the page before its own script. Records
// what the page says on the console (`messages`), its uncaught errors and every request it makes;
// `close` fails the test if there were problems.
export async function open({ width = 775, height = 614, ratio = 1, locale = 'de-DE',
                             clock = false, hash = '', touch = false, url = pageUrl, init } = {}) {
    const context = await browser.newContext({
        viewport: { width, height }, deviceScaleFactor: ratio, locale, hasTouch: touch,
        isMobile: touch,
    });
    const page = await context.newPage();
    const problems = [];
    const requests = [];
    const messages = [];
    page.on('console', (m) => {
        messages.push({ type: m.type(), text: m.text() });
        if (m.type() === 'error' || m.type() === 'warning')
            problems.push(`console ${m.type()}: ${m.text()}`);
    });
    page.on('pageerror', (e) => problems.push(`uncaught: ${e.message}`));
    page.on('request', (r) => requests.push(r.url()));
    if (clock)
        await page.clock.install();
    if (init)
        await page.addInitScript(init);
    await page.goto(url + hash);
    await figureDrawn(page);
    // From here the page's time stands still but for what the test lets pass.
    if (clock)
        await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
    const close = async () => {
        stillOpen.delete(close);
        await context.close();
        assert.deepEqual(problems, []);
    };
    stillOpen.add(close);
    return { page, context, problems, requests, messages, close };
}

// Waits until the page has drawn its figure a few times.
export function figureDrawn(page) {
    return page.waitForFunction(() => Number(document.getElementById('P').dataset.frames) >= 3,
                                null, { timeout: 10000 });
}

export function frames(page) {
    return page.evaluate(() => Number(document.getElementById('P').dataset.frames));
}

export function value(page, bar) {
    return page.evaluate((id) => Number(document.getElementById(id).ariaValueNow), bar);
}

// The readout as it is shown, one string per line.
export function readout(page) {
    return page.evaluate(() =>
        document.querySelector('#Label10 > span[aria-hidden]').innerText.split('\n'));
}

export function checked(page, box) {
    return page.evaluate((id) => document.getElementById(id).checked, box);
}

// Touches through Chromium's input layer, as a touch screen delivers them.
export async function touch(context, page) {
    const cdp = await context.newCDPSession(page);
    const send = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    return {
        start: (x, y) => send('touchStart', [{ x, y }]),
        move: (x, y) => send('touchMove', [{ x, y }]),
        end: () => send('touchEnd', []),
    };
}

// ---- Served over HTTP ----

// The files the README says to copy to a web server: the app, whole.
export const appFiles = ['index.html', 'manifest.webmanifest', 'service-worker.js', 'icon-192.png',
                         'icon-512.png'];
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
                '.webmanifest': 'application/manifest+json', '.png': 'image/png' };

// Copies the built app's files into a folder.
export function copyApp(folder) {
    for (const name of appFiles)
        copyFileSync(join(dirname(pagePath), name), join(folder, name));
}

// A plain static web server on localhost. `site` maps a first path segment ('' for the root)
// to `{ folder, modified }`, looked up at each request, so a test may put another build
// in its place; an address ending in the segment's slash is its index.html, and only the app's
// files are served. With `modified` (a Date) the files say that date and are answered 304 to a
// browser that has them from then on; without, no dates and no caching headers at all.
export async function serveStatic(site) {
    const server = createServer((request, response) => {
        const path = new URL(request.url, 'http://x').pathname;
        const segment = Object.keys(site).sort((a, b) => b.length - a.length)
            .find((s) => path.startsWith(s ? `/${s}/` : '/'));
        const name = segment === undefined ? '' :
            path.slice(segment ? segment.length + 2 : 1) || 'index.html';
        if (!appFiles.includes(name)) {
            response.writeHead(404).end();
            return;
        }
        const { folder, modified } = site[segment];
        const headers = { 'content-type': types[extname(name)] };
        if (modified) {
            const since = Date.parse(request.headers['if-modified-since'] ?? '');
            if (Math.floor(modified / 1000) <= Math.floor(since / 1000)) {
                response.writeHead(304).end();
                return;
            }
            headers['last-modified'] = modified.toUTCString();
        }
        response.writeHead(200, headers);
        response.end(readFileSync(join(folder, name)));
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const origin = `http://127.0.0.1:${server.address().port}`;
    return { origin, close: () => server.close() };
}

// Waits until a service worker controls the page and has its files.
export function offlineReady(page) {
    return page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
            await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r));
        return true;
    });
}

// ---- The canvas ----

export const pxPerCm = 96 / 2.54;
export const hex = (rgb) => [rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff];
// The figure's colours.
export const colours = {
    background: hex(0x400000), projection: hex(0x503214),
    circle: hex(0x646464), ellipse: hex(0xc8b496), planet1: hex(0x646464),
    planet2: hex(0x4b9696), planet: hex(0xfadcc8), sun: hex(0xfa9632), ny: hex(0x7d6e64),
};

// RGB of the canvas's backing-store pixels at these device-pixel points, read in one go; the
// figure's canvas unless another is named.
export function pixels(page, points, canvas = 'P') {
    return page.evaluate(([pts, id]) => {
        // Read through a copy, so that repeated reads leave the page's own canvas alone.
        const c = document.getElementById(id);
        const copy = new OffscreenCanvas(c.width, c.height).getContext('2d', { willReadFrequently: true });
        copy.drawImage(c, 0, 0);
        const d = copy.getImageData(0, 0, c.width, c.height).data;
        return pts.map(([x, y]) => Array.from(d.slice(4 * (y * c.width + x), 4 * (y * c.width + x) + 3)));
    }, [points, canvas]);
}

// Whether `pixel` is `colour` over the background, covering at least part of the pixel: thin
// curves are anti-aliased, so a pixel holds a blend of the two.
export function shows(pixel, colour) {
    const bg = colours.background;
    const d = pixel.map((v, i) => v - bg[i]);
    const v = colour.map((c, i) => c - bg[i]);
    const coverage = (d[0] * v[0] + d[1] * v[1] + d[2] * v[2]) /
                     (v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    let residual = 0;
    for (let i = 0; i < 3; ++i)
        residual += Math.abs(d[i] - coverage * v[i]);
    return coverage > 0.3 && residual < 20;
}

// The start figure's elements that show: all but the projection, which starts switched off.
export const allShown = ['planet', 'planet1', 'planet2', 'circle', 'ellipse', 'M arc', 'E arc',
                         'ny arc'];

// The start figure, e = 0.6 at time 1000, worked out independently of the program: the e
// label's top edge (7530 twips) sizes the orbit.
export const start = (() => {
    const T = Math.fround(7530 * 2.54 / 1440);
    const e = 0.6, a = T * 0.45, my = T * 0.5, mx = my + 1, b = a * Math.sqrt(1 - e * e);
    const M = 2 * Math.PI * 0.1;
    let E = M;
    for (let i = 0; i < 50; ++i)
        E -= (E - e * Math.sin(E) - M) / (1 - e * Math.cos(E));
    const ny = Math.acos((Math.cos(E) - e) / (1 - e * Math.cos(E)));
    return { e, a, b, mx, my, M, E, ny, xS: mx + e * a };
})();

const polar = (cx, cy, r, t) => [cx + r * Math.cos(t), cy - r * Math.sin(t)];

// Where each element of the start figure can be seen alone, in centimetres, its colour, and
// how many pixels around the point are looked at.
export function startProbes() {
    const { a, b, mx, my, M, E, ny, xS } = start;
    const inward = 2 / pxPerCm; // inside the virtual planets' discs, two pixels off the circle
    const xP = mx + a * Math.cos(E), yP = my - b * Math.sin(E);
    return [
        { element: 'planet', cm: [xP, yP], colour: colours.planet, spread: 0 },
        { element: 'planet1', cm: polar(mx, my, a - inward, M), colour: colours.planet1, spread: 0 },
        { element: 'planet2', cm: polar(mx, my, a - inward, E), colour: colours.planet2, spread: 0 },
        { element: 'circle', cm: polar(mx, my, a, 4.71238898), colour: colours.circle, spread: 1 },
        { element: 'ellipse', cm: [mx, my + b], colour: colours.ellipse, spread: 1 },
        { element: 'M arc', cm: polar(mx, my, 0.9, M / 2), colour: colours.planet1, spread: 1 },
        { element: 'E arc', cm: polar(mx, my, 1.5, E / 2), colour: colours.planet2, spread: 1 },
        { element: 'ny arc', cm: polar(xS, my, 1.0, ny / 2), colour: colours.ny, spread: 1 },
        { element: 'projection', cm: [xP, (my + yP) / 2], colour: colours.projection, spread: 1 },
    ];
}

// The device pixel that holds a point of the figure: the surface puts a point x cm at the
// centre of the CSS pixel x * 96 / 2.54 falls in.
export function devicePixel([x, y], ratio = 1) {
    return [Math.floor(ratio * (x * pxPerCm + 0.5)), Math.floor(ratio * (y * pxPerCm + 0.5))];
}

// The elements of the start figure whose colour shows within their probe's spread.
export async function visibleElements(page, ratio = 1) {
    const probes = startProbes();
    const points = probes.map((p) => {
        const [cx, cy] = devicePixel(p.cm, ratio);
        const around = [];
        for (let dy = -p.spread; dy <= p.spread; ++dy) {
            for (let dx = -p.spread; dx <= p.spread; ++dx)
                around.push([cx + dx, cy + dy]);
        }
        return around;
    });
    const seen = await pixels(page, points.flat());
    let next = 0;
    return probes.filter((p, i) => points[i].map(() => seen[next++])
        .some((pixel) => shows(pixel, p.colour))).map((p) => p.element);
}

// ---- Chromium's accessibility tree ----

// The page's accessibility tree as Chromium builds it for assistive tools.
export async function accessibilityTree(context, page) {
    const cdp = await context.newCDPSession(page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    await cdp.detach();
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const property = (n, name) => n.properties?.find((p) => p.name === name)?.value.value;
    // The text of a node's visible descendants.
    const text = (n) => (n.childIds ?? []).map((id) => byId.get(id)).filter(Boolean)
        .map((c) => (c.role?.value === 'StaticText' ? c.name.value : text(c))).join('');
    const live = nodes.filter((n) => !n.ignored && property(n, 'live'));
    return {
        node(role, name) {
            const found = nodes.filter((n) => !n.ignored && n.role?.value === role &&
                                              n.name?.value === name);
            assert.equal(found.length, 1, `one ${role} named "${name}" in the tree`);
            return found[0];
        },
        property,
        // The one live region and what it says.
        liveRegion() {
            assert.equal(live.length, 1, 'one live region');
            return { politeness: property(live[0], 'live'), text: text(live[0]) };
        },
        staticTexts: () => nodes.filter((n) => !n.ignored && n.role?.value === 'StaticText')
            .map((n) => n.name.value),
    };
}
