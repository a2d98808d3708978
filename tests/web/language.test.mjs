// The page in each language, chosen by the link: every caption and spoken text, no German left
// in another language, the user's number format in any language, and every text within its
// control's room as the browser lays it out.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { accessibilityTree, open, readout, useBrowser } from './browser.mjs';

useBrowser();

// One row per language, as its table holds it.
const languages = [
    {
        code: 'de', hash: '',
        title: 'Animation zur Keplerschen Gleichung',
        captions: {
            Label1: 'e = 0,6', Check1: 'Animation', Label2: 'num. Exzentrizität:',
            Label3: 'Zeitpunkt:', Label4: 'Geschwindigkeit:', cKB: 'Kreisbahn',
            cP1: 'virt. Planet 1', cP2: 'virt. Planet 2', cWM: 'Winkel M', cWE: 'Winkel E',
            cWny: 'Winkel', Label5: 'ν', Label6: 'Anzeigen:',
            Label7: 'Der Winkel M nimmt proportional zur Zeit zu, d.h. der graue Planet bewegt ' +
                    'sich gleichmäßig.',
            Label8: 'Der Winkel E ist die Lösung der Keplerschen Gleichung  E = M + e · sin(E).',
            Label9: 'Die Position des echten Planeten ergibt sich aus der senkrechten Projektion ' +
                    'des hellblauen Planeten auf die Ellipse.',
            Label11: 'Lehrmittel Astronomie', cP: 'Planet', cPrj: 'Projektion',
        },
        bars: [['num. Exzentrizität', 'e = 0,6'], ['Zeitpunkt', 'M = 36,0°'],
               ['Geschwindigkeit', '3,6° je Schritt']],
        boxes: ['Animation', 'Kreisbahn', 'virt. Planet 1', 'virt. Planet 2', 'Winkel M',
                'Winkel E', 'Winkel ν', 'Planet', 'Projektion'],
        picture: 'Umlaufbahn',
        figure: 'Umlaufbahn mit Sonne, e = 0,6. Angezeigt: Ellipse, Planet, Winkel ν, Kreisbahn, ' +
                'virt. Planet 1, Winkel M, virt. Planet 2, Winkel E. ' +
                'M = 36,0°, E = 67,8°, ν = 106,7°.',
    },
    {
        code: 'en', hash: '#lang=en',
        title: 'Animation of Kepler’s Equation',
        captions: {
            Label1: 'e = 0,6', Check1: 'Animation', Label2: 'Eccentricity:', Label3: 'Time:',
            Label4: 'Speed:', cKB: 'Circle', cP1: 'Virt. planet 1', cP2: 'Virt. planet 2',
            cWM: 'Angle M', cWE: 'Angle E', cWny: 'Angle', Label5: 'ν', Label6: 'Show:',
            Label7: 'The mean anomaly M grows in proportion to time, i.e. the grey planet moves ' +
                    'uniformly.',
            Label8: 'The eccentric anomaly E is the solution of Kepler’s equation  ' +
                    'E = M + e · sin(E).',
            Label9: 'The position of the real planet follows from the vertical projection of the ' +
                    'light blue planet onto the ellipse.',
            Label11: 'Astronomy teaching aid', cP: 'Planet', cPrj: 'Projection',
        },
        bars: [['Eccentricity', 'e = 0,6'], ['Time', 'M = 36,0°'], ['Speed', '3,6° per step']],
        boxes: ['Animation', 'Circle', 'Virtual planet 1', 'Virtual planet 2', 'Mean anomaly M',
                'Eccentric anomaly E', 'True anomaly ν', 'Planet', 'Projection'],
        picture: 'Orbit',
        figure: 'Orbit with sun, e = 0,6. Shown: Ellipse, Planet, True anomaly ν, Circle, ' +
                'Virtual planet 1, Mean anomaly M, Virtual planet 2, Eccentric anomaly E. ' +
                'M = 36,0°, E = 67,8°, ν = 106,7°.',
    },
];

// The text a control shows: a label's or a check box's text span.
const shownText = (page, id) => page.evaluate((i) => {
    const el = document.getElementById(`${i}-box`) ?? document.getElementById(i);
    return el.querySelector('span').textContent;
}, id);

// Everything the page shows or says, for the word check.
const everything = (page) => page.evaluate(() => {
    const all = [document.title, document.getElementById('Form1').innerText,
                 document.getElementById('P-description').textContent];
    for (const el of document.querySelectorAll('[aria-label], [aria-valuetext]'))
        all.push(el.getAttribute('aria-label') ?? '', el.getAttribute('aria-valuetext') ?? '');
    return all;
});

// Words of two letters or more, in lower case: one-letter names and symbols are shared.
const words = (texts) => new Set(texts.join(' ').split(/[^\p{L}]+/u)
    .filter((w) => w.length > 1).map((w) => w.toLowerCase()));
// Words English and German share; "virt." abbreviates both "virtuell" and "virtual"; names and
// file types are no one's.
const shared = new Set(['animation', 'planet', 'ellipse', 'position', 'in', 'sin', 'virt',
                        'kepler', 'png', 'svg']);

// Each captioned control's room in the design, in pixels (twips over 15).
const rooms = {
    Label2: { width: 125 }, Label3: { width: 69 }, Label4: { width: 111 }, Label6: { width: 65 },
    Label5: { width: 6 }, Label11: { width: 137 },
    Label7: { height: 56 }, Label8: { height: 73 }, Label9: { height: 93 },
    Check1: { box: true }, cKB: { box: true }, cP1: { box: true }, cP2: { box: true },
    cWM: { box: true }, cWE: { box: true }, cWny: { box: true }, cP: { box: true },
    cPrj: { box: true },
};

