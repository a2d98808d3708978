// The controls by mouse and keyboard, as a user works them, and the animation's timer.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { checked, frames, open, readout, useBrowser, value, visibleElements } from './browser.mjs';

useBrowser();

const allShown = ['planet', 'planet1', 'planet2', 'circle', 'ellipse', 'M arc', 'E arc', 'ny arc'];

// The readout's first line for a time bar position, as German writes it.
const mLine = (time) => `M = ${(time * 0.036).toFixed(1).replace('.', ',')}°`;

async function rect(page, selector) {
    return page.locator(selector).boundingBox();
}

describe('check boxes', () => {
    // Each box alone, clicked, changes the figure exactly as that box should: a box confused
    // with another shows here. `redraws` counts the cascade's redraws.
    const boxes = [
        { box: 'cP', gone: ['planet', 'ny arc', 'ellipse'], unchecked: ['cWny'], redraws: 2 },
        { box: 'cWny', gone: ['ny arc'], redraws: 1 },
        { box: 'cKB', gone: ['planet1', 'planet2', 'circle', 'M arc', 'E arc'],
          greyed: ['cP1', 'cP2', 'cWM', 'cWE', 'cPrj'], redraws: 1 },
        { box: 'cP1', gone: ['planet1', 'M arc'], unchecked: ['cWM'], redraws: 2 },
        { box: 'cWM', gone: ['M arc'], redraws: 1 },
        { box: 'cP2', gone: ['planet2', 'E arc'], unchecked: ['cWE'], redraws: 2 },
        { box: 'cWE', gone: ['E arc'], redraws: 1 },
        { box: 'cPrj', added: ['projection'], redraws: 1 },
    ];
    for (const { box, gone = [], added = [], unchecked = [], greyed = [], redraws } of boxes) {
        test(`${box} toggled alone changes the figure as it should`, async () => {
            const { page, close } = await open();
            assert.deepEqual(await visibleElements(page), allShown);
            const before = await frames(page);
            const wasChecked = await checked(page, box);
            await page.click(`#${box}`);
            assert.equal(await checked(page, box), !wasChecked);
            assert.equal(await frames(page), before + redraws);
            const expected = [...allShown, ...added].filter((e) => !gone.includes(e)).sort();
            assert.deepEqual((await visibleElements(page)).sort(), expected);
            for (const other of unchecked)
                assert.equal(await checked(page, other), false, `${other} follows`);
            for (const other of greyed) {
                const state = await page.evaluate((id) => ({
                    disabled: document.getElementById(id).disabled,
                    colour: getComputedStyle(document.getElementById(`${id}-box`)).color,
                }), other);
                assert.deepEqual(state, { disabled: true, colour: 'rgb(150, 150, 150)' }, other);
            }
            await close();
        });
    }

    test('the space bar toggles the focused box', async () => {
        const { page, close } = await open();
        await page.focus('#cWny');
        await page.keyboard.press('Space');
        assert.equal(await checked(page, 'cWny'), false);
        assert.ok(!(await visibleElements(page)).includes('ny arc'));
        await close();
    });

    test('a greyed box takes neither click nor space bar', async () => {
        const { page, close } = await open();
        await page.click('#cKB');
        const before = await frames(page);
        const active = () => page.evaluate(() => document.activeElement.id);
        for (const box of ['cP1', 'cPrj']) {
            const r = await rect(page, `#${box}`);
            await page.mouse.click(r.x + r.width / 2, r.y + r.height / 2);
            // The focus stays on the circle's box, so the space bar reaches a control.
            assert.equal(await active(), 'cKB');
        }
        // Tab passes the greyed boxes by; the space bar toggles the box it lands on.
        await page.keyboard.press('Tab');
        assert.equal(await active(), 'cWny');
        await page.keyboard.press('Space');
        assert.equal(await checked(page, 'cWny'), false);
        assert.equal(await frames(page), before + 1);
        assert.equal(await checked(page, 'cP1'), true);
        assert.equal(await checked(page, 'cPrj'), false);
        await close();
    });
});

