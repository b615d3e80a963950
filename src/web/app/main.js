// The main window as a page: it renders the core's form (camtune.js, a Panel)
// and forwards the user's events to it. Every list entry, label, check and
// stored byte is the core's; this file only builds controls and moves files.

import { camtune, panel } from './core.js';
import './page.js';
import { tr, translated } from './texts.js';
import { element } from './ui.js';

// The windows' dialogs come when first opened (and are asked for as soon as
// the window is ready): the page starts without them.
const dialogs = () => import('./dialogs.js');
const mms = () => import('./mms.js');

const texts = camtune.panelTexts();

const settings = document.getElementById('settings');
const pairs = document.getElementById('pairs');
const message = document.getElementById('message');
const fileInput = document.getElementById('file');

const lists = panel.lists();
const numbers = panel.numbers();
const switches = panel.switches();
// A unit list stands in its number field's row, named by the field's label.
const unitLists = new Set(numbers.map((n) => n.unitList));

const selects = [];
const inputs = [];
const radios = [];

function selectFor(index) {
  const select = element('select', { id: `list-${index}` });
  for (const entry of lists[index].entries) select.append(translated(element('option'), entry));
  select.addEventListener('change', () => {
    panel.choose(index, select.selectedIndex);
    render();
  });
  selects[index] = select;
  return select;
}

function row(label, control, ...rest) {
  return element('div', { className: 'row' }, translated(element('label', { htmlFor: control.id }), label),
    element('div', { className: 'field' }, control, ...rest));
}

function build() {
  lists.forEach((list, i) => {
    if (!unitLists.has(i)) settings.append(row(list.label, selectFor(i)));
  });
  numbers.forEach((number, i) => {
    const input = element('input', { type: 'text', id: `number-${i}`, inputMode: 'numeric' });
    for (const event of ['input', 'change']) input.addEventListener(event, () => panel.type(i, input.value));
    inputs[i] = input;
    const unit = number.unitList >= 0 ? [selectFor(number.unitList)] : [];
    for (const select of unit) translated(select, number.label, 'aria-label');
    settings.append(row(number.label, input, ...unit, translated(element('span', { className: 'hint' }), number.hint)));
  });
  switches.forEach((pair, i) => {
    if (!pair.shown) return;
    const choice = (on) => {
      const radio = element('input', { type: 'radio', name: `pair-${i}`, value: on ? 'on' : 'off' });
      // On opens the pair's dialog whenever it is clicked, On already or not,
      // and the pair is On only when the dialog ended with OK.
      radio.addEventListener(on ? 'click' : 'change', async () => {
        panel.switch(i, on && (await (await dialogs()).openPairDialog(i)));
        render();
      });
      return radio;
    };
    const on = choice(true);
    const off = choice(false);
    radios[i] = on;
    pairs.append(element('fieldset', { className: 'row' }, translated(element('legend'), pair.label),
      element('div', { className: 'choices' }, element('label', {}, on, translated(element('span'), texts.on)),
        element('label', {}, off, translated(element('span'), texts.off)))));
    off.checked = true;
  });
  settings.removeAttribute('aria-busy');
}

// The form's state into the controls; a field being typed in keeps its text.
function render() {
  panel.lists().forEach((list, i) => { selects[i].selectedIndex = list.selection; });
  panel.numbers().forEach((number, i) => {
    if (document.activeElement !== inputs[i]) inputs[i].value = number.text;
  });
  panel.switches().forEach((pair, i) => {
    if (!radios[i]) return;
    radios[i].checked = pair.on;
    document.querySelector(`input[name="pair-${i}"][value="off"]`).checked = !pair.on;
  });
}

// The window's message: the core's texts, one a line, in the user's language
// (again when it changes).
let said = [];
function say(...sources) {
  said = sources.filter(Boolean);
  message.textContent = said.map(tr).join('\n');
  if (said.length) message.focus();
}
document.addEventListener('camtune-language', () => {
  message.textContent = said.map(tr).join('\n');
});

async function load(file) {
  // The core needs no more than one byte past the file's length to judge it.
  const bytes = new Uint8Array(await file.slice(0, camtune.configSize + 1).arrayBuffer());
  const result = panel.load(bytes);
  say(result.message);
  render();
  document.dispatchEvent(new Event('camtune-loaded'));
}

async function write(bytes) {
  if (typeof globalThis.camtuneCaptureSave === 'function') return globalThis.camtuneCaptureSave(bytes);
  if ('showSaveFilePicker' in globalThis) {
    const handle = await globalThis.showSaveFilePicker({ suggestedName: 'menu.cfg' });
    const stream = await handle.createWritable();
    await stream.write(bytes);
    await stream.close();
    return undefined;
  }
  const link = element('a', { href: URL.createObjectURL(new Blob([bytes])), download: 'menu.cfg' });
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
  return undefined;
}

