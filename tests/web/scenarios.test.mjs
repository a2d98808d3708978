// The shared table of user actions (tests/scenarios/useractions.json) on the real page: the
// same rows as the desktop window's, so that the two front ends cannot drift apart. The page's
// clock runs only for the table's waits, so held buttons repeat exactly as timed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { open, readout, useBrowser, value } from './browser.mjs';

useBrowser();

const table = JSON.parse(readFileSync(new URL('../scenarios/useractions.json', import.meta.url)));
const boxes = ['cP', 'cWny', 'cKB', 'cP1', 'cWM', 'cP2', 'cWE', 'cPrj', 'Check1'];
const startChecked = ['cP', 'cWny', 'cKB', 'cP1', 'cWM', 'cP2', 'cWE'];
const start = { HScroll1: 6000, HScroll2: 1000, HScroll3: 100 };
const keys = { Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown',
               PageUp: 'PageUp', PageDown: 'PageDown', Home: 'Home', End: 'End',
               Space: 'Space', Tab: 'Tab', a: 'a' };
const german = (n, digits) => n.toLocaleString('de-DE', digits === undefined
    ? { maximumSignificantDigits: 15, useGrouping: false }
    : { minimumFractionDigits: digits, maximumFractionDigits: digits, useGrouping: false });

async function centre(page, selector) {
    const r = await page.locator(selector).boundingBox();
    assert.ok(r, `${selector} is on the page`);
    return [r.x + r.width / 2, r.y + r.height / 2];
}

// A place of the table in the page's CSS pixels.
async function place(page, where, pressed) {
    if (where === 'pressed')
        return pressed;
    if (typeof where === 'string') {
        const boxed = boxes.includes(where);
        return centre(page, boxed ? `#${where}-box` : `#${where}`);
    }
    if (where.window) {
        const form = await page.locator('#Form1').boundingBox();
        return [form.x + where.window[0] / 15, form.y + where.window[1] / 15];
    }
    if (where.part === 'square')
        return centre(page, `#${where.control}`);
    const bar = `#${where.control}`;
    if (where.part === 'leftArrow')
        return centre(page, `${bar} .arrow.left`);
    if (where.part === 'rightArrow')
        return centre(page, `${bar} .arrow.right`);
    if (where.part === 'thumb')
        return centre(page, `${bar} .thumb`);
    const r = await page.locator(bar).boundingBox();
    return [r.x + where.x * r.width, r.y + r.height / 2];
}

async function run(page, steps) {
    let pressed = null;
    for (const step of steps) {
        if ('click' in step) {
            await page.mouse.click(...await place(page, step.click, pressed));
        } else if ('press' in step) {
            pressed = await place(page, step.press, pressed);
            await page.mouse.move(...pressed);
            await page.mouse.down();
        } else if ('move' in step) {
            await page.mouse.move(...await place(page, step.move, pressed));
        } else if ('release' in step) {
            await page.mouse.up();
        } else if ('wait' in step) {
            await page.clock.runFor(step.wait);
        } else if ('key' in step) {
            assert.ok(step.key in keys, step.key);
            await page.keyboard.press(keys[step.key]);
        } else if ('wheel' in step) {
            await page.mouse.move(...await place(page, step.wheel, pressed));
            await page.mouse.wheel(0, -120 * step.notches);
        } else if ('contextmenu' in step) {
            await page.mouse.click(...await place(page, step.contextmenu, pressed),
                                   { button: 'right' });
        } else if ('menu' in step) {
            await page.click('#menu-button');
            await page.click(`#menu-${step.menu}`);
        } else {
            assert.fail(`unknown step ${JSON.stringify(step)}`);
        }
    }
}

function verifyBar(name, actual, expected) {
    if (typeof expected === 'number') {
        assert.equal(actual, expected, name);
        return;
    }
    assert.ok(actual >= expected.min && actual <= expected.max,
              `${name} = ${actual}, expected ${expected.min} .. ${expected.max}`);
    if (expected.multipleOf)
        assert.equal(actual % expected.multipleOf, 0, `${name} = ${actual} is off its grid`);
}

for (const { name, steps, expect } of table.scenarios) {
    test(name, async () => {
        const { page, close } = await open({ clock: true });
        await run(page, steps);

        const bars = {};
        for (const bar of Object.keys(start)) {
            bars[bar] = await value(page, bar);
            verifyBar(bar, bars[bar], expect[bar] ?? start[bar]);
        }
        const state = await page.evaluate((ids) => ids.map((id) => {
            const box = document.getElementById(id);
            return { id, checked: box.checked, greyed: box.disabled };
        }), boxes);
        assert.deepEqual(state.filter((b) => b.checked).map((b) => b.id).sort(),
                         [...(expect.checked ?? startChecked)].sort(), 'checked');
        assert.deepEqual(state.filter((b) => b.greyed).map((b) => b.id).sort(),
                         [...(expect.greyed ?? [])].sort(), 'greyed');

        // The e label and the readout's M line follow the bars whatever the row says.
        assert.equal(await page.locator('#Label1').innerText(),
                     `e = ${german(bars.HScroll1 / 10000)}`);
        const lines = await readout(page);
        assert.equal(lines[0], `M = ${german(bars.HScroll2 * 360 / 10000, 1)}°`);
        if (expect.readout)
            assert.deepEqual(lines, expect.readout);
        else if (!('HScroll1' in expect) && !('HScroll2' in expect))
            assert.deepEqual(lines, ['M = 36,0°', 'E = 67,8°', 'v = 106,7°']);

        const diagram = await page.evaluate(() => ({
            shown: document.getElementById('diagram').getClientRects().length > 0,
            checked: document.getElementById('menu-diagram').getAttribute('aria-checked'),
        }));
        assert.deepEqual(diagram, { shown: expect.diagram ?? false,
                                    checked: String(expect.diagram ?? false) }, 'diagram');

        const focus = await page.evaluate(() => document.activeElement?.id || 'nothing');
        assert.equal(focus, expect.focus ?? 'HScroll1', 'focus');
        await close();
    });
}
