// The compact layout on phones: every control in reach of a finger, nothing overlapping or cut
// off, worked by touch, kept through a rotation, and the same controls for assistive tools.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { allShown, checked, colours, devicePixel, open, pixels, readout, touch, useBrowser, value,
         visibleElements } from './browser.mjs';

useBrowser();

const phones = [
    { name: '360 x 640', width: 360, height: 640, ratio: 2 },
    { name: '360 x 640', width: 360, height: 640, ratio: 3 },
    { name: '390 x 844', width: 390, height: 844, ratio: 2 },
    { name: '390 x 844', width: 390, height: 844, ratio: 3 },
    { name: '412 x 915', width: 412, height: 915, ratio: 2 },
    { name: '412 x 915', width: 412, height: 915, ratio: 3 },
    { name: '844 x 390 across', width: 844, height: 390, ratio: 3, across: true },
];
const settings = [
    { name: 'German, standard', hash: '' },
    { name: 'English, projector', hash: '#lang=en&palette=projector' },
];
const bars = ['HScroll1', 'HScroll2', 'HScroll3'];
const boxes = ['Check1', 'cKB', 'cP1', 'cP2', 'cWM', 'cWE', 'cWny', 'cP', 'cPrj'];

// Every shown control's box in page coordinates (scrolled), what a finger works, and every
// text's font size.
function survey(page) {
    return page.evaluate(() => {
        const shown = (e) => e.getClientRects().length > 0;
        const box = (e) => {
            const r = e.getBoundingClientRect();
            return { id: e.id, x: r.x + window.scrollX, y: r.y + window.scrollY, width: r.width,
                     height: r.height };
        };
        const form = document.getElementById('Form1');
        // The menu button stands outside the window, in the column all the same.
        const menu = document.getElementById('menu-button');
        const parts = [...form.children, menu].filter((e) => shown(e) && e.id && e.id !== 'P-description');
        const targets = [...form.querySelectorAll('.bar, .box, #Explanations'), menu].filter(shown);
        const texts = [...form.querySelectorAll('.label, .box span, #Explanations')].filter(shown)
            .map((e) => ({ id: e.id || e.parentElement.id,
                           size: parseFloat(getComputedStyle(e).fontSize),
                           cut: e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1 }));
        const d = document.documentElement;
        return { parts: parts.map(box), targets: targets.map(box), texts,
                 compact: d.className === 'compact', scrollWidth: d.scrollWidth,
                 clientWidth: d.clientWidth, scrollHeight: d.scrollHeight,
                 canvas: [document.getElementById('P').width, document.getElementById('P').height] };
    });
}

const overlap = (a, b) => a.x < b.x + b.width - 0.01 && b.x < a.x + a.width - 0.01 &&
                          a.y < b.y + b.height - 0.01 && b.y < a.y + a.height - 0.01;

function assertLaidOut(s, v) {
    assert.ok(s.compact, 'compact');
    assert.equal(s.scrollWidth, s.clientWidth, 'no sideways scrolling');
    assert.equal(s.clientWidth, v.width);
    for (const t of s.targets) {
        assert.ok(t.width >= 44 && t.height >= 44, `${t.id} ${t.width} x ${t.height}`);
        assert.ok(t.x >= 0 && t.x + t.width <= v.width + 0.01, `${t.id} inside`);
        assert.ok(t.y >= 0 && t.y + t.height <= s.scrollHeight + 0.01, `${t.id} inside`);
    }
    for (const t of s.texts) {
        assert.ok(t.size >= 14, `${t.id} at ${t.size} px`);
        assert.ok(!t.cut, `${t.id} cut off`);
    }
    assert.ok(s.targets.some((t) => t.id === 'menu-button'), 'the menu button shown');
    for (let i = 0; i < s.parts.length; ++i) {
        for (let j = i + 1; j < s.parts.length; ++j)
            assert.ok(!overlap(s.parts[i], s.parts[j]), `${s.parts[i].id} over ${s.parts[j].id}`);
    }
    // The figure across the whole width, or the whole height beside the controls.
    const P = s.parts.find((p) => p.id === 'P');
    if (v.across) {
        assert.ok(P.height > v.height - 1 && P.height <= v.height, `figure ${P.height}`);
        assert.ok(P.width <= v.width - 240, 'room for the column');
    } else {
        assert.ok(P.width > v.width - 1 && P.width <= v.width, `figure ${P.width}`);
    }
    assert.equal(s.canvas[0], Math.round(P.width * v.ratio), 'one backing pixel per device pixel');
}

