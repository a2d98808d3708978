// The set-up in the page's address: a link restores exactly what it names, the address follows
// the user (not the running animation), a reload keeps it, bad links say what they ignored on
// the console's info level only, and the menu saves the figure as SVG; Ctrl+S stays the
// browser's.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { checked, frames, open, readout, useBrowser, value } from './browser.mjs';

useBrowser();

const boxes = ['cP', 'cWny', 'cKB', 'cP1', 'cWM', 'cP2', 'cWE', 'cPrj'];

// Everything the user sees of the set-up, and the canvas's pixels.
async function shown(page) {
    const state = { readout: await readout(page), e: await page.locator('#Label1').innerText() };
    for (const bar of ['HScroll1', 'HScroll2', 'HScroll3'])
        state[bar] = await value(page, bar);
    for (const box of [...boxes, 'Check1']) {
        state[box] = await checked(page, box);
        state[`${box} disabled`] = await page.evaluate((id) => document.getElementById(id).disabled,
                                                       box);
    }
    state.pixels = await page.evaluate(() => {
        const c = document.getElementById('P');
        const copy = new OffscreenCanvas(c.width, c.height).getContext('2d');
        copy.drawImage(c, 0, 0);
        return Array.from(copy.getImageData(0, 0, c.width, c.height).data).join(',');
    });
    return state;
}

const hash = (page) => page.evaluate(() => location.hash);
const historyLength = (page) => page.evaluate(() => history.length);

