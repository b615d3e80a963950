// The parameter password prompt and the provider database chooser of the
// MMS / 4G dialog, as modal dialogs. The prompt's attempt (what is trimmed,
// what matches, whether a message comes) and every entry, value and note of
// the chooser are the core's; this file builds the controls and forwards the
// user's events.

import { camtune } from './core.js';
import { tr } from './texts.js';
import { element, messageBox, showModal, titledDialog } from './ui.js';

// A text of the core: a program text translated (its "%1" filled by the
// core), or a database's text as it is.
function shown({ source, text }) {
  return source ? camtune.fillTemplate(tr(source), text) : text;
}

function buttonRow(ok, cancel) {
  return element('div', { className: 'buttons' }, ok, cancel);
}

// The prompt for the parameter access password: one attempt. Resolves true
// when the typed password matched; false for a wrong one (after the
// desktop's message), an empty one, Cancel or Escape.
export function askParameterPassword() {
  const texts = camtune.paramPasswordTexts();
  const { dialog, id } = titledDialog('chooser', tr(texts.caption));
  const field = element('input', { type: 'password', id: `${id}-password`, autocomplete: 'off' });
  const frame = element('div', { className: 'frame' },
    element('div', { className: 'chooser-row' }, element('label', { htmlFor: field.id }, tr(texts.password)), field));
  if (!texts.configured) {
    // Nothing could ever match: said at once, and no password is taken.
    field.disabled = true;
    frame.append(element('p', { className: 'note' }, tr(texts.unavailable)));
  }
  const ok = element('button', { type: 'submit' }, tr(texts.ok));
  const cancel = element('button', { type: 'button' }, tr(texts.cancel));
  const form = element('form', {}, frame, buttonRow(ok, cancel));
  dialog.append(form);
  let matched = false;
  form.addEventListener('submit', async (event) => {
    event.preventDefault();
    const result = camtune.checkParamPassword(field.value);
    field.value = '';
    matched = result.matched;
    if (result.message) await messageBox(texts.messageCaption, tr(result.message), [{ label: tr(texts.ok), value: 'ok' }]);
    dialog.close();
  });
  cancel.addEventListener('click', () => dialog.close());
  dialog.addEventListener('close', () => { field.value = ''; });
  const closed = showModal(dialog);
  (texts.configured ? field : ok).focus();
  return closed.then(() => matched);
}

// The database's file, fetched beside the page the first time the chooser
// opens and kept: {bytes} or {failure}.
let database = null;
function fetchDatabase() {
  database ??= fetch('serviceproviders.xml')
    .then(async (response) => {
      if (!response.ok) return { bytes: null, failure: `HTTP ${response.status}` };
      return { bytes: new Uint8Array(await response.arrayBuffer()), failure: '' };
    })
    .catch((error) => ({ bytes: null, failure: String(error.message || error) }))
    .then((got) => {
      if (!got.bytes) database = null;  // tried again at the next opening
      return got;
    });
  return database;
}

// The provider database chooser. `masked`: the parameter view is locked;
// `catalogueCode`: the ISO code of the MMS / 4G dialog's catalogue country.
// Resolves with OK's nine values (null: that field stays as it is), or null
// for Cancel and Escape.
export async function chooseProvider({ masked = true, catalogueCode = '' } = {}) {
  const { bytes, failure } = await fetchDatabase();
  const chooser = new camtune.ProviderChooser(bytes, failure, Boolean(masked), catalogueCode || '',
    navigator.language || '');
  const { caption, labels } = camtune.ProviderChooser.texts();
  const { dialog, id } = titledDialog('chooser', tr(caption));
  const ok = element('button', { type: 'submit' }, tr(labels.ok));
  const cancel = element('button', { type: 'button' }, tr(labels.cancel));
  cancel.addEventListener('click', () => dialog.close());
  const form = element('form', {});
  dialog.append(form);
  let result = null;

  const error = chooser.error();
  if (error) {
    // The database could not be read or parsed: the desktop's message, and
    // nothing to choose.
    ok.disabled = true;
    form.append(element('p', { className: 'note', id: `${id}-error`, role: 'alert' }, error), buttonRow(ok, cancel));
    form.addEventListener('submit', (event) => event.preventDefault());
    const closed = showModal(dialog);
    cancel.focus();
    await closed;
    chooser.delete();
    return null;
  }

  const select = (name) => element('select', { id: `${id}-${name}` });
  const country = select('country');
  const search = element('input', { type: 'text', id: `${id}-search`, autocomplete: 'off', spellcheck: false });
  const provider = select('provider');
  const dataApn = select('data-apn');
  const mmsApn = select('mms-apn');
  const row = (label, control) =>
    element('div', { className: 'chooser-row' }, element('label', { htmlFor: control.id }, tr(label)), control);
  const values = [];
  const preview = element('dl', { className: 'values' });
  const previewTitle = element('h3', { id: `${id}-values` }, tr(labels.values));
  const section = element('section', { className: 'frame' }, previewTitle, preview);
  section.setAttribute('aria-labelledby', previewTitle.id);
  const note = element('p', { className: 'note', id: `${id}-note` });
  note.setAttribute('aria-live', 'polite');
  form.append(row(labels.country, country), row(labels.search, search), row(labels.provider, provider),
    row(labels.dataApn, dataApn), row(labels.mmsApn, mmsApn), section, note, buttonRow(ok, cancel));

  const state0 = chooser.state();
  for (const name of state0.countries) country.append(element('option', {}, name));
  for (const { label } of state0.preview) {
    const value = element('dd', {});
    values.push(value);
    preview.append(element('dt', {}, tr(label)), value);
  }

  const fill = (control, list) => {
    control.replaceChildren(...list.entries.map((entry) => element('option', {}, shown(entry))));
    control.selectedIndex = list.selection;
    control.disabled = !list.enabled;
  };
  const render = () => {
    const state = chooser.state();
    country.selectedIndex = state.country;
    if (search.value !== state.search) search.value = state.search;
    fill(provider, state.providers);
    fill(dataApn, state.dataApns);
    fill(mmsApn, state.mmsApns);
    state.preview.forEach(({ value }, i) => { values[i].textContent = shown(value); });
    note.textContent = shown(state.note);
    ok.disabled = !state.okEnabled;
  };
  const forward = (control, event) => control.addEventListener('change', () => {
    event(control.selectedIndex);
    render();
  });
  forward(country, (i) => chooser.chooseCountry(i));
  forward(provider, (i) => chooser.chooseProvider(i));
  forward(dataApn, (i) => chooser.chooseDataApn(i));
  forward(mmsApn, (i) => chooser.chooseMmsApn(i));
  search.addEventListener('input', () => {
    chooser.typeSearch(search.value);
    render();
  });
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    if (ok.disabled) return;  // Enter with nothing usable chosen
    result = chooser.parameters();
    dialog.close();
  });
  render();
  const closed = showModal(dialog);
  country.focus();
  await closed;
  chooser.delete();
  return result;
}

// The page's browser test opens the two dialogs directly.
globalThis.camtuneOpen = { askParameterPassword, chooseProvider };
