// The page on every classroom screen: fitted to the viewport at any size and pixel ratio,
// worked by touch as by the mouse.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { allShown, checked, colours, devicePixel, frames, hex, open, pixels, readout, touch,
         value, useBrowser, visibleElements } from './browser.mjs';

useBrowser();

const viewports = [
    { name: 'the design\'s 775 x 614', width: 775, height: 614, ratio: 1 },
    { name: 'twice the design, 1550 x 1228', width: 1550, height: 1228, ratio: 1 },
    { name: 'a 1920 x 1080 projector', width: 1920, height: 1080, ratio: 1 },
    { name: 'a 768 x 1024 tablet', width: 768, height: 1024, ratio: 2, touch: true },
    // Laid out compact (compact.test.mjs), worked by touch as the design is.
    { name: 'a 390 x 844 phone', width: 390, height: 844, ratio: 3, touch: true, compact: true },
];
const scaleFor = ({ width, height }) => Math.min(width / 775, height / 614);

// Where the window and its canvas stand, as the browser lays them out.
function geometry(page) {
    return page.evaluate(() => {
        const r = document.getElementById('Form1').getBoundingClientRect();
        const c = document.getElementById('P');
        const q = c.getBoundingClientRect();
        const d = document.documentElement;
        return { form: [r.x, r.y, r.width, r.height], canvas: [q.x, q.y, q.width, q.height],
                 backing: [c.width, c.height], scroll: [d.scrollWidth, d.scrollHeight],
                 ratio: devicePixelRatio };
    });
}

const near = (a, b, within) => Math.abs(a - b) <= within;

async function centre(page, selector) {
    const r = await page.locator(selector).boundingBox();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
}

// The start figure's discs at their centres and its empty corner, scaled by `k` device pixels
// per design pixel, against the colours of a palette.
async function assertStartDiscs(page, k, palette) {
    const discs = [
        ['sun', [11.2272, 6.6410], palette.sun],
        ['planet', [9.8957, 2.2128], palette.planet],
        ['virtual planet 1', [12.4765, 3.1279], palette.planet1],
        ['virtual planet 2', [9.8957, 1.1057], palette.planet2],
        ['corner', [0.3, 0.3], palette.background],
    ];
    const seen = await pixels(page, discs.map(([, cm]) => devicePixel(cm, k)));
    discs.forEach(([name, , colour], i) => assert.ok(
        seen[i].every((c, j) => near(c, colour[j], 8)), `${name}: ${seen[i]}`));
}

