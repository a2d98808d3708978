// The page in the system's headless Chromium, opened from file:// as a user would open it.
// KEPLER_PAGE names the built page; CHROMIUM may name another browser binary.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { existsSync } from 'node:fs';
import { chromium } from 'playwright-core';

const pagePath = process.env.KEPLER_PAGE;
assert.ok(pagePath && existsSync(pagePath), `KEPLER_PAGE must name the built page (${pagePath})`);
const pageUrl = pathToFileURL(pagePath).href;

const background = [64, 0, 0];
const white = [255, 255, 255];
const green = [0, 255, 0];
const yellow = [255, 255, 0];
const pink = [255, 128, 128];
// The test figure around this pixel: a filled disc, a circle of radius 150, an arc of radius 76
// from the right to the top; and a one-pixel line along a row.
const centre = { x: 290, y: 246 };
const lineRow = { y: 40, from: 30, to: 550 };
// Coordinates reach the surface in single-precision centimetres, so a line meant for a whole
// pixel row lies a hair beside it and the rasteriser's coverage wobbles by a few levels.
const tolerance = 8;
// Anti-aliased curves cover a pixel of their path only in part; still far from the background.
const curveTolerance = 80;

let browser;
before(async () => {
    browser = await chromium.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
               '--disable-background-networking', '--disable-component-update', '--disable-sync'],
        timeout: 60000,
    });
});
after(async () => {
    await browser?.close();
});

// Opens the page in a fresh context and waits for its first complete frame. Records what the
// page says on the console, its uncaught errors and every request it makes.
async function open({ width = 775, height = 614, ratio = 1 } = {}) {
    const context = await browser.newContext({
        viewport: { width, height }, deviceScaleFactor: ratio,
    });
    const page = await context.newPage();
    const problems = [];
    const requests = [];
    page.on('console', (m) => {
        if (m.type() === 'error' || m.type() === 'warning')
            problems.push(`console ${m.type()}: ${m.text()}`);
    });
    page.on('pageerror', (e) => problems.push(`uncaught: ${e.message}`));
    page.on('request', (r) => requests.push(r.url()));
    await page.goto(pageUrl);
    await page.waitForFunction(() => Number(document.getElementById('P').dataset.frames) >= 1,
                               null, { timeout: 10000 });
    return { page, context, problems, requests };
}

// RGB of the canvas's backing-store pixel (device pixels).
function pixel(page, x, y) {
    return page.evaluate(([px, py]) => {
        const d = document.getElementById('P').getContext('2d').getImageData(px, py, 1, 1).data;
        return [d[0], d[1], d[2]];
    }, [x, y]);
}

async function assertPixel(page, x, y, expected, within = tolerance) {
    const actual = await pixel(page, x, y);
    assert.ok(actual.every((v, i) => Math.abs(v - expected[i]) <= within),
              `pixel ${x},${y} is ${actual}, expected ${expected}`);
}

describe('page', () => {
    test('opens from file:// with its title, no request and nothing on the console', async () => {
        const { page, context, problems, requests } = await open();
        assert.equal(await page.title(), 'Animation zur Keplerschen Gleichung');
        assert.deepEqual(requests, [pageUrl]);
        assert.deepEqual(problems, []);
        await context.close();
    });

    test('fills a 775 x 614 viewport exactly, without scroll bars', async () => {
        const { page, context } = await open();
        const box = await page.evaluate(() => {
            const r = document.getElementById('Form1').getBoundingClientRect();
            const d = document.documentElement;
            return { x: r.x, y: r.y, w: r.width, h: r.height,
                     scrollW: d.scrollWidth, scrollH: d.scrollHeight,
                     bg: getComputedStyle(document.getElementById('Form1')).backgroundColor };
        });
        assert.deepEqual(box, { x: 0, y: 0, w: 775, h: 614, scrollW: 775, scrollH: 614,
                                bg: 'rgb(64, 0, 0)' });
        await context.close();
    });

    test('stands centred in a larger viewport', async () => {
        const { page, context } = await open({ width: 1001, height: 800 });
        const r = await page.locator('#Form1').boundingBox();
        assert.deepEqual(r, { x: 113, y: 93, width: 775, height: 614 });
        await context.close();
    });
});

describe('canvas surface', () => {
    for (const ratio of [1, 2]) {
        test(`draws crisp at device pixel ratio ${ratio}`, async () => {
            const { page, context } = await open({ ratio });
            const size = await page.evaluate(() => {
                const c = document.getElementById('P');
                const r = c.getBoundingClientRect();
                return [c.width, c.height, r.x, r.y, r.width, r.height];
            });
            assert.deepEqual(size, [579 * ratio, 494 * ratio, 3, 2, 579, 494]);
            await assertPixel(page, 570 * ratio, 480 * ratio, background);
            await assertPixel(page, centre.x * ratio, centre.y * ratio, green);
            await assertPixel(page, centre.x * ratio, (centre.y - 150) * ratio, yellow,
                              curveTolerance);
            // The arc runs counterclockwise on the screen: through the top, not the bottom.
            await assertPixel(page, centre.x * ratio, (centre.y - 76) * ratio, pink,
                              curveTolerance);
            await assertPixel(page, (centre.x + 76) * ratio, centre.y * ratio, pink,
                              curveTolerance);
            await assertPixel(page, centre.x * ratio, (centre.y + 76) * ratio, background);
            await assertPixel(page, (centre.x - 76) * ratio, centre.y * ratio, background);
            // A one-pixel line at a whole pixel covers its row of device pixels, and only it.
            for (const x of [lineRow.from, 200, 400, lineRow.to]) {
                for (let dy = 0; dy < ratio; ++dy)
                    await assertPixel(page, x * ratio, lineRow.y * ratio + dy, white);
                await assertPixel(page, x * ratio, lineRow.y * ratio - 1, background);
                await assertPixel(page, x * ratio, (lineRow.y + 1) * ratio, background);
            }
            await context.close();
        });
    }

    test('draws the figure again at once when the device pixel ratio changes', async () => {
        const { page, context, problems } = await open();
        const frames = Number(await page.locator('#P').getAttribute('data-frames'));
        // Chromium's emulation re-evaluates media queries only when the size changes as well.
        const cdp = await context.newCDPSession(page);
        await cdp.send('Emulation.setDeviceMetricsOverride',
                       { width: 776, height: 614, deviceScaleFactor: 2, mobile: false });
        await page.waitForFunction((n) => Number(document.getElementById('P').dataset.frames) > n,
                                   frames, { timeout: 10000 });
        assert.equal(await page.evaluate(() => document.getElementById('P').width), 1158);
        await assertPixel(page, centre.x * 2, centre.y * 2, green);
        assert.deepEqual(problems, []);
        await context.close();
    });
});