describe('laid out for a finger', () => {
    for (const v of phones) {
        for (const { name, hash } of settings) {
            test(`${v.name} at ratio ${v.ratio}, ${name}, explanations closed and open`, async () => {
                const { page, close } = await open({ ...v, hash, touch: true });
                assertLaidOut(await survey(page), v);
                assert.equal(await page.isVisible('#Label8'), false);
                await page.tap('#Explanations');
                assert.equal(await page.getAttribute('#Explanations', 'aria-expanded'), 'true');
                const opened = await survey(page);
                assertLaidOut(opened, v);
                for (const id of ['Label7', 'Label8', 'Label9'])
                    assert.ok(opened.parts.some((p) => p.id === id), `${id} shown`);
                await close();
            });
        }
    }

    test('a tablet upright keeps the design, which fits it at 0.99', async () => {
        const { page, close } = await open({ width: 768, height: 1024, ratio: 2, touch: true });
        const s = await survey(page);
        assert.equal(s.compact, false);
        assert.equal(await page.isVisible('#Explanations'), false);
        await close();
    });

    test('the start figure in the compact figure, crisp', async () => {
        for (const v of [phones[3], phones[6]]) {
            const { page, close } = await open({ ...v, touch: true });
            const k = (await page.evaluate(() => document.getElementById('P').width)) / 579;
            const sun = [11.2272, 6.6410];
            const [seen] = await pixels(page, [devicePixel(sun, k)]);
            assert.ok(seen.every((c, j) => Math.abs(c - colours.sun[j]) <= 8), `sun ${seen}`);
            assert.deepEqual(await visibleElements(page, k), allShown);
            await close();
        }
    });
});

async function centreOf(page, selector) {
    await page.locator(selector).scrollIntoViewIfNeeded();
    const r = await page.locator(selector).boundingBox();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2, r };
}

describe('the menu in reach', () => {
    for (const v of [phones[3], phones[6]]) {
        test(`opens by tap inside the viewport on ${v.name}, scrolled or not`, async () => {
            const { page, close } = await open({ ...v, touch: true });
            for (const scrolled of [false, true]) {
                if (scrolled) {
                    await page.tap('#Explanations');
                    await page.evaluate(() => window.scrollTo(0, 120));
                }
                await page.locator('#menu-button').scrollIntoViewIfNeeded();
                await page.tap('#menu-button');
                assert.equal(await page.getAttribute('#menu-button', 'aria-expanded'), 'true');
                const [button, menu] = await page.evaluate(() => ['menu-button', 'menu'].map((id) => {
                    const r = document.getElementById(id).getBoundingClientRect();
                    return { x: r.x, y: r.y, width: r.width, height: r.height };
                }));
                assert.ok(menu.x >= 0 && menu.y >= 0 && menu.x + menu.width <= v.width &&
                          menu.y + menu.height <= v.height, `menu at ${JSON.stringify(menu)}`);
                assert.ok(!overlap(button, menu), 'the button stays free');
                // The button, left free, closes it again.
                await page.tap('#menu-button');
                assert.equal(await page.getAttribute('#menu-button', 'aria-expanded'), 'false');
            }
            await close();
        });
    }
});

describe('worked by touch', () => {
    for (const v of [phones[0], phones[6]]) {
        test(`taps every box on ${v.name}`, async () => {
            const { page, close } = await open({ ...v, touch: true });
            for (const box of boxes) {
                const before = await checked(page, box);
                if (await page.evaluate((id) => document.getElementById(id).disabled, box))
                    continue;
                const { x, y } = await centreOf(page, `#${box}-box`);
                await page.touchscreen.tap(x, y);
                assert.equal(await checked(page, box), !before, box);
            }
            // The animation box started the timer; the readout follows it.
            await page.waitForFunction(() => !document.getElementById('Label10').innerText
                .startsWith('M = 36,0°'));
            await close();
        });

        test(`holds each arrow on ${v.name}`, async () => {
            const { page, context, close } = await open({ ...v, touch: true, clock: true });
            const t = await touch(context, page);
            for (const bar of bars) {
                for (const [side, step] of [['left', -1], ['right', +1]]) {
                    const start = await value(page, bar);
                    const { x, y } = await centreOf(page, `#${bar} .arrow.${side}`);
                    await t.start(x, y);
                    await page.clock.runFor(600);
                    await t.end();
                    // One step at once, one after half a second, one 100 ms later.
                    const moved = (await value(page, bar)) - start;
                    assert.ok(step * moved >= 2, `${bar} ${side}: ${moved}`);
                }
            }
            assert.equal((await readout(page))[0], 'M = 36,0°', 'the time is back where it was');
            await close();
        });

        test(`drags each thumb on ${v.name}`, async () => {
            const { page, context, close } = await open({ ...v, touch: true });
            const t = await touch(context, page);
            for (const bar of bars) {
                const { x, y } = await centreOf(page, `#${bar} .thumb`);
                const trough = await page.locator(`#${bar} .trough`).boundingBox();
                const thumb = await page.locator(`#${bar} .thumb`).boundingBox();
                assert.ok(thumb.width >= 44 && thumb.height >= 44, `${bar} thumb`);
                const [min, max] = await page.evaluate((id) => [
                    Number(document.getElementById(id).ariaValueMin),
                    Number(document.getElementById(id).ariaValueMax)], bar);
                const travel = trough.width - thumb.width;
                const to = trough.x + 10 + thumb.width / 2;
                await t.start(x, y);
                await t.move(to, y);
                await page.waitForFunction(([id, n]) => Math.abs(
                    Number(document.getElementById(id).ariaValueNow) - n) <= 1,
                [bar, Math.round(min + 10 * (max - min) / travel)], { polling: 10, timeout: 5000 });
                await t.end();
            }
            const time = await value(page, 'HScroll2');
            assert.equal((await readout(page))[0],
                         `M = ${(time * 0.036).toFixed(1).replace('.', ',')}°`);
            assert.equal(await page.evaluate(() => document.getElementById('Label1').innerText),
                         `e = ${(await value(page, 'HScroll1') / 10000).toFixed(4).replace(/0+$/, '').replace('.', ',')}`);
            await close();
        });
    }
});