describe('scroll bars', () => {
    // From the start: e at 6000, time at 1000, speed at 100.
    const keys = [
        { bar: 'HScroll2', key: 'ArrowRight', to: 1001, redraws: 1 },
        { bar: 'HScroll2', key: 'ArrowDown', to: 1001, redraws: 1 },
        { bar: 'HScroll2', key: 'ArrowLeft', to: 999, redraws: 1 },
        { bar: 'HScroll2', key: 'ArrowUp', to: 999, redraws: 1 },
        { bar: 'HScroll2', key: 'PageDown', to: 1100, redraws: 1 },
        { bar: 'HScroll2', key: 'PageUp', to: 900, redraws: 1 },
        { bar: 'HScroll2', key: 'Home', to: 0, redraws: 1 },
        { bar: 'HScroll2', key: 'End', to: 10000, redraws: 1 },
        { bar: 'HScroll2', key: 'a', to: 1000, redraws: 0 },
        { bar: 'HScroll1', key: 'End', to: 9999, redraws: 1, e: 'e = 0,9999' },
        { bar: 'HScroll1', key: 'PageUp', to: 5900, redraws: 1, e: 'e = 0,59' },
        { bar: 'HScroll3', key: 'ArrowRight', to: 101, redraws: 0 },
        { bar: 'HScroll3', key: 'Home', to: 1, redraws: 0 },
    ];
    for (const { bar, key, to, redraws, e } of keys) {
        test(`${key} on the focused ${bar} moves it to ${to}`, async () => {
            const { page, close } = await open();
            await page.focus(`#${bar}`);
            const before = await frames(page);
            await page.keyboard.press(key);
            assert.equal(await value(page, bar), to);
            assert.equal(await frames(page), before + redraws);
            if (bar === 'HScroll2')
                assert.equal((await readout(page))[0], mLine(to));
            if (e)
                assert.equal(await page.locator('#Label1').innerText(), e);
            // The keys move the bar, not the page.
            assert.equal(await page.evaluate(() => window.scrollX + window.scrollY), 0);
            await close();
        });
    }

    // Arrows by the small change, the trough beside the thumb by the large one.
    const clicks = [
        { where: 'left arrow', at: (bar) => [bar.x + 8, bar.y + 8], to: 999 },
        { where: 'right arrow', at: (bar) => [bar.x + bar.width - 8, bar.y + 8], to: 1001 },
        { where: 'trough left of the thumb', at: (bar, thumb) => [thumb.x - 20, bar.y + 8], to: 900 },
        { where: 'trough right of the thumb',
          at: (bar, thumb) => [thumb.x + thumb.width + 20, bar.y + 8], to: 1100 },
    ];
    for (const { where, at, to } of clicks) {
        test(`a click on the time bar's ${where} moves it to ${to}`, async () => {
            // The page's timers wait for the test, so a click is never taken for a held button.
            const { page, close } = await open({ clock: true });
            const bar = await rect(page, '#HScroll2');
            const thumb = await rect(page, '#HScroll2 .thumb');
            await page.mouse.click(...at(bar, thumb));
            assert.equal(await value(page, 'HScroll2'), to);
            assert.equal((await readout(page))[0], mLine(to));
            await close();
        });
    }

    test('a held trough pages on until released', async () => {
        const { page, close } = await open({ clock: true });
        const bar = await rect(page, '#HScroll2');
        await page.mouse.move(bar.x + bar.width - 30, bar.y + 8);
        await page.mouse.down();
        assert.equal(await value(page, 'HScroll2'), 1100);
        await page.clock.runFor(500);
        assert.equal(await value(page, 'HScroll2'), 1200);
        await page.clock.runFor(100);
        assert.equal(await value(page, 'HScroll2'), 1400);
        await page.mouse.up();
        await page.clock.runFor(1000);
        assert.equal(await value(page, 'HScroll2'), 1400);
        await close();
    });

    // A drag runs Scroll at each new position (one redraw each) and Change on release if the
    // thumb ends elsewhere than it started (one more).
    const drags = [
        { name: 'forward', moves: [50, 100, 150], releaseRedraws: 1 },
        { name: 'picked up and put back unmoved', moves: [], releaseRedraws: 0 },
    ];
    for (const { name, moves, releaseRedraws } of drags) {
        test(`dragging the time bar's thumb ${name}`, async () => {
            const { page, close } = await open({ clock: true });
            const trough = await rect(page, '#HScroll2 .trough');
            const thumb = await rect(page, '#HScroll2 .thumb');
            const travel = trough.width - thumb.width;
            const left = thumb.x - trough.x;
            const y = thumb.y + thumb.height / 2;
            await page.mouse.move(thumb.x + thumb.width / 2, y);
            await page.mouse.down();
            let redraws = await frames(page);
            assert.equal(await value(page, 'HScroll2'), 1000);
            for (const dx of moves) {
                await page.mouse.move(thumb.x + thumb.width / 2 + dx, y);
                const expected = Math.round((left + dx) * 10000 / travel);
                assert.equal(await value(page, 'HScroll2'), expected);
                assert.equal((await readout(page))[0], mLine(expected));
                assert.equal(await frames(page), ++redraws);
            }
            await page.mouse.up();
            assert.equal(await frames(page), redraws + releaseRedraws);
            await close();
        });
    }
});

