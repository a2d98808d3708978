// The diagram's panel: opened from the menu and by a link, its curves and moving points in the
// canvas's pixels, laid out beside the window or in the compact column at every kind of screen,
// described for assistive tools, and closed at the default start and for bad values.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { checked, hex, open, pixels, pxPerCm, readout, useBrowser, value } from './browser.mjs';

useBrowser();

const boxes = ['Check1', 'cKB', 'cP1', 'cP2', 'cWM', 'cWE', 'cWny', 'cP', 'cPrj'];
// The curves' colours: those of E's and ν's marks in the figure.
const curveE = hex(0x4b9696);
const curveNy = hex(0x7d6e64);

// The diagram in pixels of the design: a square 494 px on a side, its axes 1.5 cm from the left,
// 0.7 from the right, 0.9 from the top and 1.3 from the bottom, both 0° to 360°.
const side = 494;
const plot = {
    left: 1.5 * pxPerCm, bottom: side - 1.3 * pxPerCm,
    width: side - 2.2 * pxPerCm, height: side - 2.2 * pxPerCm,
};
const at = (M, angle) => [plot.left + M / (2 * Math.PI) * plot.width,
                          plot.bottom - angle / (2 * Math.PI) * plot.height];

// E and ν for M at e, solved independently of the program.
function angles(e, M) {
    let E = M;
    for (let i = 0; i < 60; ++i)
        E -= (E - e * Math.sin(E) - M) / (1 - e * Math.cos(E));
    const c = (Math.cos(E) - e) / (1 - e * Math.cos(E));
    const ny = E <= Math.PI ? Math.acos(c) : 2 * Math.PI - Math.acos(c);
    return { E, ny };
}

// A device pixel a few pixels off the curve through the point of the moment, on the side away
// from the other curve: inside the point's disc, clear of the thin curve itself.
function besidePoint(e, M, which, k) {
    const y = (m) => angles(e, m)[which];
    const [x0, y0] = at(M, y(M));
    const dM = 1e-4;
    const [x1, y1] = at(M + dM, y(M + dM));
    const dx = x1 - x0, dy = y1 - y0;
    const n = Math.hypot(dx, dy);
    // E runs below ν: off E downwards, off ν upwards.
    const sign = which === 'E' ? 1 : -1;
    const off = 2.2;
    const px = x0 - sign * dy / n * off, py = y0 + sign * dx / n * off;
    return [Math.floor(px * k), Math.floor(py * k)];
}

function closeTo(pixel, colour, tolerance = 24) {
    return pixel.every((v, i) => Math.abs(v - colour[i]) <= tolerance);
}

// How many of the canvas's pixels show each colour, and the canvas's state.
function panel(page) {
    return page.evaluate(([e, n]) => {
        const c = document.getElementById('diagram');
        const r = c.getBoundingClientRect();
        const shown = c.getClientRects().length > 0;
        const counts = [0, 0];
        if (shown) {
            const copy = new OffscreenCanvas(c.width, c.height).getContext('2d');
            copy.drawImage(c, 0, 0);
            const d = copy.getImageData(0, 0, c.width, c.height).data;
            const near = (i, col) => Math.abs(d[i] - col[0]) + Math.abs(d[i + 1] - col[1]) +
                                     Math.abs(d[i + 2] - col[2]) < 30;
            for (let i = 0; i < d.length; i += 4) {
                if (near(i, e))
                    ++counts[0];
                if (near(i, n))
                    ++counts[1];
            }
        }
        return { shown, counts, width: c.width, height: c.height,
                 rect: { x: r.x, y: r.y + window.scrollY, width: r.width, height: r.height },
                 hash: location.hash, label: c.getAttribute('aria-label'), role: c.getAttribute('role'),
                 description: document.getElementById(c.getAttribute('aria-describedby') ?? '')?.textContent,
                 entry: document.getElementById('menu-diagram')?.getAttribute('aria-checked'),
                 entryRole: document.getElementById('menu-diagram')?.getAttribute('role') };
    }, [curveE, curveNy]);
}

// The set-up as the page shows it.
async function setup(page) {
    const state = { e: await value(page, 'HScroll1'), time: await value(page, 'HScroll2'),
                    speed: await value(page, 'HScroll3'), readout: await readout(page) };
    for (const box of boxes)
        state[box] = await checked(page, box);
    return state;
}