describe('link', () => {
    // The same set-up reached by clicks and keys from the start.
    const lessons = [
        {
            name: 'only the circle and E, e = 0.9',
            link: 'e=0.9&M=36&planet=0&angleNu=0&planet1=0&angleM=0',
            byHand: async (page) => {
                await page.focus('#HScroll1');
                for (let i = 0; i < 30; ++i)
                    await page.keyboard.press('PageDown');
                await page.click('#cP');
                await page.click('#cP1');
            },
        },
        {
            name: 'circle off, projection on, half a turn',
            link: 'e=0.3&M=180&circle=0&projection=1',
            byHand: async (page) => {
                await page.focus('#HScroll1');
                for (let i = 0; i < 30; ++i)
                    await page.keyboard.press('PageUp');
                await page.focus('#HScroll2');
                for (let i = 0; i < 40; ++i)
                    await page.keyboard.press('PageDown');
                await page.click('#cPrj');
                await page.click('#cKB');
            },
        },
    ];
    for (const { name, link, byHand } of lessons) {
        for (const viewport of [{ width: 775, height: 614, ratio: 1 },
                                { width: 1280, height: 900, ratio: 2, touch: true }]) {
            test(`${name} at ${viewport.width} x ${viewport.height}, ratio ${viewport.ratio}`,
                 async () => {
                const linked = await open({ ...viewport, hash: `#${link}` });
                assert.equal(await frames(linked.page), 4, 'one redraw for the whole link');
                const clicked = await open({ ...viewport, clock: true });
                await byHand(clicked.page);
                assert.deepEqual(await shown(linked.page), await shown(clicked.page));
                await linked.close();
                await clicked.close();
            });
        }
    }

    test('the address follows the user with no new history entries, and a reload keeps it',
         async () => {
        const { page, close } = await open({ clock: true });
        assert.equal(await hash(page), '');
        const entries = await historyLength(page);
        await page.click('#cPrj');
        await page.clock.runFor(1000);
        assert.equal(await hash(page), '#e=0.6&M=36&projection=1');
        await page.focus('#HScroll3');
        await page.keyboard.press('Home');
        await page.focus('#HScroll2');
        await page.keyboard.press('PageDown');
        await page.clock.runFor(1000);
        assert.equal(await hash(page), '#e=0.6&M=39.6&speed=1&projection=1');
        assert.equal(await historyLength(page), entries);

        const before = await shown(page);
        await page.reload();
        await page.waitForFunction(() => Number(document.getElementById('P').dataset.frames) >= 4);
        assert.deepEqual(await shown(page), before);
        await close();
    });

    test('the address stands still while the animation runs and follows once it stops',
         async () => {
        const { page, close } = await open({ clock: true, hash: '#e=0.5&M=0&speed=10' });
        await page.click('#Check1');
        await page.clock.runFor(2000);
        assert.notEqual((await readout(page))[0], 'M = 0,0°', 'the animation ran');
        assert.equal(await hash(page), '#e=0.5&M=0&speed=10');
        await page.click('#Check1');
        const stoppedAt = await value(page, 'HScroll2');
        assert.ok(stoppedAt > 0);
        await page.clock.runFor(1000);
        const m = String(Math.round(stoppedAt * 36) / 1000);
        assert.equal(await hash(page), `#e=0.5&M=${m}&speed=10`);
        await close();
    });

    test('an edited address is applied', async () => {
        const { page, close } = await open({ clock: true });
        await page.evaluate(() => { location.hash = '#e=0.25&circle=0'; });
        await page.waitForFunction(() => document.getElementById('cKB').checked === false);
        assert.equal(await page.locator('#Label1').innerText(), 'e = 0,25');
        assert.equal(await page.evaluate(() => document.getElementById('cP1').disabled), true);
        await close();
    });

    const bad = [
        { link: 'e=abc&foo=1&M=72', says: 'ignored in the set-up: e=abc: not a number; "foo": unknown key',
          bars: { HScroll1: 6000, HScroll2: 2000 } },
        { link: 'e=2&M=-5&speed=9999', says: 'e=2: out of range, 0.9999 used',
          bars: { HScroll1: 9999, HScroll2: 0, HScroll3: 250 } },
        { link: 'e=0.9%00&M=%zz&lang=fr&palette=x&planet=yes', says: 'unreadable characters',
          bars: { HScroll1: 6000, HScroll2: 1000 } },
        { link: `e=0.7&${'x=1&'.repeat(400)}M=90`, says: 'longer than 1024 characters',
          bars: { HScroll1: 7000, HScroll2: 1000 } },
        { link: 'gr\u00f6\u00dfe=\u{1F600}&e=0.8', says: 'unreadable characters',
          bars: { HScroll1: 8000 } },
    ];
    for (const { link, says, bars } of bad) {
        test(`a bad link "${link.slice(0, 40)}" starts, says so once on the info level`,
             async () => {
            const { page, messages, close } = await open({ hash: `#${link}` });
            const infos = messages.filter((m) => m.type === 'info');
            assert.equal(infos.length, 1, JSON.stringify(messages));
            assert.ok(infos[0].text.includes(says), infos[0].text);
            for (const [bar, at] of Object.entries(bars))
                assert.equal(await value(page, bar), at, bar);
            await close(); // fails on any warning or error
        });
    }

    test('the menu saves the figure as SVG by a tap and leaves the layout alone', async () => {
        const { page, close } = await open({ hash: '#e=0.8&M=90&projection=1', touch: true,
                                             width: 768, height: 1024 });
        const layout = await page.evaluate(() => document.getElementById('Form1').innerHTML);
        // Ctrl+S is the browser's again: the page takes nothing from it.
        const taken = await page.evaluate(() => {
            const e = new KeyboardEvent('keydown', { key: 's', ctrlKey: true, cancelable: true });
            window.dispatchEvent(e);
            return e.defaultPrevented;
        });
        assert.equal(taken, false);
        await page.tap('#menu-button');
        const [download] = await Promise.all([
            page.waitForEvent('download'),
            page.tap('#menu-saveSvg'),
        ]);
        assert.equal(download.suggestedFilename(), 'Kepler-Figur_e0.8_M90.svg');
        const path = await download.path();
        const { readFile } = await import('node:fs/promises');
        const svg = await readFile(path, 'utf8');
        // Well formed, the picture box's size, the figure's elements.
        const parsed = await page.evaluate((text) => {
            const doc = new DOMParser().parseFromString(text, 'image/svg+xml');
            const error = doc.querySelector('parsererror');
            const root = doc.documentElement;
            return { error: error ? error.textContent : null, width: root.getAttribute('width'),
                     height: root.getAttribute('height'),
                     kinds: [...new Set([...root.children].map((c) => c.tagName))].sort() };
        }, svg);
        assert.deepEqual(parsed, { error: null, width: '15.3193cm', height: '13.0704cm',
                                   kinds: ['circle', 'ellipse', 'line', 'path', 'rect', 'text'] });
        assert.equal(await page.evaluate(() => document.getElementById('Form1').innerHTML),
                     layout);
        await close();
    });
});
