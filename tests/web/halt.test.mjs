// The page when the program stops on an error: a note in the window area with the error's
// text, the error logged, and the page otherwise as it was.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { frames, open, readout, useBrowser } from './browser.mjs';

useBrowser();

// Runs before the page's script: wraps the program's imports so that the next readout written
// after a redraw fails in the way `window.failNext` names. `abort` goes through the runtime's
// own abort, as std::abort does; `trap` throws what the engine throws for a WebAssembly trap.
function failingRedraw() {
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = (binary, imports) => {
        for (const module of Object.values(imports)) {
            const abort = Object.values(module).find((f) => f.name === '_abort');
            for (const [key, f] of Object.entries(module)) {
                if (f.name !== '_kd_text')
                    continue;
                module[key] = (...args) => {
                    const how = window.failNext;
                    window.failNext = undefined;
                    if (how === 'abort')
                        abort();
                    if (how === 'trap')
                        throw new WebAssembly.RuntimeError('unreachable');
                    return f(...args);
                };
            }
        }
        return instantiate(binary, imports);
    };
}

const german = /^Das Programm wurde wegen eines Fehlers angehalten\./;
for (const { how, detail, hash, says } of [
    { how: 'abort', detail: /Aborted/, hash: '', says: german },
    { how: 'trap', detail: /unreachable/, hash: '', says: german },
    { how: 'trap', detail: /unreachable/, hash: '#lang=en',
      says: /^The program was stopped by an error\./ },
]) {
    test(`a redraw that stops on ${how} is reported in the window area ${hash}`, async () => {
        const { page, problems, requests, close } = await open({ init: failingRedraw, hash });
        const logged = [];
        page.on('console', (m) => logged.push(m.text()));
        try {
            assert.equal(await page.locator('#halted').count(), 0);
            const before = await readout(page);
            await page.evaluate((h) => { window.failNext = h; }, how);
            await page.click('#cWny');

            const note = page.locator('#halted');
            await note.waitFor();
            assert.equal(await note.getAttribute('role'), 'alert');
            const text = await note.innerText();
            assert.match(text, says);
            assert.match(await note.locator('.detail').innerText(), detail);
            // It covers the window area, so that no one works controls that no longer answer.
            assert.deepEqual(await note.boundingBox(),
                             await page.locator('#Form1').boundingBox());
            assert.ok(logged.some((l) => l.startsWith('Kepler animation halted: ') &&
                                         detail.test(l)), logged.join('\n'));

            // What went wrong is that one uncaught error, nothing else.
            const uncaught = problems.filter((p) => p.startsWith('uncaught'));
            assert.equal(uncaught.length, 1, problems.join('\n'));
            assert.match(uncaught[0], detail);
            problems.length = 0;
            // The rest of the page stands: the figure and readout as last drawn, the controls
            // in place, one note however often the user tries again.
            assert.equal(await page.locator('#Form1 > *').count() > 20, true);
            assert.deepEqual(await readout(page), before);
            assert.ok(await frames(page) > 3);
            await page.click('#cWny', { force: true });
            await page.keyboard.press('ArrowRight');
            assert.equal(await note.count(), 1);
            assert.ok(problems.every((p) => !p.startsWith('uncaught')), problems.join('\n'));
            problems.length = 0;
            assert.ok(requests.every((r) => r.startsWith('file:')));
        } finally {
            await close();
        }
    });
}