describe('opening and closing', () => {
    test('the default start has no panel, and the menu opens and closes it', async () => {
        const { page, close } = await open({ width: 1920, height: 1080, clock: true });
        let p = await panel(page);
        assert.equal(p.shown, false);
        assert.equal(p.entryRole, 'menuitemcheckbox');
        assert.equal(p.entry, 'false');
        assert.equal(p.hash, '');
        // The window alone as it always stood: centred and scaled by the height.
        const form = await page.evaluate(() => document.getElementById('Form1').style.transform);
        assert.match(form, /scale\(1\.7589/);

        await page.click('#menu-button');
        await page.click('#menu-diagram');
        p = await panel(page);
        assert.equal(p.shown, true);
        assert.equal(p.entry, 'true');
        // Both curves in their marks' colours, and crisp: one backing pixel per device pixel.
        assert.ok(p.counts[0] > 300 && p.counts[1] > 300, JSON.stringify(p.counts));
        assert.ok(Math.abs(p.width - p.rect.width) <= 1, `${p.width} for ${p.rect.width}`);
        assert.equal(p.role, 'img');
        assert.equal(p.label, 'Diagramm: E und ν über M');
        // The address follows once the set-up has settled.
        await page.clock.runFor(400);
        assert.match((await panel(page)).hash, /(^#|&)plot=1(&|$)/);

        await page.click('#menu-button');
        await page.click('#menu-diagram');
        await page.clock.runFor(400);
        p = await panel(page);
        assert.equal(p.shown, false);
        assert.equal(p.entry, 'false');
        assert.doesNotMatch(p.hash, /plot/);
        await close();
    });

    test('a link with plot=1 opens it at the start, described for assistive tools', async () => {
        const { page, close } = await open({ width: 1920, height: 1080, hash: '#plot=1' });
        const p = await panel(page);
        assert.equal(p.shown, true);
        assert.equal(p.entry, 'true');
        assert.ok(p.counts[0] > 300 && p.counts[1] > 300, JSON.stringify(p.counts));
        assert.match(p.description, /^Diagramm der Winkel E und ν über M .*e = 0,6\. E und ν eilen M voraus\. M = 36,0°, E = 67,8°, ν = 106,7°\.$/);
        await close();
    });

    for (const bad of ['plot=2', 'plot=yes', 'plot=', 'plot=1.0', 'plot=-1']) {
        test(`#${bad} leaves it closed and changes nothing else`, async () => {
            const plain = await open({ width: 1280, height: 800 });
            const expected = await setup(plain.page);
            await plain.close();
            const { page, close } = await open({ width: 1280, height: 800, hash: `#${bad}` });
            const p = await panel(page);
            assert.equal(p.shown, false);
            assert.equal(p.entry, 'false');
            assert.deepEqual(await setup(page), expected);
            await close();
        });
    }
});

describe('the moment on the curves', () => {
    test('keys on the time bar move the points, and only they change', async () => {
        const { page, close } = await open({ width: 1920, height: 1080, hash: '#plot=1' });
        const k = (await panel(page)).width / side;
        const probes = (M) => [besidePoint(0.6, M, 'E', k), besidePoint(0.6, M, 'ny', k)];
        const before = 2 * Math.PI * 0.1;
        const after = 2 * Math.PI * 0.2;
        const read = async () => {
            const pts = [...probes(before), ...probes(after)];
            const seen = await pixels(page, pts, 'diagram');
            return { E: [seen[0], seen[2]], ny: [seen[1], seen[3]] };
        };
        let seen = await read();
        assert.ok(closeTo(seen.E[0], curveE) && closeTo(seen.ny[0], curveNy), JSON.stringify(seen));
        assert.ok(!closeTo(seen.E[1], curveE) && !closeTo(seen.ny[1], curveNy), JSON.stringify(seen));
        const whole = await page.evaluate(() => {
            const c = document.getElementById('diagram');
            const copy = new OffscreenCanvas(c.width, c.height).getContext('2d');
            copy.drawImage(c, 0, 0);
            return Array.from(copy.getImageData(0, 0, c.width, c.height).data);
        });

        await page.focus('#HScroll2');
        for (let i = 0; i < 10; ++i)
            await page.keyboard.press('PageDown');
        assert.equal(await value(page, 'HScroll2'), 2000);
        assert.equal((await readout(page))[0], 'M = 72,0°');
        seen = await read();
        assert.ok(!closeTo(seen.E[0], curveE) && !closeTo(seen.ny[0], curveNy), JSON.stringify(seen));
        assert.ok(closeTo(seen.E[1], curveE) && closeTo(seen.ny[1], curveNy), JSON.stringify(seen));
        // Nothing changed but round the points of the two moments.
        const changed = await page.evaluate((old) => {
            const c = document.getElementById('diagram');
            const copy = new OffscreenCanvas(c.width, c.height).getContext('2d');
            copy.drawImage(c, 0, 0);
            const d = copy.getImageData(0, 0, c.width, c.height).data;
            let left = Infinity, right = -Infinity;
            for (let i = 0; i < d.length; i += 4) {
                if (d[i] !== old[i] || d[i + 1] !== old[i + 1] || d[i + 2] !== old[i + 2]) {
                    const x = (i / 4) % c.width;
                    left = Math.min(left, x);
                    right = Math.max(right, x);
                }
            }
            return [left, right];
        }, whole);
        const margin = 8 * k;
        assert.ok(changed[0] >= at(before, 0)[0] * k - margin &&
                  changed[1] <= at(after, 0)[0] * k + margin, JSON.stringify(changed));
        await close();
    });

    test('after many ticks the panel shows what a fresh page draws for that moment', async () => {
        // Each tick puts back only the pixels round the last points: nothing may stay behind,
        // also at a scale that does not divide the pixels evenly and across perihelion.
        const canvas = (page) => page.evaluate(() => {
            const c = document.getElementById('diagram');
            const copy = new OffscreenCanvas(c.width, c.height).getContext('2d');
            copy.drawImage(c, 0, 0);
            return Array.from(copy.getImageData(0, 0, c.width, c.height).data);
        });
        const first = await open({ width: 1600, height: 900, ratio: 1.5, clock: true,
                                   hash: '#plot=1&e=0.97&M=300&speed=37' });
        await first.page.click('#Check1-box');
        await first.page.clock.runFor(5000);
        await first.page.click('#Check1-box');
        // The address follows once the set-up has settled.
        await first.page.clock.runFor(1000);
        const link = await first.page.evaluate(() => location.hash);
        assert.match(link, /plot=1/);
        assert.doesNotMatch(link, /M=300&/);
        const ticked = await canvas(first.page);
        await first.close();

        const fresh = await open({ width: 1600, height: 900, ratio: 1.5, hash: link });
        const drawn = await canvas(fresh.page);
        await fresh.close();
        assert.equal(ticked.length, drawn.length);
        let differing = 0;
        for (let i = 0; i < drawn.length; ++i)
            differing += ticked[i] !== drawn[i];
        assert.equal(differing, 0);
    });

    test('its description is held back while the animation runs', async () => {
        const { page, close } = await open({ width: 1920, height: 1080, hash: '#plot=1',
                                             clock: true });
        const first = (await panel(page)).description;
        await page.click('#Check1-box');
        await page.clock.runFor(1000);
        assert.notEqual((await readout(page))[0], 'M = 36,0°');
        assert.equal((await panel(page)).description, first);
        await page.click('#Check1-box');
        const now = (await panel(page)).description;
        assert.notEqual(now, first);
        assert.ok(now.includes((await readout(page))[0]), now);
        await close();
    });
});

describe('following e and the screen', () => {
    // The canvas's pixels in the part of the diagram well right of the moment at the start.
    const band = (page) => page.evaluate(() => {
        const c = document.getElementById('diagram');
        const copy = new OffscreenCanvas(c.width, c.height).getContext('2d');
        copy.drawImage(c, 0, 0);
        return Array.from(copy.getImageData(Math.round(c.width * 0.55), 0,
                                            Math.round(c.width * 0.3), c.height).data);
    });

    test('the curves follow e at once; a new size draws them afresh', async () => {
        const { page, close } = await open({ width: 1920, height: 1080, hash: '#plot=1' });
        const before = await band(page);
        await page.focus('#HScroll1');
        await page.keyboard.press('PageUp');
        assert.equal((await readout(page))[0], 'M = 36,0°');
        const after = await band(page);
        assert.notDeepEqual(after, before, 'the curves moved with e');
        // Back at the same e, the same picture.
        await page.keyboard.press('PageDown');
        assert.deepEqual(await band(page), before);

        await page.setViewportSize({ width: 1600, height: 900 });
        await page.waitForFunction(() => document.getElementById('diagram').width < 700);
        const p = await panel(page);
        assert.ok(p.counts[0] > 300 && p.counts[1] > 300, JSON.stringify(p.counts));
        assert.ok(Math.abs(p.width - p.rect.width) <= 1, `${p.width} for ${p.rect.width}`);
        await close();
    });

    test('saved and printed with the figure while open', async () => {
        const { page, close } = await open({ width: 1920, height: 1080, hash: '#plot=1&e=0.5' });
        const save = async (entry) => {
            await page.click('#menu-button');
            const [download] = await Promise.all([page.waitForEvent('download'),
                                                  page.click(`#menu-${entry}`)]);
            const png = readFileSync(await download.path());
            return [png.readUInt32BE(16), png.readUInt32BE(20)];
        };
        // The figure and the diagram beside it, 579 + 494 by 494 pixels of the design.
        assert.deepEqual(await save('savePng4x'), [4 * 1073, 4 * 494]);
        const k = (await panel(page)).width / side;
        const [w, h] = await save('savePng');
        assert.ok(Math.abs(w - 1073 * k) <= 1 && Math.abs(h - 494 * k) <= 1, `${w} x ${h}`);
        await page.evaluate(() => { window.print = () => {}; });
        await page.click('#menu-button');
        await page.click('#menu-print');
        const viewBox = await page.evaluate(() =>
            document.querySelector('#print .figure svg').getAttribute('viewBox'));
        assert.equal(viewBox, '0 0 1073 494');
        await close();
    });
});

describe('laid out with the window', () => {
    const screens = [
        { name: 'phone upright', width: 390, height: 844, ratio: 3, touch: true, compact: true },
        { name: 'phone across', width: 844, height: 390, ratio: 3, touch: true, compact: true },
        { name: 'small phone', width: 360, height: 640, ratio: 2, touch: true, compact: true },
        { name: 'tablet upright', width: 768, height: 1024, ratio: 2, touch: true, compact: true },
        { name: 'tablet across', width: 1180, height: 820, ratio: 2, touch: true, compact: false },
        { name: 'projector', width: 1920, height: 1080, ratio: 1, compact: false },
    ];
    for (const s of screens) {
        test(`${s.name}: the panel clear of every control and inside the width`, async () => {
            const { page, close } = await open({ ...s, hash: '#plot=1' });
            const p = await panel(page);
            assert.equal(p.shown, true);
            assert.ok(p.counts[0] > 100 && p.counts[1] > 100, JSON.stringify(p.counts));
            const laid = await page.evaluate(() => {
                const box = (e) => {
                    const r = e.getBoundingClientRect();
                    return { id: e.id, x: r.x, y: r.y + window.scrollY, width: r.width,
                             height: r.height };
                };
                const form = document.getElementById('Form1');
                const parts = [...form.children, document.getElementById('menu-button')]
                    .filter((e) => e.getClientRects().length > 0 && e.id).map(box);
                const d = document.documentElement;
                return { parts, compact: d.className === 'compact', clientWidth: d.clientWidth,
                         scrollWidth: d.scrollWidth, window: box(form) };
            });
            assert.equal(laid.compact, s.compact);
            assert.equal(laid.scrollWidth, laid.clientWidth, 'no sideways scrolling');
            const r = p.rect;
            assert.ok(r.x >= 0 && r.x + r.width <= laid.clientWidth + 0.01, JSON.stringify(r));
            assert.ok(r.width >= 240, `${r.width} wide`);
            // One backing pixel per device pixel.
            assert.ok(Math.abs(p.width - r.width * s.ratio) <= 1, `${p.width} for ${r.width}`);
            const overlap = (a, b) => a.x < b.x + b.width - 0.01 && b.x < a.x + a.width - 0.01 &&
                                      a.y < b.y + b.height - 0.01 && b.y < a.y + a.height - 0.01;
            for (const part of laid.parts)
                assert.ok(!overlap(r, part), `over ${part.id}`);
            if (!s.compact) {
                // Beside the window, level with the figure, both inside the viewport.
                const w = laid.window;
                assert.ok(r.x >= w.x + w.width, 'right of the window');
                assert.ok(r.y + r.height <= s.height + 0.01);
                assert.ok(w.x >= 0 && w.y >= 0);
            }
            await close();
        });
    }
});