describe('fit', () => {
    for (const v of viewports.filter((x) => !x.compact)) {
        test(`fills ${v.name} at ratio ${v.ratio}, centred, crisp, the figure in place`, async () => {
            const { page, close } = await open(v);
            const g = await geometry(page);
            const s = scaleFor(v), k = s * v.ratio;
            const [x, y, w, h] = g.form;
            assert.ok(near(w, 775 * s, 0.01) && near(h, 614 * s, 0.01), `size ${g.form}`);
            // Centred, moved by less than a device pixel to put the canvas on whole ones.
            assert.ok(x >= (v.width - w) / 2 - 0.01 && x < (v.width - w) / 2 + 1 / v.ratio, `x ${x}`);
            assert.ok(y >= (v.height - h) / 2 - 0.01 && y < (v.height - h) / 2 + 1 / v.ratio, `y ${y}`);
            assert.deepEqual(g.scroll, [v.width, v.height], 'no scroll bars');
            // One device pixel per backing pixel, from a whole device pixel on.
            assert.deepEqual(g.backing, [Math.round(579 * k), Math.round(494 * k)]);
            const [cx, cy, cw, ch] = g.canvas;
            assert.ok(near(cx * v.ratio, Math.round(cx * v.ratio), 0.01), `canvas x ${cx}`);
            assert.ok(near(cy * v.ratio, Math.round(cy * v.ratio), 0.01), `canvas y ${cy}`);
            assert.ok(near(cw * v.ratio, g.backing[0], 0.05), `canvas width ${cw}`);
            assert.ok(near(ch * v.ratio, g.backing[1], 0.05), `canvas height ${ch}`);
            if (s === 1)
                assert.deepEqual([g.form, g.canvas], [[0, 0, 775, 614], [3, 2, 579, 494]]);
            // The start figure's known points, scaled.
            await assertStartDiscs(page, k, colours);
            assert.deepEqual(await visibleElements(page, k), allShown);
            await close();
        });
    }

    test('fits again and redraws at once when the window is resized or the tablet turned',
         async () => {
        const { page, close } = await open({ width: 768, height: 1024, ratio: 2, touch: true });
        for (const [width, height] of [[1024, 768], [1550, 1228], [620, 500]]) {
            const before = await frames(page);
            await page.setViewportSize({ width, height });
            await page.waitForFunction((n) => Number(document.getElementById('P').dataset.frames) > n,
                                       before, { timeout: 10000 });
            const k = scaleFor({ width, height }) * 2;
            const g = await geometry(page);
            assert.deepEqual(g.backing, [Math.round(579 * k), Math.round(494 * k)]);
            assert.ok(near(g.form[2], 775 * scaleFor({ width, height }), 0.01), `${g.form}`);
            const [sun] = await pixels(page, [devicePixel([11.2272, 6.6410], k)]);
            assert.ok(sun.every((c, j) => near(c, colours.sun[j], 8)), `sun ${sun}`);
        }
        // At 0.8 of its size, the least it is shown at, it still fits whole.
        const g = await geometry(page);
        assert.ok(g.form[3] <= 500 && g.form[2] <= 620, `${g.form}`);
        assert.deepEqual(g.scroll, [620, 500]);
        await close();
    });

    test('takes mouse clicks and drags where the controls are drawn, at 1920 x 1080', async () => {
        const { page, close } = await open({ width: 1920, height: 1080, clock: true });
        const box = await centre(page, '#cPrj-box span');
        await page.mouse.click(box.x, box.y);
        assert.equal(await checked(page, 'cPrj'), true);
        const trough = await page.locator('#HScroll2 .trough').boundingBox();
        const thumb = await page.locator('#HScroll2 .thumb').boundingBox();
        const travel = trough.width - thumb.width;
        await page.mouse.move(thumb.x + thumb.width / 2, thumb.y + thumb.height / 2);
        await page.mouse.down();
        await page.mouse.move(thumb.x + thumb.width / 2 + 300, thumb.y + thumb.height / 2);
        await page.mouse.up();
        const expected = Math.round((thumb.x - trough.x + 300) * 10000 / travel);
        assert.ok(near(await value(page, 'HScroll2'), expected, 1),
                  `${await value(page, 'HScroll2')} for ${expected}`);
        await close();
    });
});