describe('language', () => {
    for (const l of languages) {
        test(`${l.code}: the page's language, title and every caption`, async () => {
            const { page, close } = await open({ hash: l.hash });
            assert.equal(await page.evaluate(() => document.documentElement.lang), l.code);
            assert.equal(await page.title(), l.title);
            assert.equal(await page.getAttribute('#Form1', 'aria-label'), l.title);
            for (const [id, caption] of Object.entries(l.captions))
                assert.equal(await shownText(page, id), caption, id);
            await close();
        });

        test(`${l.code}: what assistive tools read`, async () => {
            const { page, context, close } = await open({ hash: l.hash });
            const tree = await accessibilityTree(context, page);
            for (const [name, text] of l.bars) {
                const bar = tree.node('scrollbar', name);
                assert.equal(await page.evaluate((n) => document.querySelector(
                    `[role=scrollbar][aria-label="${n}"]`).ariaValueText, name), text, name);
                assert.ok(bar);
            }
            for (const name of l.boxes)
                assert.ok(tree.node('checkbox', name), name);
            assert.equal(tree.node('image', l.picture).description.value, l.figure);
            assert.deepEqual(tree.liveRegion(),
                             { politeness: 'polite', text: 'M = 36,0°, E = 67,8°, ν = 106,7°' });
            assert.ok(tree.staticTexts().includes('e = 0,6'));
            await close();
        });

        test(`${l.code}: every text within its control's room`, async () => {
            const { page, close } = await open({ hash: l.hash });
            const tooBig = await page.evaluate((all) => {
                const found = [];
                for (const [id, room] of Object.entries(all)) {
                    const box = document.getElementById(`${id}-box`);
                    const el = box ?? document.getElementById(id);
                    const text = el.querySelector('span').getBoundingClientRect();
                    const outer = el.getBoundingClientRect();
                    if (room.box && text.right > outer.right)
                        found.push(`${id} ends at ${text.right}, its box at ${outer.right}`);
                    // The browser measures text in fractions of a pixel, the design in whole ones.
                    if (room.width && text.width > room.width + 0.5)
                        found.push(`${id} is ${text.width} wide, has ${room.width}`);
                    if (room.height && text.height > room.height + 0.5)
                        found.push(`${id} is ${text.height} high, has ${room.height}`);
                }
                return found;
            }, rooms);
            assert.deepEqual(tooBig, []);
            await close();
        });
    }

    test('no German word left in another language', async () => {
        const german = await open();
        const germanWords = words(await everything(german.page));
        assert.ok(germanWords.has('kreisbahn'));
        await german.close();
        for (const l of languages.filter((x) => x.code !== 'de')) {
            const { page, close } = await open({ hash: l.hash });
            const left = [...words(await everything(page))]
                .filter((w) => germanWords.has(w) && !shared.has(w));
            assert.deepEqual(left, [], l.code);
            await close();
        }
    });

    test('a link edited to another language opens the page in it', async () => {
        const { page, close } = await open();
        await page.evaluate(() => { location.hash = 'e=0.9&lang=en'; });
        await page.waitForFunction(() => document.documentElement.lang === 'en', null,
                                   { timeout: 10000 });
        await page.waitForFunction(() => Number(document.getElementById('P').dataset.frames) >= 1);
        assert.equal(await shownText(page, 'Label6'), 'Show:');
        assert.equal(await shownText(page, 'Label1'), 'e = 0,9');
        await close();
    });

    // The number format is the browser's, whatever the language.
    for (const { locale, e, lines, speed } of [
        { locale: 'en-US', e: 'e = 0.6', lines: ['M = 36.0°', 'E = 67.8°', 'v = 106.7°'],
          speed: '3.6° per step' },
        { locale: 'de-DE', e: 'e = 0,6', lines: ['M = 36,0°', 'E = 67,8°', 'v = 106,7°'],
          speed: '3,6° per step' },
    ]) {
        test(`English words with the numbers of ${locale}`, async () => {
            const { page, close } = await open({ locale, hash: '#lang=en' });
            assert.equal(await shownText(page, 'Label1'), e);
            assert.deepEqual(await readout(page), lines);
            assert.equal(await page.getAttribute('#HScroll3', 'aria-valuetext'), speed);
            await close();
        });
    }

    // A link names the language; anything else leaves the page German and says so once.
    const links = [
        { fragment: '#lang=en', code: 'en' },
        { fragment: '#lang=de', code: 'de' },
        { fragment: '#lang=%65%6E', code: 'en' },
        { fragment: '#e=0.6&lang=en&M=36', code: 'en' },
        { fragment: '#lang=fr', code: 'de', said: /lang/ },
        { fragment: '#lang=EN', code: 'de', said: /lang/ },
        { fragment: '#lang=', code: 'de', said: /lang/ },
        { fragment: '#lang=en-GB', code: 'de', said: /lang/ },
        { fragment: '#lang=en&lang=xx', code: 'de', said: /lang/ },
        { fragment: '#lang=%FF%FE', code: 'de', said: /lang/ },
        { fragment: `#lang=${'e'.repeat(5000)}`, code: 'de', said: /longer/ },
    ];
    for (const { fragment, code, said } of links) {
        test(`the link ${fragment.slice(0, 40)} gives ${code}`, async () => {
            const { page, messages, close } = await open({ hash: fragment });
            const info = messages.filter((m) => m.type === 'info').map((m) => m.text);
            assert.equal(await page.evaluate(() => document.documentElement.lang), code);
            assert.equal(await shownText(page, 'Label6'), code === 'en' ? 'Show:' : 'Anzeigen:');
            assert.equal(info.length, said ? 1 : 0, info.join('\n'));
            if (said)
                assert.match(info[0], said);
            await close();
        });
    }
});
