// Plays the web build in headless Chromium: accepts consent, picks English, plays level 1 to the win popup with taps,
// clicks and keys, reloads and checks that the progress was kept. Usage:
//   node web/test/smoke.mjs [BUILD_DIR] [SCREENSHOT.png]
// The positions to aim at come from the same build run under node (the script command 'where'), and the
// words from the shipped level file, so the test follows the content as it is.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from '../serve.mjs';

const buildDir = resolve(process.argv[2] || 'build/web');
const shotFile = resolve(process.argv[3] || join(buildDir, 'smoke-win.png'));
const canvasWidth = 1080, canvasHeight = 1920;  // the game's reference canvas
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

function firstLevelWords() {
  const text = readFileSync(join(buildDir, 'assets/Levels/en.txt'), 'utf8').replace(/^\uFEFF/, '');
  const line = text.split(/\r?\n/).map((l) => l.trim()).find((l) => l && !l.startsWith('#'));
  return line.split(',').map((w) => w.trim().toUpperCase());
}

// Where each object sits on the reference canvas, at the moment the player would tap it.
function positions(words) {
  const keys = [...new Set([...words[1].slice(1)])].map((c) => `where Key_${c}`);
  const script = ['where ConsentAcceptButton', 'tap ConsentAcceptButton', 'wait 0.2', 'where LanguageButton_en', 'where LanguageApplyButton', 'tap LanguageApplyButton', 'wait 0.2',
    'where HomePlayButton', 'tap HomePlayButton', 'wait 1.5', 'where TutorialCloseButton',
    'tap TutorialCloseButton', 'wait 0.5', ...keys, 'where KeyEnter', ''].join('\n');
  const work = mkdtempSync(join(tmpdir(), 'tavrin-smoke-'));
  try {
    writeFileSync(join(work, 'where.tvs'), script);
    const out = execFileSync(process.execPath, [join(buildDir, 'tavrin-node.js'), '--headless', '--data-dir',
      join(work, 'data'), '--script', join(work, 'where.tvs')],
      { env: { ...process.env, LANG: 'en_US.UTF-8', LC_ALL: '', LC_MESSAGES: '' }, encoding: 'utf8' });
    const found = {};
    for (const m of out.matchAll(/^where (\S+) ([\d.]+) ([\d.]+)$/gm)) found[m[1]] = [Number(m[2]), Number(m[3])];
    return found;
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

function check(condition, message) {
  if (!condition) throw new Error(message);
  console.log(`ok: ${message}`);
}

async function pagePoint(page, point) {
  if (!point) throw new Error('an object to tap was not placed by the node build');
  const [x, y] = point;
  const box = await (await page.$('#canvas')).boundingBox();
  return [box.x + (x / canvasWidth) * box.width, box.y + (y / canvasHeight) * box.height];
}

async function readSave(page) {
  return page.evaluate(() => {
    try { return new TextDecoder().decode(FS.readFile('/data/save.json')).replace(/^\uFEFF/, ''); }
    catch { return null; }
  }).then((t) => (t ? JSON.parse(t) : null));
}

async function until(what, test, ms = 15000) {
  for (const end = Date.now() + ms; Date.now() < end; await sleep(100)) if (await test()) return;
  throw new Error(`timed out waiting for ${what}`);
}

async function started(page) {
  await page.waitForFunction(() => typeof Module === 'object' && Module.tavrinFirstFrameMs, { timeout: 30000 });
  return page.evaluate(() => Module.tavrinFirstFrameMs);
}

function launchArgs() {
  const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--lang=en-US',
    // No network here: nothing in the background may try to reach one.
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // Chromium's sandbox refuses root
  return args;
}

async function play(page, at, words) {
  const tap = async (name) => { const [x, y] = await pagePoint(page, at[name]); await page.touchscreen.tap(x, y); };
  const click = async (name) => { const [x, y] = await pagePoint(page, at[name]); await page.mouse.click(x, y); };
  await click('ConsentAcceptButton');  // a first start asks for consent before the language
  await sleep(400);
  await click('LanguageButton_en');
  await click('LanguageApplyButton');
  await sleep(400);
  await tap('HomePlayButton');
  await sleep(2000);
  await click('TutorialCloseButton');
  await sleep(800);
  for (const c of words[1].slice(1)) await click(`Key_${c}`);
  await click('KeyEnter');
  await sleep(900);
  for (const word of words.slice(2)) {
    await page.keyboard.type(word.slice(1).toLowerCase(), { delay: 40 });
    await page.keyboard.press('Enter');
    await sleep(900);
  }
}

// A hidden page tells the game (which saves what is pending) and copies the folder out.
async function hideAndShow(page) {
  const before = await page.evaluate(() => Module.tavrinPersisted);
  const setVisibility = (state) => page.evaluate((s) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => s });
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
  await setVisibility('hidden');
  await until('the hidden page to store its data', () => page.evaluate((n) => Module.tavrinPersisted > n, before));
  await setVisibility('visible');
  check(true, 'hiding the page stores the data folder');
}

// A new player whose browser prefers Romanian gets Romanian as the system language.
async function romanianBrowser(browser, url, at) {
  const context = await browser.createBrowserContext();  // its own, empty storage
  try {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(navigator, 'languages', { get: () => ['ro-RO', 'en-US'] });
    });
    await page.setViewport({ width: 540, height: 960 });
    await page.goto(url, { waitUntil: 'load' });
    await started(page);
    for (const name of ['ConsentAcceptButton', 'LanguageApplyButton']) {
      const [x, y] = await pagePoint(page, at[name]);
      await page.mouse.click(x, y);
      await sleep(400);
    }
    await until('the Romanian choice in the save', async () => (await readSave(page))?.languageCode === 'ro');
    check(true, 'a browser preferring Romanian starts in Romanian');
  } finally {
    await context.close();
  }
}