describe('touch', () => {
    for (const v of viewports.filter((x) => x.touch)) {
        test(`taps a box and an arrow on ${v.name}, at once and without zooming`, async () => {
            const { page, close } = await open(v);
            await page.evaluate(() => {
                window.seen = [];
                for (const type of ['touchend', 'click'])
                    document.addEventListener(type, (e) => window.seen.push([type, e.timeStamp]), true);
            });
            const box = await centre(page, '#cP');
            await page.touchscreen.tap(box.x, box.y);
            assert.equal(await checked(page, 'cP'), false);
            assert.equal(await checked(page, 'cWny'), false, 'the interlock runs as for a click');
            // The click follows the touch's end at once, not after a wait for a second tap.
            const seen = await page.evaluate(() => window.seen);
            const end = seen.find(([t]) => t === 'touchend')[1];
            const click = seen.find(([t]) => t === 'click')[1];
            assert.ok(click - end < 100, `click ${click - end} ms after the touch`);
            // A quick second tap toggles it back rather than zooming.
            await page.touchscreen.tap(box.x, box.y);
            assert.equal(await checked(page, 'cP'), true);
            assert.equal(await page.evaluate(() => visualViewport.scale), 1);

            const arrow = await centre(page, '#HScroll2 .arrow.right');
            await page.touchscreen.tap(arrow.x, arrow.y);
            assert.equal(await value(page, 'HScroll2'), 1001);
            assert.equal((await readout(page))[0], 'M = 36,0°');
            // Nothing of the controls gets selected as text.
            assert.equal(await page.evaluate(() => String(getSelection())), '');
            await close();
        });

        test(`drags a thumb by touch on ${v.name}`, async () => {
            const { page, context, close } = await open(v);
            const t = await touch(context, page);
            const trough = await page.locator('#HScroll2 .trough').boundingBox();
            const thumb = await page.locator('#HScroll2 .thumb').boundingBox();
            const travel = trough.width - thumb.width;
            const x = thumb.x + thumb.width / 2, y = thumb.y + thumb.height / 2;
            await t.start(x, y);
            const redraws = await frames(page);
            // The browser delivers a touch's moves with the next frame.
            const settled = (expected) => page.waitForFunction(
                (n) => Math.abs(Number(document.getElementById('HScroll2').ariaValueNow) - n) <= 1,
                expected, { polling: 10, timeout: 5000 });
            for (const dx of [20, 60, 100]) {
                await t.move(x + dx, y);
                await settled(Math.round((thumb.x - trough.x + dx) * 10000 / travel));
            }
            assert.equal(await frames(page), redraws + 3, 'one redraw per new position');
            await t.end();
            await page.waitForFunction((n) => Number(document.getElementById('P').dataset.frames) > n,
                                       redraws + 3, { polling: 10, timeout: 5000 });
            assert.equal(await frames(page), redraws + 4, 'Change on release');
            const expected = Math.round((thumb.x - trough.x + 100) * 10000 / travel);
            assert.ok(near(Number((await readout(page))[0].match(/[\d,]+/)[0].replace(',', '.')),
                           expected * 0.036, 0.1), 'the readout follows');
            await close();
        });

        test(`holds an arrow and a trough by touch on ${v.name}`, async () => {
            const { page, context, close } = await open({ ...v, clock: true });
            const t = await touch(context, page);
            const dragged = 1000;
            // Held: one step at once, then repeats after half a second until released.
            const arrow = await centre(page, '#HScroll2 .arrow.left');
            await t.start(arrow.x, arrow.y);
            assert.equal(await value(page, 'HScroll2'), dragged - 1);
            await page.clock.runFor(500);
            assert.equal(await value(page, 'HScroll2'), dragged - 2);
            await page.clock.runFor(100);
            assert.equal(await value(page, 'HScroll2'), dragged - 4);
            await t.end();
            await page.clock.runFor(1000);
            assert.equal(await value(page, 'HScroll2'), dragged - 4);

            const bar = await page.locator('#HScroll1').boundingBox();
            await t.start(bar.x + bar.width - bar.height * 1.5, bar.y + bar.height / 2);
            assert.equal(await value(page, 'HScroll1'), 6100);
            await page.clock.runFor(550);
            assert.equal(await value(page, 'HScroll1'), 6300);
            await t.end();
            await page.clock.runFor(1000);
            assert.equal(await value(page, 'HScroll1'), 6300);
            await close();
        });
    }

    test('leaves pinch-zoom to the user', async () => {
        const { page, context, close } = await open({ width: 390, height: 844, ratio: 3,
                                                       touch: true });
        const viewportTag = await page.evaluate(
            () => document.querySelector('meta[name=viewport]').content);
        assert.doesNotMatch(viewportTag, /user-scalable\s*=\s*(no|0)|maximum-scale/);
        const cdp = await context.newCDPSession(page);
        // Over the window; headless Chromium synthesises pinches only in its default source.
        await cdp.send('Input.synthesizePinchGesture',
                       { x: 195, y: 422, scaleFactor: 2, gestureSourceType: 'default' });
        assert.ok(await page.evaluate(() => visualViewport.scale) > 1.5);
        await close();
    });
});

