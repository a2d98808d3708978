// The browser page against its targets, in the system's headless Chromium: the page's size,
// the first frame after opening it, the animation's redraw rate, a tick's work and the
// worst-case frame. Times are taken inside the page with performance.now().
//
// Usage: node web-bench.mjs <page.html> [--quick]
//   --quick  a few short runs, to check that the benchmark works (as CTest does)
import { existsSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium } from '../../tests/web/chromium.mjs';

const [pagePath] = process.argv.slice(2).filter((a) => !a.startsWith('--'));
const quick = process.argv.includes('--quick');
if (!pagePath) {
    console.error('usage: node web-bench.mjs <page.html> [--quick]');
    process.exit(2);
}
const url = pathToFileURL(pagePath).href;
const loads = quick ? 3 : 20;
const animateMs = quick ? 1000 : 10000;
const redraws = quick ? 50 : 500;

const median = (xs) => {
    const s = [...xs].sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const quantile = (xs, q) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(q * xs.length))];
const ms = (x) => `${x.toFixed(2)} ms`;

// Runs in the page before its own script: notes when the first redraw has finished and when
// the browser next paints, and times the callbacks of every interval the page sets up, each
// interval apart.
function instrument() {
    window.bench = { intervals: [] };
    new MutationObserver((changes, observer) => {
        if (!changes.some((c) => c.attributeName === 'data-frames'))
            return;
        window.bench.firstRedraw = performance.now();
        requestAnimationFrame(() => { window.bench.firstPaint = performance.now(); });
        observer.disconnect();
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-frames'] });
    const setIntervalOfPage = window.setInterval;
    window.setInterval = (callback, delay, ...rest) => {
        const interval = { tick: callback, ticks: [], starts: [] };
        window.bench.intervals.push(interval);
        return setIntervalOfPage(() => {
            const t0 = performance.now();
            callback();
            interval.starts.push(t0);
            interval.ticks.push(performance.now() - t0);
        }, delay, ...rest);
    };
}

const browser = await launchChromium();

// Pages' contexts not closed yet.
const contexts = new Set();

async function openPage({ width = 775, height = 614, ratio = 1, hash = '' } = {}) {
    const context = await browser.newContext({ viewport: { width, height }, locale: 'de-DE',
                                               deviceScaleFactor: ratio });
    contexts.add(context);
    const page = await context.newPage();
    const requests = [];
    page.on('request', (r) => requests.push(r.url()));
    await page.addInitScript(instrument);
    await page.goto(url + hash);
    await page.waitForFunction(() => window.bench.firstPaint !== undefined);
    return { context, page, requests };
}

const rows = [];
const row = (what, result, target, ok) => rows.push({ what, result, target, ok });

// A failed measurement still closes its page and the browser.
try {
    // Size: the page is one file and requests nothing else from file://; served, it brings its
    // manifest, icons and service worker.
    {
        const { context, requests } = await openPage();
        const appFiles = ['manifest.webmanifest', 'service-worker.js', 'icon-192.png', 'icon-512.png']
            .map((f) => join(dirname(pagePath), f)).filter((f) => existsSync(f));
        const bytes = [pagePath, ...appFiles].reduce((sum, f) => sum + statSync(f).size, 0);
        row('page and everything it loads',
            `${(statSync(pagePath).size / 1024).toFixed(1)} KB in ${requests.length} request(s)`, '', null);
        row(`page with manifest, worker and icons (${1 + appFiles.length} files)`,
            `${(bytes / 1024).toFixed(1)} KB`, '≤ 300 KB', bytes <= 300 * 1024);
        await context.close();
        contexts.delete(context);
    }

    // First frame, each time in a fresh context, at the design's size, on a projector and on a
    // phone in the compact layout.
    const firstPainted = {};
    for (const [width, height, ratio] of [[775, 614, 1], [1920, 1080, 1], [390, 844, 3]]) {
        const redrawn = [], painted = [];
        for (let i = 0; i < loads; ++i) {
            const { context, page } = await openPage({ width, height, ratio });
            const b = await page.evaluate(() => window.bench);
            redrawn.push(b.firstRedraw);
            painted.push(b.firstPaint);
            await context.close();
            contexts.delete(context);
        }
        const at = `at ${width} x ${height}${ratio === 1 ? '' : ` at ${ratio}×`}`;
        firstPainted[at] = median(painted);
        row(`first redraw done ${at}, median of ${loads} (range)`,
            `${ms(median(redrawn))} (${ms(Math.min(...redrawn))} … ${ms(Math.max(...redrawn))})`, '', null);
        row(`first frame painted ${at}, median of ${loads} (range)`,
            `${ms(median(painted))} (${ms(Math.min(...painted))} … ${ms(Math.max(...painted))})`,
            '≤ 300 ms', median(painted) <= 300);
    }
    {
        const phone = firstPainted['at 390 x 844 at 3×'], design = firstPainted['at 775 x 614'];
        row('first frame painted on the phone against 775 x 614', `${(phone / design).toFixed(2)} ×`,
            '≤ 1 × 775 x 614', phone <= design);
    }

    // CPU of the running animation, all of Chromium's processes, at the design's size, on a
    // projector with and without the diagram and on a phone, in turns so that all meet the same
    // load from elsewhere.
    {
        const cdp = await browser.newBrowserCDPSession();
        const cpu = async () => (await cdp.send('SystemInfo.getProcessInfo')).processInfo
            .reduce((sum, p) => sum + p.cpuTime, 0);
        const share = { small: [], large: [], diagram: [], phone: [] };
        for (let round = 0; round < (quick ? 1 : 3); ++round) {
            for (const [key, width, height, ratio, hash] of [['small', 775, 614, 1, ''],
                                                             ['large', 1920, 1080, 1, ''],
                                                             ['diagram', 1920, 1080, 1, '#plot=1'],
                                                             ['phone', 390, 844, 3, '']]) {
                const { context, page } = await openPage({ width, height, ratio, hash });
                await page.click('#Check1');
                await page.waitForTimeout(500);
                const c0 = await cpu(), t0 = performance.now();
                await page.waitForTimeout(animateMs / 2);
                share[key].push((await cpu() - c0) / ((performance.now() - t0) / 1000));
                await context.close();
                contexts.delete(context);
            }
        }
        const small = median(share.small), large = median(share.large);
        const pct = (x) => `${(100 * x).toFixed(1)} %`;
        row(`CPU while animating at 775 x 614, median of ${share.small.length}`, pct(small), '', null);
        row(`CPU while animating at 1920 x 1080, median of ${share.large.length}`,
            `${pct(large)} (${(large / small).toFixed(2)} × 775 x 614)`, '≤ 1.5 × 775 x 614',
            large <= 1.5 * small);
        const diagram = median(share.diagram);
        row(`CPU while animating at 1920 x 1080 with the diagram, median of ${share.diagram.length}`,
            `${pct(diagram)} (${(diagram / large).toFixed(2)} × without)`, '≤ 1.3 × without',
            diagram <= 1.3 * large);
        const phone = median(share.phone);
        row(`CPU while animating at 390 x 844 at 3×, compact, median of ${share.phone.length}`,
            `${pct(phone)} (${(phone / small).toFixed(2)} × 775 x 614)`, '≤ 1.25 × 775 x 614',
            phone <= 1.25 * small);
        await cdp.detach();
    }

    // The running animation: redraws a second, and the work of each tick. The animation's timer is
    // the interval that ticked most among those started by the click on "Animation".
    {
        const { context, page } = await openPage();
        const before = await page.evaluate(() => window.bench.intervals.length);
        await page.click('#Check1');
        await page.waitForTimeout(500);
        const animation = await page.evaluate((n) => {
            const started = window.bench.intervals.slice(n);
            if (started.length === 0)
                return -1;
            const busiest = started.reduce((a, b) => (b.ticks.length > a.ticks.length ? b : a));
            return window.bench.intervals.indexOf(busiest);
        }, before);
        if (animation < 0)
            throw new Error('starting the animation set up no interval');
        const frames = () => page.evaluate((i) => [Number(document.getElementById('P').dataset.frames),
                                                   performance.now(),
                                                   window.bench.intervals[i].ticks.length], animation);
        const [f0, t0, n0] = await frames();
        await page.waitForTimeout(animateMs);
        const [f1, t1, n1] = await frames();
        const { ticks, starts } = await page.evaluate((i) => window.bench.intervals[i], animation);
        const rate = (f1 - f0) / ((t1 - t0) / 1000);
        const measured = ticks.slice(n0, n1);
        const gaps = starts.slice(n0, n1).map((s, i, all) => (i ? s - all[i - 1] : 25)).slice(1);
        row('redraws a second while animating', `${rate.toFixed(2)} (largest gap ${ms(Math.max(...gaps))})`,
            '40 ± 1', Math.abs(rate - 40) <= 1);
        row(`a tick's work, median of ${measured.length} (95th percentile)`,
            `${ms(median(measured))} (${ms(quantile(measured, 0.95))})`, '≤ 1 ms median',
            median(measured) <= 1);
        // The timer's resolution inside the page is 0.1 ms; back-to-back ticks give a finer mean.
        const mean = await page.evaluate(([n, which]) => {
            const tick = window.bench.intervals[which].tick;
            const t = performance.now();
            for (let i = 0; i < n; ++i)
                tick();
            return (performance.now() - t) / n;
        }, [redraws, animation]);
        row(`a tick's work, mean of ${redraws} back to back`, ms(mean), '', null);
        await context.close();
        contexts.delete(context);
    }

    // The worst-case frame (e = 0.9998 at time 2) against the start figure's, each redrawn by
    // toggling the box of the angle ν.
    {
        const { context, page } = await openPage();
        const redraw = () => page.evaluate((n) => {
            const box = document.getElementById('cWny');
            const t = performance.now();
            for (let i = 0; i < n; ++i)
                box.click();
            return (performance.now() - t) / n;
        }, redraws);
        await redraw(); // compiled and warmed up
        const typical = await redraw();
        await page.focus('#HScroll1');
        await page.keyboard.press('End');
        await page.keyboard.press('ArrowLeft');
        await page.focus('#HScroll2');
        await page.keyboard.press('Home');
        await page.keyboard.press('ArrowRight');
        await page.keyboard.press('ArrowRight');
        const label = await page.locator('#Label1').innerText();
        const worst = await redraw();
        row(`typical frame (e = 0,6, time 1000), mean of ${redraws}`, ms(typical), '', null);
        row(`worst-case frame (${label}, time 2), mean of ${redraws}`,
            `${ms(worst)} (${(worst / typical).toFixed(2)} × typical)`, '≤ 1.5 × typical',
            worst <= 1.5 * typical);
        await context.close();
        contexts.delete(context);
    }
} finally {
    for (const context of contexts)
        await context.close().catch(() => {});
    await browser.close();
}

const width = Math.max(...rows.map((r) => r.what.length));
const resultWidth = Math.max(...rows.map((r) => r.result.length));
const targetWidth = Math.max(...rows.map((r) => r.target.length)) + 1;
for (const r of rows) {
    const verdict = r.ok === null ? '' : r.ok ? 'met' : 'MISSED';
    console.log(`${r.what.padEnd(width)}  ${r.result.padEnd(resultWidth)}  ${r.target.padEnd(targetWidth)}${verdict}`);
}
