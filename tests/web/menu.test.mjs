// The page's menu on a tablet worked by touch alone: sharing the set-up (the clipboard, the QR
// code read back by an independent decoder over a real local server), language and palette,
// the figure saved and printed as a browser prints it, reset, the keyboard and assistive tools,
// and the installed app reopening in the last language chosen.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { accessibilityTree, checked, copyApp, open, pageUrl, readout, serveStatic, useBrowser,
         value } from './browser.mjs';

useBrowser();

const tablet = { width: 768, height: 1024, ratio: 2, touch: true };
const boxes = ['Check1', 'cKB', 'cP1', 'cP2', 'cWM', 'cWE', 'cWny', 'cP', 'cPrj'];

let folder;
before(() => {
    folder = mkdtempSync(join(tmpdir(), 'kepler-menu-'));
});
after(() => {
    if (folder)
        rmSync(folder, { recursive: true, force: true });
});

async function openMenu(page) {
    await page.tap('#menu-button');
    assert.equal(await page.getAttribute('#menu-button', 'aria-expanded'), 'true');
    assert.equal(await page.isVisible('#menu'), true);
}

async function choose(page, entry) {
    await openMenu(page);
    await page.tap(`#menu-${entry}`);
}

// The set-up as the page shows it.
const setup = async (page) => {
    const state = { e: await value(page, 'HScroll1'), time: await value(page, 'HScroll2'),
                    speed: await value(page, 'HScroll3'), readout: await readout(page) };
    for (const box of boxes)
        state[box] = await checked(page, box);
    return state;
};

// The page afresh at a link's address, opened as the link says.
const reopen = (link, options = {}) => {
    const at = link.indexOf('#');
    return open({ ...tablet, ...options, url: link.slice(0, at), hash: link.slice(at) });
};

