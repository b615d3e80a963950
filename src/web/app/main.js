// The main window as a page: it renders the core's form (camtune.js, a Panel)
// and forwards the user's events to it. Every list entry, label, check and
// stored byte is the core's; this file only takes over the window's controls
// and moves files.

import './page.js';
import { tr } from './texts.js';
import { element } from './ui.js';

// The window's controls are in the page from its build, as the core's form
// has them on a fresh start (tools/prerender.cjs), and take input once this
// script has taken them over. The core comes behind them; what the user does
// before it is here is handed to it, in order, once it is. An event's values
// are taken when it happens.
let camtune = null;
let panel = null;
let texts = null;
const message = document.getElementById('message');
const core = import('./core.js').then((loaded) => {
  ({ camtune, panel } = loaded);
  texts = camtune.panelTexts();
  document.documentElement.dataset.core = 'ready';
}, (e) => {
  // What the user does now has nothing to go to: the window says so.
  document.documentElement.dataset.core = 'failed';
  say(message.dataset.failed, String(e.message || e));
  throw e;
});
// The windows' dialogs come when first opened (and are asked for as soon as
// the core is here): the page starts without them.
const dialogs = () => import('./dialogs.js');
const mms = () => import('./mms.js');
// An event's work, done with the core: at once when it is here, else when it
// comes, in the order of the events. The controls are shown from the form
// only after the last of those waiting: until then they hold what the user
// did, which the work still to come is about.
let touched = false;  // the user has done something, maybe before the core was here
let waiting = 0;
const withCore = (work) => async (...args) => {
  touched = true;
  if (panel) return work(...args);
  ++waiting;
  try {
    await core;
  } finally {
    --waiting;
  }
  const done = work(...args);
  if (!waiting) render();
  return done;
};

const fileInput = document.getElementById('file');
const form = document.getElementById('panel');
const byIndex = (selector) => {
  const out = [];
  for (const e of form.querySelectorAll(selector)) out[Number(e.id.split('-')[1])] = e;
  return out;
};
const selects = byIndex('select[id^="list-"]');
const inputs = byIndex('input[id^="number-"]');
const radios = [];
for (const on of form.querySelectorAll('input[type="radio"][value="on"]')) radios[Number(on.name.split('-')[1])] = on;
const offOf = (i) => form.querySelector(`input[name="pair-${i}"][value="off"]`);

selects.forEach((select, index) => {
  select.addEventListener('change', () => {
    const chosen = select.selectedIndex;
    withCore(() => {
      panel.choose(index, chosen);
      render();
    })();
  });
});
inputs.forEach((input, i) => {
  for (const event of ['input', 'change']) {
    input.addEventListener(event, () => {
      const typed = input.value;
      withCore(() => panel.type(i, typed))();
    });
  }
});
radios.forEach((on, i) => {
  // On opens the pair's dialog whenever it is clicked, On already or not,
  // and the pair is On only when the dialog ended with OK.
  on.addEventListener('click', withCore(async () => {
    panel.switch(i, await (await dialogs()).openPairDialog(i));
    render();
  }));
  offOf(i).addEventListener('change', withCore(() => {
    panel.switch(i, false);
    render();
  }));
});

// The form's state into the controls; a field being typed in keeps its text.
function render() {
  if (waiting) return;
  panel.lists().forEach((list, i) => { selects[i].selectedIndex = list.selection; });
  panel.numbers().forEach((number, i) => {
    if (document.activeElement !== inputs[i]) inputs[i].value = number.text;
  });
  panel.switches().forEach((pair, i) => {
    if (!radios[i]) return;
    radios[i].checked = pair.on;
    offOf(i).checked = !pair.on;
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

document.getElementById('default').addEventListener('click', withCore(async () => {
  // The desktop asks in a message box, Yes or No.
  if (!(await (await dialogs()).askRestoreDefaults())) return;
  panel.restoreDefaults();
  say();
  render();
}));
document.getElementById('load').addEventListener('click', () => fileInput.click());
fileInput.addEventListener('change', () => {
  if (fileInput.files.length) withCore(load)(fileInput.files[0]);
  fileInput.value = '';
});
document.getElementById('save').addEventListener('click', withCore(save));
document.getElementById('timer').addEventListener('click', withCore(async () => {
  await (await dialogs()).openTimer();
  render();
}));
document.getElementById('about').addEventListener('click', withCore(async () => (await dialogs()).openAbout()));
document.getElementById('mms').addEventListener('click', withCore(async () => {
  await (await mms()).openMms();
  render();
}));

document.addEventListener('dragover', (e) => {
  e.preventDefault();
  document.body.classList.add('dragging');
});
document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
document.addEventListener('drop', (e) => {
  e.preventDefault();
  document.body.classList.remove('dragging');
  if (e.dataTransfer.files.length) withCore(load)(e.dataTransfer.files[0]);
});
// Tab and Shift+Tab visit the window's controls in the desktop's order (the
// core's, written into the form's data-stops as the ids of its controls),
// whatever their places on the screen: a pair is one stop, its checked
// choice. Past the last stop (or before the first) the focus leaves the window
// the way the browser takes it out of the form.
const stops = form.dataset.stops.split(' ').map((id) => {
  if (!id.startsWith('pair-')) return () => document.getElementById(id);
  const i = Number(id.split('-')[1]);
  return radios[i] ? () => (radios[i].checked ? radios[i] : offOf(i)) : () => null;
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
// Before the core is here, anything the user did counts.
globalThis.addEventListener('beforeunload', (e) => {
  if (panel ? panel.hasUnsavedEdits() : touched) e.preventDefault();
});
// The page is shown and takes input from here on. (The attribute goes, not
// only the property: a browser without inert hides the window by its style
// sheet alone.)
document.querySelector('header.top').removeAttribute('inert');
document.querySelector('main').removeAttribute('inert');
document.documentElement.dataset.ready = 'true';
// The dialogs' modules, fetched once the core is here, so that the first
// opening does not wait for them.
core.then(() => {
  dialogs();
  mms();
}, () => {});