describe('projector palette', () => {
    const projector = {
        background: hex(0xffffff), text: hex(0x000000), greyed: hex(0x6e6e6e),
        planet1: hex(0x646464), planet2: hex(0x005fbe), planet: hex(0x6e0032), sun: hex(0xb95000),
        ny: hex(0x962800), ellipse: hex(0x32281e), circle: hex(0x646464),
    };
    const luminance = (rgb) => {
        const [r, g, b] = rgb.map((c) => {
            const v = c / 255;
            return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const contrast = (a, b) => {
        const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
        return (hi + 0.05) / (lo + 0.05);
    };
    const rgbOf = (css) => css.match(/\d+/g).slice(0, 3).map(Number);

    test('shows the figure and the window light, with every colour at 4.5:1 or more, at 1920 x 1080',
         async () => {
        const { page, close } = await open({ width: 1920, height: 1080,
                                             hash: '#palette=projector' });
        const k = 1080 / 614;
        const window = await page.evaluate(() => {
            const style = (id) => getComputedStyle(document.getElementById(id));
            return { background: style('Form1').backgroundColor, text: style('Label7').color,
                     box: style('cP-box').color };
        });
        assert.deepEqual(rgbOf(window.background), projector.background);
        assert.deepEqual(rgbOf(window.text), projector.text);
        assert.deepEqual(rgbOf(window.box), projector.text);
        // The discs at their centres and the lines and arcs where they stand alone, as drawn.
        await assertStartDiscs(page, k, projector);
        for (const [name, colour] of Object.entries(projector)) {
            if (name !== 'background')
                assert.ok(contrast(colour, projector.background) >= 4.5, name);
        }
        assert.ok(contrast(rgbOf(window.text), rgbOf(window.background)) >= 4.5);
        // A greyed box's text keeps the contrast too.
        await page.click('#cKB');
        const greyed = await page.evaluate(() => getComputedStyle(document.getElementById('cP1-box')).color);
        assert.deepEqual(rgbOf(greyed), projector.greyed);
        assert.ok(contrast(rgbOf(greyed), projector.background) >= 4.5);
        await close();
    });

    // The page's own parts, as the browser computes their styles: in the projector palette each
    // stands apart from what lies under it, in the standard one each is as it always was.
    const parse = (css) => {
        const n = css.match(/[\d.]+/g).map(Number);
        const scale = css.startsWith('color(') ? 255 : 1;
        return { rgb: n.slice(0, 3).map((c) => c * scale), alpha: n[3] ?? 1 };
    };
    const over = (top, under) => top.rgb.map((c, i) => c * top.alpha + under[i] * (1 - top.alpha));
    for (const { name, hash, window, check } of [
        { name: 'projector', hash: '#palette=projector', window: projector.background,
          check: (part, colour, under, least) => {
              assert.ok(contrast(colour, under) >= least,
                        `${part}: ${colour} on ${under} at ${contrast(colour, under)}`);
          } },
        { name: 'standard', hash: '', window: colours.background,
          check: (part, colour) => {
              const before = { thumb: [251, 251, 251], 'thumb\'s edge': [168, 168, 168],
                               'bar\'s focus frame': [61, 174, 233],
                               'picture\'s focus outline': [255, 255, 255],
                               'box\'s focus outline': [255, 255, 255],
                               'stopped note': [255, 255, 255] };
              assert.deepEqual(colour, before[part], part);
          } },
    ]) {
        test(`gives the thumbs, focus outlines and the stopped note their colours in the ${name} palette`,
             async () => {
            const { page, problems, close } = await open({ hash });
            const style = (selector, property) => page.evaluate(([s, p]) =>
                getComputedStyle(document.querySelector(s))[p], [selector, property]);
            const trough = parse(await style('#HScroll1 .trough', 'backgroundColor')).rgb;
            check('thumb', parse(await style('#HScroll1 .thumb', 'backgroundColor')).rgb, trough, 3);
            check('thumb\'s edge', parse(await style('#HScroll1 .thumb', 'borderLeftColor')).rgb,
                  trough, 3);
            // Each reached by the keyboard, as its outline shows only then.
            const tabTo = async (id) => {
                for (let i = 0; i < 30 && await page.evaluate(() => document.activeElement.id) !== id; ++i)
                    await page.keyboard.press('Tab');
                assert.equal(await page.evaluate(() => document.activeElement.id), id);
            };
            await tabTo('HScroll1');
            check('bar\'s focus frame', parse(await style('#HScroll1', 'outlineColor')).rgb, window, 3);
            await tabTo('P');
            assert.equal(await style('#P', 'outlineStyle'), 'dotted');
            check('picture\'s focus outline', parse(await style('#P', 'outlineColor')).rgb, window, 3);
            await tabTo('cP');
            assert.equal(await style('#cP', 'outlineStyle'), 'dotted');
            check('box\'s focus outline', parse(await style('#cP', 'outlineColor')).rgb, window, 3);

            // The note over the window once the program has stopped, over its background and
            // over its lines and letters.
            await page.evaluate(() => window.keplerHalted('test'));
            problems.length = 0;
            const veil = parse(await style('#halted', 'backgroundColor'));
            const note = parse(await style('#halted', 'color')).rgb;
            check('stopped note', note, over(veil, window), 4.5);
            check('stopped note', note, over(veil, parse(await style('#Form1', 'color')).rgb), 4.5);
            await close();
        });
    }

    // What a link can hold: the palette's name exactly, or anything else for the standard one.
    const fragments = [
        { hash: '#palette=projector', background: projector.background },
        { hash: '#e=0.6&palette=projector&M=36', background: projector.background },
        { hash: '#palette=%70rojector', background: projector.background },
        { hash: '#palette=standard', background: colours.background },
        { hash: '#palette=Projector', background: colours.background },
        { hash: '#palette=', background: colours.background },
        { hash: '#palette=projector&palette=beamer', background: colours.background },
        { hash: '#palette', background: colours.background },
        { hash: `#palette=${'x'.repeat(5000)}`, background: colours.background },
        { hash: '#%ff%fe=%00', background: colours.background },
    ];
    for (const { hash, background } of fragments) {
        test(`opened with ${hash.slice(0, 40)} starts in the right palette`, async () => {
            const { page, close } = await open({ hash });
            const [corner] = await pixels(page, [devicePixel([0.3, 0.3])]);
            assert.deepEqual(corner, background);
            const css = await page.evaluate(
                () => getComputedStyle(document.getElementById('Form1')).backgroundColor);
            assert.deepEqual(rgbOf(css), background);
            // Opened once: the palette it names is the one it started in.
            await page.evaluate(() => { window.stillHere = true; });
            await page.waitForTimeout(300);
            assert.equal(await page.evaluate(() => window.stillHere), true);
            await close();
        });
    }

    test('starts afresh in the other palette when the address is edited to name it', async () => {
        const { page, close } = await open({ hash: '#projection=1' });
        await page.evaluate(() => { location.hash = '#palette=projector&projection=1'; });
        await page.waitForFunction(() => getComputedStyle(document.getElementById('Form1'))
            .backgroundColor === 'rgb(255, 255, 255)', null, { timeout: 10000 });
        await page.waitForFunction(() => Number(document.getElementById('P').dataset.frames) >= 3);
        assert.equal(await checked(page, 'cPrj'), true, 'with the rest of the set-up');
        const [corner] = await pixels(page, [devicePixel([0.3, 0.3])]);
        assert.deepEqual(corner, projector.background);
        await close();
    });
});
