// Starts the system's headless Chromium in the same way for the browser tests and the page's
// benchmark; CHROMIUM may name another browser binary. Registers nothing on import.
import { chromium } from 'playwright-core';

export const launchOptions = {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    timeout: 60000,
};

export function launchChromium() {
    return chromium.launch(launchOptions);
}