async function save() {
  for (const [i, input] of inputs.entries()) panel.type(i, input.value);
  const { bytes, refusal } = panel.collect();
  render();
  say(refusal?.message);
  if (refusal && refusal.field >= 0) inputs[refusal.field].select();
  try {
    await write(bytes);
    panel.takeBaseline();
    say(refusal?.message, texts.saveOk);
  } catch (e) {
    if (e.name !== 'AbortError') say(String(e.message || e));
  }
}

build();
render();
// The buttons by the core's texts (their ids are the names of those texts).
for (const id of Object.keys(texts.buttons)) translated(document.getElementById(id), texts.buttons[id]);
// The file picker, which the Load button opens, is named by it.
translated(fileInput, texts.buttons.load, 'aria-label');

document.getElementById('default').addEventListener('click', async () => {
  // The desktop asks in a message box, Yes or No.
  if (!(await (await dialogs()).askRestoreDefaults())) return;
  panel.restoreDefaults();
  say();
  render();
});
document.getElementById('load').addEventListener('click', () => fileInput.click());
fileInput.addEventListener('change', () => {
  if (fileInput.files.length) load(fileInput.files[0]);
  fileInput.value = '';
});
document.getElementById('save').addEventListener('click', save);
document.getElementById('timer').addEventListener('click', async () => {
  await (await dialogs()).openTimer();
  render();
});
const about = document.getElementById('about');
translated(about, camtune.dialogTexts().about.menuItem);
about.hidden = false;
about.addEventListener('click', async () => (await dialogs()).openAbout());
document.getElementById('mms').addEventListener('click', async () => {
  await (await mms()).openMms();
  render();
});

document.addEventListener('dragover', (e) => {
  e.preventDefault();
  document.body.classList.add('dragging');
});
document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
document.addEventListener('drop', (e) => {
  e.preventDefault();
  document.body.classList.remove('dragging');
  if (e.dataTransfer.files.length) load(e.dataTransfer.files[0]);
});
// Tab and Shift+Tab visit the window's controls in the desktop's order (the
// core's), whatever their places on the screen: a pair is one stop, its
// checked choice. Past the last stop (or before the first) the focus leaves
// the window the way the browser takes it out of the form.
const form = document.getElementById('panel');
const stops = camtune.panelTabOrder().map((stop) => {
  if (stop.kind === 'list') return () => selects[stop.index];
  if (stop.kind === 'number') return () => inputs[stop.index];
  if (stop.kind === 'button') return () => document.getElementById(stop.id);
  const on = radios[stop.index];
  return on ? () => (on.checked ? on : document.querySelector(`input[name="${on.name}"][value="off"]`)) : () => null;
});
const usable = (e) => e && !e.disabled && !e.hidden && e.getClientRects().length > 0;
const stopOf = (e) => stops.findIndex((s) => {
  const at = s();
  return at && (at === e || (e.type === 'radio' && e.name === at.name));
});
function stopFrom(index, step) {
  for (let i = index + step; i >= 0 && i < stops.length; i += step) if (usable(stops[i]())) return stops[i]();
  return null;
}
const focusable = () => [...form.querySelectorAll('select, input, button')].filter(usable);
let tabbing = null;  // the direction of the Tab being pressed: 1, -1, or null
document.addEventListener('keydown', (e) => {
  tabbing = e.key === 'Tab' && !e.altKey && !e.ctrlKey && !e.metaKey ? (e.shiftKey ? -1 : 1) : null;
}, true);  // before the window's own handler below hears the key
document.addEventListener('mousedown', () => { tabbing = null; });
form.addEventListener('keydown', (e) => {
  if (tabbing === null) return;
  const at = stopOf(document.activeElement);
  if (at < 0) return;
  const next = stopFrom(at, tabbing);
  if (next) {
    e.preventDefault();
    next.focus();
    return;
  }
  // Out of the window: from its last control in the page's order, or before its first.
  const all = focusable();
  (tabbing > 0 ? all[all.length - 1] : all[0]).focus();
});
// Tabbing into the window from elsewhere starts at its first stop (or its last, backwards).
form.addEventListener('focusin', (e) => {
  if (tabbing === null || form.contains(e.relatedTarget)) return;
  const first = tabbing > 0 ? stopFrom(-1, 1) : stopFrom(stops.length, -1);
  if (first && stopOf(e.target) !== stopOf(first)) first.focus();
});

// Edits not yet saved: the browser asks before the page is closed or reloaded.
globalThis.addEventListener('beforeunload', (e) => {
  if (panel.hasUnsavedEdits()) e.preventDefault();
});
document.documentElement.dataset.ready = 'true';
// The dialogs' modules, fetched now that the window is ready, so that the
// first opening does not wait for them.
dialogs();
mms();