describe('animation', () => {
    // While it runs, the time bar's value is held back from assistive tools; the readout shows
    // where it is.
    const at = async (page) => (await readout(page))[0];

    test('advances the time bar one step per tick of 25 ms, never catching up', async () => {
        const { page, close } = await open({ clock: true });
        await page.click('#Check1');
        const before = await frames(page);
        await page.clock.runFor(25);
        assert.equal(await at(page), mLine(1100));
        assert.equal(await frames(page), before + 1);
        await page.clock.runFor(100);
        assert.equal(await at(page), mLine(1500));
        assert.equal(await frames(page), before + 5);
        // A page kept busy for a second gets one tick afterwards, not forty.
        await page.clock.fastForward(1000);
        assert.equal(await frames(page), before + 6);
        assert.equal(await at(page), mLine(1600));
        // Stopped, it stays.
        await page.click('#Check1');
        await page.clock.runFor(200);
        assert.equal(await value(page, 'HScroll2'), 1600);
        assert.equal(await frames(page), before + 6);
        await close();
    });

    test('steps by the speed bar and wraps at the end of the revolution', async () => {
        const { page, close } = await open({ clock: true });
        await page.focus('#HScroll3');
        await page.keyboard.press('End');
        await page.focus('#HScroll2');
        await page.keyboard.press('End');
        await page.click('#Check1');
        await page.clock.runFor(25);
        assert.equal(await at(page), mLine(250));
        await page.clock.runFor(25);
        assert.equal(await at(page), mLine(500));
        await close();
    });
});

describe('focus', () => {
    const orders = [
        { name: 'all enabled', circle: true,
          order: ['HScroll1', 'HScroll2', 'Check1', 'HScroll3', 'cKB', 'cP1', 'cP2', 'cWM',
                  'cWE', 'cWny', 'P', 'cP', 'cPrj'] },
        { name: 'circle off skips the greyed boxes', circle: false,
          order: ['HScroll1', 'HScroll2', 'Check1', 'HScroll3', 'cKB', 'cWny', 'P', 'cP'] },
    ];
    for (const { name, circle, order } of orders) {
        test(`Tab goes through the design's order: ${name}`, async () => {
            const { page, close } = await open();
            if (!circle) {
                await page.click('#cKB');
                await page.focus('#HScroll1');
            }
            const active = () => page.evaluate(() => document.activeElement.id);
            const seen = [await active()];
            for (let i = 1; i < order.length; ++i) {
                await page.keyboard.press('Tab');
                seen.push(await active());
            }
            assert.deepEqual(seen, order);
            await page.keyboard.press('Shift+Tab');
            assert.equal(await active(), order.at(-2));
            await close();
        });
    }
});
