// The page as an app: served by a plain static web server from the five files the README says
// to copy, it can be installed and then starts and animates with the network gone.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { launchOptions } from './chromium.mjs';
import { copyApp, figureDrawn, frames, offlineReady, open, serveStatic,
         useBrowser } from './browser.mjs';

useBrowser();

let folder, server, base;
before(async () => {
    folder = mkdtempSync(join(tmpdir(), 'kepler-site-'));
    copyApp(folder);
    // Serves the folder and nothing else, the folder's address as its index.html.
    server = await serveStatic({ kepler: { folder } });
    base = `${server.origin}/kepler/`;
});
after(() => {
    server?.close();
    if (folder)
        rmSync(folder, { recursive: true, force: true });
});

describe('app', () => {
    test('is installable by Chromium\'s own check, with its name, icons and colours', async () => {
        // Chromium installs nothing from a private window: this check needs a profile.
        const profile = mkdtempSync(join(tmpdir(), 'kepler-profile-'));
        const context = await chromium.launchPersistentContext(profile, launchOptions);
        const page = context.pages()[0] ?? await context.newPage();
        const problems = [];
        page.on('console', (m) => {
            if (m.type() === 'error' || m.type() === 'warning')
                problems.push(m.text());
        });
        const close = async () => {
            await context.close();
            rmSync(profile, { recursive: true, force: true });
            assert.deepEqual(problems, []);
        };
        await page.goto(base);
        await offlineReady(page);
        const cdp = await context.newCDPSession(page);
        const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
        const manifest = await cdp.send('Page.getAppManifest');
        assert.deepEqual(manifest.errors, []);
        const parsed = JSON.parse(manifest.data);
        assert.equal(parsed.name, await page.title());
        assert.equal(parsed.display, 'standalone');
        assert.deepEqual(parsed.icons.map((i) => i.sizes), ['192x192', '512x512']);
        // The icons are what the manifest says they are.
        for (const size of [192, 512]) {
            const icon = await page.evaluate(async (s) => {
                const image = await createImageBitmap(await (await fetch(`icon-${s}.png`)).blob());
                return [image.width, image.height];
            }, size);
            assert.deepEqual(icon, [size, size]);
        }
        await close();
    });

    test('starts and animates again with the network cut', async () => {
        const { page, context, close } = await open({ url: base, hash: '#palette=projector' });
        await offlineReady(page);
        await context.setOffline(true);
        for (const address of [null, base, `${base}index.html`]) {
            if (address)
                await page.goto(address + '#palette=projector');
            else
                await page.reload();
            await figureDrawn(page);
            const before = await frames(page);
            await page.click('#Check1');
            await page.waitForFunction((n) => Number(document.getElementById('P').dataset.frames) > n + 5,
                                       before, { timeout: 10000 });
            await page.click('#Check1');
        }
        // Offline, in the palette its link names.
        assert.equal(await page.evaluate(
            () => getComputedStyle(document.getElementById('Form1')).backgroundColor),
                     'rgb(255, 255, 255)');
        await close();
    });

    test('asks for nothing beyond the page when opened as a file', async () => {
        const { page, requests, close } = await open();
        assert.equal(requests.length, 1);
        assert.equal(await page.evaluate(() => document.querySelector('link[rel=manifest]')), null);
        assert.equal(await page.evaluate(() => navigator.serviceWorker?.controller ?? null), null);
        await close();
    });
});