describe('sharing the set-up', () => {
    test('the link copied during the animation opens the same set-up, running', async () => {
        const { page, context, close } = await open({ ...tablet, clock: true,
                                                      hash: '#e=0.75&projection=1' });
        await context.grantPermissions(['clipboard-read', 'clipboard-write']);
        await page.tap('#Check1-box');
        await page.clock.runFor(1000);
        assert.equal(await checked(page, 'Check1'), true);
        // While it runs the bar's value is held back from assistive tools: the readout tells.
        const shown = { ...await setup(page), time: null };
        assert.notEqual(shown.readout[0], 'M = 36,0°', 'the animation moved the time');
        await choose(page, 'copyLink');
        await page.waitForFunction(() => document.getElementById('menu-note')?.textContent ===
                                   'Link kopiert');
        const link = await page.evaluate(() => navigator.clipboard.readText());
        assert.ok(link.startsWith(`${pageUrl}#`), link);
        assert.match(link, /[#&]run(&|=|$)/);
        await close();

        // It opens where the link was taken and runs on from there.
        const M = shown.readout[0].replace(/^M = (.*)°$/, '$1').replace(',', '.');
        assert.match(link, new RegExp(`[#&]M=${M.replace(/\.0$/, '')}(&|$)`));
        const again = await reopen(link, { clock: true, init: () => {
            window.readouts = [];
            new MutationObserver(() => {
                const l = document.getElementById('Label10');
                if (l)
                    window.readouts.push(l.innerText.split('\n')[0]);
            }).observe(document, { subtree: true, childList: true, characterData: true });
        } });
        assert.ok((await again.page.evaluate(() => window.readouts)).includes(shown.readout[0]));
        assert.deepEqual({ ...await setup(again.page), time: null, readout: null },
                         { ...shown, readout: null });
        await again.close();
    });

    test('the QR code over a local server decodes back to the link', async () => {
        const site = mkdtempSync(join(folder, 'site-'));
        copyApp(site);
        const server = await serveStatic({ '': { folder: site } });
        try {
            const base = `${server.origin}/`;
            const { page, close } = await open({ ...tablet, url: base, hash: '#e=0.3&M=120' });
            await choose(page, 'qrCode');
            const qr = page.locator('#menu-dialog .qr');
            await qr.waitFor();
            const link = await page.locator('#menu-dialog .link').textContent();
            assert.ok(link.startsWith(`${base}#`) && link.includes('e=0.3'), link);
            // Large enough to scan from a distance: most of the tablet's width.
            const box = await qr.boundingBox();
            assert.ok(box.width >= 0.6 * tablet.width, `${box.width} px`);
            const png = join(site, 'qr.png');
            writeFileSync(png, await qr.screenshot());
            const decoded = execFileSync('zbarimg', ['--quiet', '--raw', png], { encoding: 'utf8' });
            assert.equal(decoded.trim(), link);
            // Closed, the focus is back on the menu button.
            await page.tap('#menu-dialog button');
            assert.equal(await page.evaluate(() => document.activeElement.id), 'menu-button');
            await close();
        } finally {
            server.close();
        }
    });

    test('opened as a file, the QR entry says why there is no code', async () => {
        const { page, close } = await open({ ...tablet, hash: '#lang=en' });
        await choose(page, 'qrCode');
        await page.locator('#menu-dialog').waitFor();
        assert.equal(await page.locator('#menu-dialog .qr').count(), 0);
        const text = await page.locator('#menu-dialog p').textContent();
        assert.ok(text.startsWith('The page is open as a file'), text);
        await close();
    });
});

// Words of two letters or more, in lower case, as the language test counts them.
const words = (texts) => new Set(texts.join(' ').split(/[^\p{L}]+/u)
    .filter((w) => w.length > 1).map((w) => w.toLowerCase()));
const shared = new Set(['animation', 'planet', 'ellipse', 'position', 'in', 'sin', 'virt',
                        'kepler', 'png', 'svg', 'qr', 'code', 'link', 'standard']);
// Everything the page and its menu show or say.
const everything = (page) => page.evaluate(() => {
    const all = [document.title, document.getElementById('Form1').innerText,
                 document.getElementById('P-description').textContent,
                 document.getElementById('menu').textContent];
    for (const el of document.querySelectorAll('[aria-label], [aria-valuetext], [title]')) {
        all.push(el.getAttribute('aria-label') ?? '', el.getAttribute('aria-valuetext') ?? '',
                 el.getAttribute('title') ?? '');
    }
    return all;
});

describe('language and palette', () => {
    test('switched from the menu, the set-up kept and nothing German left', async () => {
        const { page, close } = await open({ ...tablet, hash: '#e=0.42&M=200&planet2=1' });
        const german = words(await everything(page));
        const before = await setup(page);
        await choose(page, 'language-en');
        await page.waitForFunction(() => document.documentElement.lang === 'en' &&
            Number(document.getElementById('P').dataset.frames) >= 1, null, { timeout: 10000 });
        const after = await setup(page);
        assert.deepEqual({ ...after, readout: null }, { ...before, readout: null });
        const left = [...words(await everything(page))].filter((w) => german.has(w) &&
                                                                     !shared.has(w));
        assert.deepEqual(left, []);
        assert.equal(await page.getAttribute('#menu-language-en', 'aria-checked'), 'true');

        const background = () => page.evaluate(() => getComputedStyle(document.body)
            .getPropertyValue('--menu-bg'));
        const dark = await background();
        await choose(page, 'palette-projector');
        await page.waitForFunction(() => Number(document.getElementById('P').dataset.frames) >= 1 &&
            document.getElementById('menu-palette-projector')?.ariaChecked === 'true', null,
        { timeout: 10000 });
        assert.notEqual(await background(), dark);
        assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
        assert.deepEqual({ ...await setup(page), readout: null }, { ...before, readout: null });
        await close();
    });

    test('the installed app reopens in the last choice; a link\'s own wins; bad ones are ignored',
         async () => {
        const { page, context, close } = await open(tablet);
        await choose(page, 'language-en');
        await page.waitForFunction(() => document.documentElement.lang === 'en', null,
                                   { timeout: 10000 });
        await choose(page, 'palette-projector');
        await page.waitForFunction(() =>
            document.getElementById('menu-palette-projector')?.ariaChecked === 'true', null,
        { timeout: 10000 });
        // The app's start address, no fragment: the device's choices.
        const fresh = await context.newPage();
        const lang = async (p, url) => {
            // Opened afresh, not only a new fragment.
            await p.goto('about:blank');
            await p.goto(url);
            await p.waitForFunction(() => Number(document.getElementById('P').dataset.frames) >= 1);
            return p.evaluate(() => [document.documentElement.lang,
                                     document.getElementById('menu-palette-projector').ariaChecked]);
        };
        assert.deepEqual(await lang(fresh, pageUrl), ['en', 'true']);
        assert.deepEqual(await lang(fresh, `${pageUrl}#lang=de&e=0.5`), ['de', 'true']);
        // Nonsense kept on the device is passed over.
        for (const [key, bad] of [['kepler.lang', 'xx'], ['kepler.palette', 'neon'],
                                  ['kepler.lang', '<b>'], ['kepler.palette', '']]) {
            await fresh.evaluate(([k, v]) => {
                window.localStorage.setItem('kepler.lang', 'en');
                window.localStorage.setItem('kepler.palette', 'projector');
                window.localStorage.setItem(k, v);
            }, [key, bad]);
            const seen = await lang(fresh, `${pageUrl}#e=0.2`);
            assert.deepEqual(seen, key === 'kepler.lang' ? ['de', 'true'] : ['en', 'false'],
                             `${key}=${bad}`);
        }
        await fresh.close();
        await close();
    });
});

describe('the figure saved and printed', () => {
    test('SVG, and PNG at the screen\'s resolution and at 4x', async () => {
        const { page, close } = await open({ ...tablet, hash: '#e=0.5&M=45' });
        const save = async (entry) => {
            await openMenu(page);
            const [download] = await Promise.all([page.waitForEvent('download'),
                                                  page.tap(`#menu-${entry}`)]);
            return { name: download.suggestedFilename(), data: readFileSync(await download.path()) };
        };
        const svg = await save('saveSvg');
        assert.equal(svg.name, 'Kepler-Figur_e0.5_M45.svg');
        const svgPath = join(folder, svg.name);
        writeFileSync(svgPath, svg.data);
        const rendered = execFileSync('rsvg-convert', ['--format', 'png', svgPath]);
        assert.ok(rendered.length > 1000);

        const size = (png) => {
            assert.deepEqual([...png.subarray(0, 8)], [137, 80, 78, 71, 13, 10, 26, 10]);
            return [png.readUInt32BE(16), png.readUInt32BE(20)];
        };
        const canvas = await page.evaluate(() => [document.getElementById('P').width,
                                                  document.getElementById('P').height]);
        const screen = await save('savePng');
        assert.equal(screen.name, 'Kepler-Figur_e0.5_M45.png');
        assert.deepEqual(size(screen.data), canvas);
        const large = await save('savePng4x');
        assert.deepEqual(size(large.data), [4 * 579, 4 * 494]);
        await close();
    });

    // The browser's own Print at its defaults: no background graphics. The sheet the desktop
    // prints too: the values one a line, the eight boxes as they stand (a greyed one greyed) and
    // the link, with its QR code where the page is served.
    const sheetBoxes = [['cP', 'Planet'], ['cWny', 'Winkel ν'], ['cKB', 'Kreisbahn'],
                        ['cP1', 'virt. Planet 1'], ['cWM', 'Winkel M'], ['cP2', 'virt. Planet 2'],
                        ['cWE', 'Winkel E'], ['cPrj', 'Projektion']];
    const prints = [
        { name: 'through the menu', how: 'menu', hash: '#e=0.6&M=90&projection=1', greyed: 0 },
        { name: 'through the browser', how: 'browser', hash: '#e=0.6&M=90&projection=1', greyed: 0 },
        { name: 'with the diagram open and the circle off', how: 'menu', hash: '#plot=1&circle=0',
          greyed: 5 },
        { name: 'from a web server', how: 'menu', hash: '#e=0.3&M=120', greyed: 0, served: true },
    ];
    prints.forEach(({ name, how, hash, greyed, served = false }, row) => {
        test(`printed ${name}: the sheet's values, boxes and link, the figure light`, async (t) => {
            let base = pageUrl;
            if (served) {
                const site = mkdtempSync(join(folder, 'site-'));
                copyApp(site);
                const server = await serveStatic({ '': { folder: site } });
                t.after(() => server.close());
                base = `${server.origin}/`;
            }
            const { page, context, close } = await open({ ...tablet, url: base, hash });
            if (how === 'menu') {
                // The print preview is left to the browser; here the layout it prints.
                await page.evaluate(() => { window.print = () => {}; });
                await choose(page, 'print');
            }
            const cdp = await context.newCDPSession(page);
            const { data } = await cdp.send('Page.printToPDF', {});
            const file = `print-${row}`;
            const pdf = join(folder, `${file}.pdf`);
            writeFileSync(pdf, data, 'base64');
            const text = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });

            // The link as the menu copies it.
            await context.grantPermissions(['clipboard-read', 'clipboard-write']);
            await choose(page, 'copyLink');
            await page.waitForFunction(() => document.getElementById('menu-note')?.textContent ===
                                       'Link kopiert');
            const shown = await page.evaluate(async () => ({
                e: document.getElementById('Label1').innerText,
                link: await navigator.clipboard.readText(),
            }));
            assert.ok(shown.link.startsWith(`${base}#`), shown.link);
            const expected = [];
            for (const [id, caption] of sheetBoxes) {
                const box = await page.evaluate((i) => {
                    const input = document.getElementById(i);
                    return { checked: input.checked, greyed: input.disabled };
                }, id);
                expected.push({ text: `${box.checked ? '☑' : '☐'} ${caption}`, greyed: box.greyed });
            }
            assert.equal(expected.filter((b) => b.greyed).length, greyed);
            await page.emulateMedia({ media: 'print' });
            const sheet = await page.evaluate(() => {
                const out = document.getElementById('print');
                const texts = (selector) => [...out.querySelectorAll(selector)]
                    .map((e) => e.textContent);
                return {
                    values: texts('.values > p:not(.heading):not(.box)'),
                    headings: texts('.heading'),
                    boxes: [...out.querySelectorAll('.box')].map((b) => ({
                        text: b.textContent, greyed: b.classList.contains('greyed'),
                        colour: getComputedStyle(b).color })),
                    link: texts('.link'),
                };
            });
            // The readout's ν is a Latin v in the label's symbol font; on paper the Greek letter.
            const angles = (await readout(page)).join(', ').replace('v =', 'ν =');
            assert.deepEqual(sheet.values, [`num. Exzentrizität: ${shown.e}`,
                                            `Zeitpunkt: ${(await readout(page))[0]}`,
                                            `Winkel in Grad: ${angles}`]);
            assert.deepEqual(sheet.headings, ['Anzeigen:', 'Link:']);
            assert.deepEqual(sheet.boxes.map(({ text, greyed: g }) => ({ text, greyed: g })),
                             expected);
            // On paper a greyed box prints grey, the others black.
            for (const box of sheet.boxes)
                assert.equal(box.colour, box.greyed ? 'rgb(110, 110, 110)' : 'rgb(0, 0, 0)', box.text);
            assert.deepEqual(sheet.link, [shown.link]);

            // Each box as it stands, ticked or not, as characters that need no background.
            const ticked = expected.filter((b) => b.text.startsWith('☑')).length;
            assert.equal((text.match(/☑/g) ?? []).length, ticked, text);
            assert.equal((text.match(/☐/g) ?? []).length, sheetBoxes.length - ticked, text);
            for (const line of ['Anzeigen:', 'Link:', 'Winkel in Grad: M = ', 'Zeitpunkt: M = ',
                                shown.e])
                assert.ok(text.includes(line), `${line} in ${text}`);
            // On paper each box's tick as dark as the box: black, or grey where it is greyed.
            const ticks = [...execFileSync('pdftotext', ['-bbox', '-f', '1', '-l', '1', pdf, '-'],
                                           { encoding: 'utf8' })
                .matchAll(/xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">[☑☐]</g)]
                .map((m) => m.slice(1).map((points) => Math.round(2 * Number(points))));
            assert.equal(ticks.length, sheetBoxes.length);
            execFileSync('pdftoppm', ['-r', '144', '-png', '-f', '1', '-l', '1', pdf,
                                      join(folder, `${file}-fine`)]);
            ticks.forEach(([left, top, right, bottom], i) => {
                const darkest = 255 * Number(execFileSync('convert', [
                    join(folder, `${file}-fine-1.png`), '-crop',
                    `${right - left}x${bottom - top}+${left}+${top}`, '+repage', '-colorspace',
                    'gray', '-format', '%[fx:minima]', 'info:'], { encoding: 'utf8' }));
                if (expected[i].greyed)
                    assert.ok(Math.abs(darkest - 110) < 15, `${expected[i].text}: ${darkest}`);
                else
                    assert.ok(darkest < 30, `${expected[i].text}: ${darkest}`);
            });
            // The QR code on paper reads back as the link; from a file there is none.
            let decoded = '';
            try {
                decoded = execFileSync('zbarimg', ['--quiet', '--raw',
                                                   join(folder, `${file}-fine-1.png`)],
                                       { encoding: 'utf8' }).trim();
            } catch (e) {
                assert.equal(e.status, 4, 'zbarimg found no code'); // and nothing else went wrong
            }
            assert.equal(decoded, served ? shown.link : '');
            // The page's pixels: mostly white, the figure's dark-red ground nowhere.
            execFileSync('pdftoppm', ['-r', '50', '-png', '-f', '1', '-l', '1', pdf,
                                      join(folder, file)]);
            const png = execFileSync('convert', [join(folder, `${file}-1.png`), '-resize', '1x1!',
                                                  '-format', '%[fx:mean]', 'info:'],
                                     { encoding: 'utf8' });
            assert.ok(Number(png) > 0.9, `mean ${png}`);
            await close();
        });
    });
});

describe('reset', () => {
    test('back to the start set-up, the language kept', async () => {
        const start = await open(tablet);
        const expected = await setup(start.page);
        await start.close();
        const { page, close } = await open({ ...tablet, hash: '#lang=en&e=0.9&M=300&planet=0' });
        await choose(page, 'reset');
        assert.deepEqual({ ...await setup(page), readout: null }, { ...expected, readout: null });
        assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
        await close();
    });
});

describe('by keyboard and for assistive tools', () => {
    test('Tab to the button; Enter, arrows, Home, End and Escape; the focus comes back',
         async () => {
        const { page, close } = await open({ width: 768, height: 1024 });
        const focus = () => page.evaluate(() => document.activeElement.id);
        // After the design's controls: the last of them, then the button.
        for (let i = 0; i < 40 && await focus() !== 'menu-button'; ++i)
            await page.keyboard.press('Tab');
        assert.equal(await focus(), 'menu-button');
        await page.keyboard.press('Enter');
        assert.equal(await focus(), 'menu-copyLink');
        await page.keyboard.press('ArrowDown');
        assert.equal(await focus(), 'menu-qrCode');
        await page.keyboard.press('End');
        assert.equal(await focus(), 'menu-help');
        await page.keyboard.press('ArrowDown');
        assert.equal(await focus(), 'menu-copyLink', 'round from the last');
        await page.keyboard.press('ArrowUp');
        assert.equal(await focus(), 'menu-help');
        await page.keyboard.press('Home');
        assert.equal(await focus(), 'menu-copyLink');
        await page.keyboard.press('Escape');
        assert.equal(await focus(), 'menu-button');
        assert.equal(await page.isVisible('#menu'), false);
        await page.keyboard.press('ArrowUp');
        assert.equal(await focus(), 'menu-help', 'ArrowUp opens at the last');
        await page.keyboard.press('Enter');
        await page.locator('#menu-dialog').waitFor();
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => !document.getElementById('menu-dialog'));
        assert.equal(await focus(), 'menu-button');
        await close();
    });

    test('a menu button, a menu and named entries in the accessibility tree', async () => {
        for (const [hash, name, entries] of [
            ['', 'Menü', ['Link kopieren', 'Zurücksetzen', 'Hilfe']],
            ['#lang=en', 'Menu', ['Copy link', 'Reset', 'Help']]]) {
            const { page, context, close } = await open({ ...tablet, hash });
            let tree = await accessibilityTree(context, page);
            const button = tree.node('button', name);
            assert.equal(tree.property(button, 'hasPopup'), 'menu');
            assert.equal(tree.property(button, 'expanded'), false);
            await openMenu(page);
            tree = await accessibilityTree(context, page);
            assert.equal(tree.property(tree.node('button', name), 'expanded'), true);
            tree.node('menu', name);
            for (const entry of entries)
                tree.node('menuitem', entry);
            for (const entry of ['Deutsch', 'English'])
                tree.node('menuitemradio', entry);
            await close();
        }
    });
});
