// The page as it opens: one file, the window area, the controls' places and the start figure.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { colours, devicePixel, frames, open, pageUrl, pixels, pxPerCm, readout, start, useBrowser } from './browser.mjs';

useBrowser();

// Within this distance a colour counts as drawn: coordinates reach the canvas in single
// precision, so a line meant for a whole pixel row lies a hair beside it.
const tolerance = 8;

function assertColour(actual, expected, where, within = tolerance) {
    assert.ok(actual.every((v, i) => Math.abs(v - expected[i]) <= within),
              `${where} is ${actual}, expected ${expected}`);
}

describe('page', () => {
    test('opens from file:// with its title, no request and nothing on the console', async () => {
        const { page, requests, close } = await open();
        assert.equal(await page.title(), 'Animation zur Keplerschen Gleichung');
        assert.deepEqual(requests, [pageUrl]);
        assert.equal(await frames(page), 3);
        await close();
    });

    test('fills a 775 x 614 viewport exactly, without scroll bars', async () => {
        const { page, close } = await open();
        const box = await page.evaluate(() => {
            const r = document.getElementById('Form1').getBoundingClientRect();
            const d = document.documentElement;
            return { x: r.x, y: r.y, w: r.width, h: r.height,
                     scrollW: d.scrollWidth, scrollH: d.scrollHeight,
                     bg: getComputedStyle(document.getElementById('Form1')).backgroundColor };
        });
        assert.deepEqual(box, { x: 0, y: 0, w: 775, h: 614, scrollW: 775, scrollH: 614,
                                bg: 'rgb(64, 0, 0)' });
        await close();
    });

    test('stands centred in a larger viewport, grown to fill its width', async () => {
        const { page, close } = await open({ width: 1001, height: 800 });
        const r = await page.locator('#Form1').boundingBox();
        const scale = 1001 / 775;
        assert.ok(Math.abs(r.width - 1001) < 0.01 && Math.abs(r.height - 614 * scale) < 0.01,
                  JSON.stringify(r));
        assert.ok(r.x >= 0 && r.x < 1 && Math.abs(r.y - (800 - 614 * scale) / 2) < 1,
                  JSON.stringify(r));
        await close();
    });

    // Places in pixels are the design's twips over 15; fonts its points at 96/72 pixels.
    const places = [
        { id: 'P', box: [3, 2, 579, 494] },
        { id: 'HScroll1', box: [154, 525, 565, 16], font: '13px' },
        { id: 'HScroll2', box: [154, 545, 565, 16], font: '13px' },
        { id: 'HScroll3', box: [407, 579, 175, 17], font: '13px' },
        { id: 'Check1-box', box: [157, 578, 101, 19], font: '13px' },
        { id: 'cP-box', box: [611, 329, 59, 19], font: '11px' },
        { id: 'cPrj-box', box: [625, 482, 90, 19], font: '11px' },
        { id: 'Label9', box: [582, 142, 177, 93], font: '12px' },
        { id: 'Label10', box: [582, 236, 93, 41], font: '12px' },
    ];
    test('lays the controls out from the design table', async () => {
        const { page, close } = await open();
        for (const { id, box, font } of places) {
            const seen = await page.evaluate((i) => {
                const el = document.getElementById(i);
                const r = el.getBoundingClientRect();
                return { box: [r.x, r.y, r.width, r.height], font: getComputedStyle(el).fontSize };
            }, id);
            assert.deepEqual(seen.box, box, `${id} place`);
            if (font)
                assert.equal(seen.font, font, `${id} font`);
        }
        // Auto-sized labels keep their corner and take their text's size.
        const e = await page.locator('#Label1').boundingBox();
        assert.deepEqual([e.x, e.y], [155, 502]);
        assert.ok(e.width > 30 && e.width < 80, `e label width ${e.width}`);
        await close();
    });

    const locales = [
        { locale: 'de-DE', e: 'e = 0,6', lines: ['M = 36,0°', 'E = 67,8°', 'v = 106,7°'] },
        { locale: 'en-US', e: 'e = 0.6', lines: ['M = 36.0°', 'E = 67.8°', 'v = 106.7°'] },
    ];
    for (const { locale, e, lines } of locales) {
        test(`shows numbers as the browser's language ${locale} writes them`, async () => {
            const { page, close } = await open({ locale });
            assert.equal(await page.locator('#Label1').innerText(), e);
            assert.deepEqual(await readout(page), lines);
            await close();
        });
    }
});

describe('start figure', () => {
    for (const ratio of [1, 2]) {
        test(`is drawn crisp at device pixel ratio ${ratio}`, async () => {
            const { page, close } = await open({ ratio });
            const size = await page.evaluate(() => {
                const c = document.getElementById('P');
                const r = c.getBoundingClientRect();
                return [c.width, c.height, r.x, r.y, r.width, r.height];
            });
            assert.deepEqual(size, [579 * ratio, 494 * ratio, 3, 2, 579, 494]);
            // The filled discs at their centres, the empty corner.
            const points = [
                ['sun', [11.2272, 6.6410], colours.sun],
                ['planet', [9.8957, 2.2128], colours.planet],
                ['virtual planet 1', [12.4765, 3.1279], colours.planet1],
                ['virtual planet 2', [9.8957, 1.1057], colours.planet2],
                ['corner', [0.3, 0.3], colours.background],
            ];
            const discs = await pixels(page, points.map(([, cm]) => devicePixel(cm, ratio)));
            points.forEach(([name, , colour], i) => assertColour(discs[i], colour, name));
            // The baseline of the angles M and E, one CSS pixel wide on the row of the orbit's
            // centre, covers that row's device pixels and nothing above or below.
            const row = Math.round(start.my * pxPerCm);
            for (const x of [360, 375, 390, 405]) {
                const column = [];
                for (let y = row * ratio - 1; y <= (row + 1) * ratio; ++y)
                    column.push([x * ratio, y]);
                const seen = await pixels(page, column);
                const expected = column.map((_, i) => (i === 0 || i === column.length - 1
                    ? colours.background : colours.planet1));
                seen.forEach((c, i) => assertColour(c, expected[i], `column ${x}, row ${column[i][1]}`));
            }
            await close();
        });
    }

    test('is drawn again at once when the device pixel ratio changes', async () => {
        const { page, context, close } = await open();
        const before = await frames(page);
        // Chromium's emulation re-evaluates media queries only when the size changes as well.
        const cdp = await context.newCDPSession(page);
        await cdp.send('Emulation.setDeviceMetricsOverride',
                       { width: 776, height: 614, deviceScaleFactor: 2, mobile: false });
        await page.waitForFunction((n) => Number(document.getElementById('P').dataset.frames) > n,
                                   before, { timeout: 10000 });
        assert.equal(await page.evaluate(() => document.getElementById('P').width), 1158);
        const [sun] = await pixels(page, [devicePixel([11.2272, 6.6410], 2)]);
        assertColour(sun, colours.sun, 'sun');
        await close();
    });
});