describe('following the viewport', () => {
    test('rotation and resizing keep the set-up and the focus, and never loop', async () => {
        const { page, close } = await open({ width: 390, height: 844, ratio: 3, touch: true,
                                             hash: '#e=0.3&projection=1&M=90' });
        await page.focus('#HScroll2');
        await page.keyboard.press('ArrowRight');
        const state = async () => ({
            e: await value(page, 'HScroll1'), time: await value(page, 'HScroll2'),
            projection: await checked(page, 'cPrj'), readout: await readout(page),
            focus: await page.evaluate(() => document.activeElement.id),
        });
        const before = await state();
        assert.equal(before.focus, 'HScroll2');
        for (const [width, height, compact] of [[844, 390, true], [775, 614, false],
                                                [640, 505, false], [600, 480, true],
                                                [390, 844, true]]) {
            const className = () => page.evaluate(() => document.documentElement.className);
            await page.setViewportSize({ width, height });
            await page.waitForFunction((c) => (document.documentElement.className === 'compact') === c,
                                       compact, { timeout: 5000 });
            assert.deepEqual(await state(), before, `${width} x ${height}`);
            // Left alone, it stays as it is: once the redraws the new size asks for are done
            // (a loop would never get there), no more come.
            await page.waitForFunction(() => new Promise((resolve) => {
                const frames = document.getElementById('P').dataset.frames;
                setTimeout(() => resolve(document.getElementById('P').dataset.frames === frames), 100);
            }), null, { timeout: 5000 });
            const frames = await page.evaluate(() => document.getElementById('P').dataset.frames);
            await page.waitForTimeout(200);
            assert.equal(await className(), compact ? 'compact' : '');
            assert.equal(await page.evaluate(() => document.getElementById('P').dataset.frames), frames);
        }
        await close();
    });
});

describe('for assistive tools', () => {
    // The controls in the tree's order with their roles, names and values.
    async function controls(context, page) {
        const cdp = await context.newCDPSession(page);
        const { nodes } = await cdp.send('Accessibility.getFullAXTree');
        await cdp.detach();
        return nodes.filter((n) => !n.ignored &&
                            ['scrollbar', 'checkbox', 'image', 'button', 'StaticText'].includes(n.role?.value))
            .map((n) => [n.role.value, n.name?.value, n.value?.value,
                         n.properties?.find((p) => p.name === 'checked')?.value.value]);
    }

    for (const { name, hash } of settings) {
        test(`the same controls in the same order in either arrangement, ${name}`, async () => {
            const design = await open({ hash });
            const expected = await controls(design.context, design.page);
            await design.close();
            const phone = await open({ width: 390, height: 844, ratio: 3, touch: true, hash });
            await phone.page.tap('#Explanations');
            const seen = await controls(phone.context, phone.page);
            // The one thing added: the button and its text.
            const label = hash ? 'Explanations' : 'Erklärungen';
            const buttons = (tree) => tree.filter(([role]) => role === 'button').map(([, n]) => n);
            assert.deepEqual(buttons(seen).filter((n) => !buttons(expected).includes(n)), [label]);
            assert.deepEqual(seen.filter(([, n]) => n !== label), expected);
            await phone.close();
        });
    }
});
