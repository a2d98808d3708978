// What assistive tools get, read from Chromium's accessibility tree.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { accessibilityTree, open, readout, useBrowser } from './browser.mjs';

useBrowser();

// The value text as the bar states it. This Chromium's tree leaves `valuetext` empty for every
// range widget (a plain role="slider" too), so it is read from the attribute the tree is built
// from.
const valueText = (page, id) => page.evaluate((i) => document.getElementById(i).ariaValueText, id);

// The readout's lines as one sentence, with the Greek ν for its Latin stand-in.
const spoken = (lines) => lines.map((l) => l.replace(/^v = /, 'ν = ')).join(', ');

describe('accessibility tree', () => {
    const bars = [
        { id: 'HScroll1', name: 'num. Exzentrizität', min: 0, max: 9999, now: 6000, text: 'e = 0,6' },
        { id: 'HScroll2', name: 'Zeitpunkt', min: 0, max: 10000, now: 1000, text: 'M = 36,0°' },
        { id: 'HScroll3', name: 'Geschwindigkeit', min: 1, max: 250, now: 100,
          text: '3,6° je Schritt' },
    ];
    const boxes = [
        ['Animation', 'false'], ['Kreisbahn', 'true'], ['virt. Planet 1', 'true'],
        ['virt. Planet 2', 'true'], ['Winkel M', 'true'], ['Winkel E', 'true'],
        ['Winkel ν', 'true'], ['Planet', 'true'], ['Projektion', 'false'],
    ];

    test('names every control, with states and values in the user\'s terms', async () => {
        const { page, context, close } = await open();
        const tree = await accessibilityTree(context, page);
        for (const { id, name, min, max, now, text } of bars) {
            const bar = tree.node('scrollbar', name);
            assert.equal(tree.property(bar, 'orientation'), 'horizontal', name);
            assert.deepEqual([tree.property(bar, 'valuemin'), tree.property(bar, 'valuemax'),
                              bar.value.value], [min, max, now], name);
            assert.equal(await valueText(page, id), text);
        }
        assert.equal(tree.property(tree.node('scrollbar', 'num. Exzentrizität'), 'focused'), true);
        for (const [name, state] of boxes)
            assert.equal(tree.property(tree.node('checkbox', name), 'checked'), state, name);
        // The e label reads as its text.
        assert.ok(tree.staticTexts().includes('e = 0,6'));
        // The readout as a polite live region, in one line.
        assert.deepEqual(tree.liveRegion(),
                         { politeness: 'polite', text: 'M = 36,0°, E = 67,8°, ν = 106,7°' });
        // The picture: a focusable image with a name and what it shows now.
        const picture = tree.node('image', 'Umlaufbahn');
        assert.equal(tree.property(picture, 'focusable'), true);
        assert.equal(picture.description.value,
                     'Umlaufbahn mit Sonne, e = 0,6. Angezeigt: Ellipse, Planet, Winkel ν, ' +
                     'Kreisbahn, virt. Planet 1, Winkel M, virt. Planet 2, Winkel E. ' +
                     'M = 36,0°, E = 67,8°, ν = 106,7°.');
        await close();
    });

    test('a key on the time bar changes its value text and the live region', async () => {
        const { page, context, close } = await open();
        await page.focus('#HScroll2');
        await page.keyboard.press('PageDown');
        const tree = await accessibilityTree(context, page);
        assert.equal(tree.node('scrollbar', 'Zeitpunkt').value.value, 1100);
        assert.equal(await valueText(page, 'HScroll2'), 'M = 39,6°');
        const lines = await readout(page);
        assert.equal(lines[0], 'M = 39,6°');
        assert.deepEqual(tree.liveRegion(), { politeness: 'polite', text: spoken(lines) });
        assert.match(tree.node('image', 'Umlaufbahn').description.value, /M = 39,6°/);
        await close();
    });

    test('toggling "Planet" unchecks "Winkel ν" and updates the picture\'s description',
         async () => {
        const { page, context, close } = await open();
        await page.focus('#cP');
        await page.keyboard.press('Space');
        const tree = await accessibilityTree(context, page);
        assert.equal(tree.property(tree.node('checkbox', 'Planet'), 'checked'), 'false');
        assert.equal(tree.property(tree.node('checkbox', 'Winkel ν'), 'checked'), 'false');
        assert.match(tree.node('image', 'Umlaufbahn').description.value,
                     /Angezeigt: Kreisbahn, virt\. Planet 1, Winkel M, virt\. Planet 2, Winkel E\./);
        await close();
    });

    test('greyed boxes are disabled', async () => {
        const { page, context, close } = await open();
        await page.click('#cKB');
        const tree = await accessibilityTree(context, page);
        for (const name of ['virt. Planet 1', 'virt. Planet 2', 'Winkel M', 'Winkel E', 'Projektion'])
            assert.equal(tree.property(tree.node('checkbox', name), 'disabled'), true, name);
        assert.equal(tree.property(tree.node('checkbox', 'Planet'), 'disabled'), undefined);
        await close();
    });

    test('while the animation runs nothing is announced; once it stops, once', async () => {
        const { page, context, close } = await open({ clock: true });
        const before = await accessibilityTree(context, page);
        const description = before.node('image', 'Umlaufbahn').description.value;
        await page.click('#Check1');
        await page.clock.runFor(100);
        const lines = await readout(page);
        assert.equal(lines[0], 'M = 50,4°');
        const running = await accessibilityTree(context, page);
        assert.deepEqual(running.liveRegion(), before.liveRegion());
        assert.equal(running.node('image', 'Umlaufbahn').description.value, description);
        assert.equal(running.node('scrollbar', 'Zeitpunkt').value.value, 1000);
        assert.equal(await valueText(page, 'HScroll2'), 'M = 36,0°');

        await page.click('#Check1');
        const stopped = await accessibilityTree(context, page);
        assert.deepEqual(stopped.liveRegion(), { politeness: 'polite', text: spoken(lines) });
        assert.match(stopped.node('image', 'Umlaufbahn').description.value, /M = 50,4°/);
        assert.equal(stopped.node('scrollbar', 'Zeitpunkt').value.value, 1400);
        assert.equal(await valueText(page, 'HScroll2'), 'M = 50,4°');
        await close();
    });
});
