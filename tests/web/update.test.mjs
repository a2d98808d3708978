// The installed page meeting a new build, served as a plain static server serves files: with
// their old modification dates and no Cache-Control, so that the browser may keep any of them in
// its HTTP cache for weeks. And two copies of the page on one server, each its own app.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { appFiles, copyApp, figureDrawn, offlineReady, open, serveStatic,
         useBrowser } from './browser.mjs';

useBrowser();

const source = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'web');
// Each build's files as a copy that kept their times shows them: A's a year old, B's a month.
const day = 24 * 3600 * 1000;
const lastModified = { A: new Date(Date.now() - 365 * day), B: new Date(Date.now() - 30 * day) };

let scratch, builds, server, origin;
// What the server holds: the first segment of an address to a build.
const site = {};

// A build's five files in a folder of their own, its page marked with the build's name, and its
// service worker written over them as the build writes it.
function makeBuild(name) {
    const folder = join(scratch, name);
    mkdirSync(folder);
    copyApp(folder);
    const page = join(folder, 'index.html');
    writeFileSync(page, readFileSync(page, 'utf8')
        .replace('<head>', `<head>\n<meta name="kepler-build" content="${name}">`));
    execFileSync(process.execPath, [join(source, 'write-worker.js'), join(source, 'service-worker.js'),
                                    join(folder, 'service-worker.js'),
                                    ...appFiles.filter((f) => f !== 'service-worker.js')
                                        .map((f) => join(folder, f))]);
    return { build: name, folder, modified: lastModified[name] };
}

before(async () => {
    scratch = mkdtempSync(join(tmpdir(), 'kepler-builds-'));
    builds = { A: makeBuild('A'), B: makeBuild('B') };
    server = await serveStatic(site);
    origin = server.origin;
});
after(() => {
    server?.close();
    if (scratch)
        rmSync(scratch, { recursive: true, force: true });
});

// Starts the page at that address, as opening the installed app does, and waits for its figure.
async function start(page, address) {
    await page.goto('about:blank');
    await page.goto(address);
    await figureDrawn(page);
}

function build(page) {
    return page.evaluate(() => document.querySelector('meta[name=kepler-build]').content);
}

describe('a new build', () => {
    for (const { lang, hash, says } of [
        { lang: 'German', hash: '', says: 'Neue Version – neu laden' },
        { lang: 'English', hash: '#lang=en', says: 'New version – reload' },
    ]) {
        test(`reaches the open page through a notice in ${lang}, a click loading it`, async () => {
            site.kepler = builds.A;
            const base = `${origin}/kepler/`;
            const { page, close } = await open({ url: base, hash });
            await offlineReady(page);
            await start(page, base + hash);
            assert.equal(await build(page), 'A');
            // A build that is the same as the one installed brings no notice.
            assert.equal(await page.locator('#newVersion').count(), 0);

            site.kepler = builds.B;
            await start(page, base + hash);
            assert.equal(await build(page), 'A');
            const notice = page.locator('#newVersion');
            await notice.waitFor({ timeout: 10000 });
            assert.equal(await notice.innerText(), says);
            await Promise.all([page.waitForEvent('load'), notice.click()]);
            await page.waitForFunction(() => Number(document.getElementById('P').dataset.frames) >= 3);
            assert.equal(await build(page), 'B');
            assert.equal(await page.locator('#newVersion').count(), 0);
            await close();
        });
    }

    test('opens at the start after the one that fetched it, without the network', async () => {
        site.kepler = builds.A;
        const base = `${origin}/kepler/`;
        const { page, context, close } = await open({ url: base });
        await offlineReady(page);
        site.kepler = builds.B;
        await start(page, base);
        await page.locator('#newVersion').waitFor({ timeout: 10000 });
        await context.setOffline(true);
        await start(page, base);
        assert.equal(await build(page), 'B');
        await close();
    });
});

describe('two copies on one server', () => {
    test('each still starts without the network after the other was visited', async () => {
        site.kepler = builds.A;
        site['kepler-test'] = builds.B;
        const { page, context, close } = await open({ url: `${origin}/kepler/` });
        await offlineReady(page);
        await start(page, `${origin}/kepler-test/`);
        await offlineReady(page);
        await start(page, `${origin}/kepler/`);
        // Only the app's own caches, as once the browser has dropped what its HTTP cache held.
        await (await context.newCDPSession(page)).send('Network.clearBrowserCache');
        await context.setOffline(true);
        for (const [folder, name] of [['kepler', 'A'], ['kepler-test', 'B'], ['kepler', 'A']]) {
            await start(page, `${origin}/${folder}/`);
            assert.equal(await build(page), name);
        }
        await close();
    });
});