async function main() {
  const words = firstLevelWords();
  const at = positions(words);
  const server = await serve(buildDir, 0);
  const url = `http://127.0.0.1:${server.address().port}/tavrin.html`;
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true, args: launchArgs() });
  try {
    const page = await browser.newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
    await page.setViewport({ width: 412, height: 860, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await page.goto(url, { waitUntil: 'load' });
    const firstFrameMs = await started(page);
    console.log(`first frame after ${firstFrameMs.toFixed(0)} ms`);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight };
    });
    check(Math.abs(canvas.cssW / canvas.cssH - 9 / 16) < 0.01, `canvas at 9:16 (${canvas.cssW} x ${canvas.cssH} CSS px)`);
    check(canvas.w >= 2 * canvas.cssW - 2, `canvas drawn at the screen's pixel ratio (${canvas.w} x ${canvas.h})`);

    await play(page, at, words);
    check(await page.evaluate(() => Module.SDL2?.audioContext?.state === 'running'), 'audio is running after the first input');
    await until('the won level in the save', async () => (await readSave(page))?.languagesProgress?.[0]?.currentLevel === 1);
    check(true, `level 1 won with ${words.slice(1).join(', ')}`);
    await sleep(1500);
    await page.screenshot({ path: shotFile });
    console.log(`screenshot: ${shotFile}`);
    await until('the save to reach the browser storage', 
      () => page.evaluate(() => Module.tavrinPersisted > 0 && !Module.tavrinPersistPending()));

    await page.reload({ waitUntil: 'load' });
    await started(page);
    const kept = await readSave(page);
    check(kept?.languagesProgress?.[0]?.currentLevel === 1, 'after a reload the progress is kept');
    await sleep(500);
    await page.screenshot({ path: shotFile.replace(/\.png$/, '-reload.png') });
    await hideAndShow(page);
    await romanianBrowser(browser, url, at);
    check(problems.length === 0, `no page errors${problems.length ? ': ' + problems.join('; ') : ''}`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().then(() => console.log('smoke: 1 passed, 0 failed'), (e) => {
  console.error(`smoke: ${e.message}`);
  console.log('smoke: 0 passed, 1 failed');
  process.exit(1);
});
