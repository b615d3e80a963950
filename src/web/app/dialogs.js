// The main window's dialogs: the Timer, the On/Off pairs' dialogs, Default
// Config's question and About. Each dialog is built from what the core
// describes (camtune.PairDialog, camtune.TimerDialog over the window's
// record): its title, labels, fields, masks and tab order; OK hands the
// typed texts to the core, which stores them or answers the refusal shown.

import { camtune, panel } from './core.js';
import { tr } from './texts.js';
import { element, messageBox, showModal, titledDialog } from './ui.js';

const texts = camtune.dialogTexts();
// A modal dialog named by its title, with a form whose submission (OK, or
// Enter in a field, as the desktop's default button) runs `ok`.
function frame(className, title) {
  const { dialog, id } = titledDialog(`window ${className}`, title);
  const form = element('form', { noValidate: true, autocomplete: 'off' });
  dialog.append(form);
  return { id, dialog, form };
}

function buttons(description) {
  const ok = element('button', { type: 'submit' }, tr(description.ok));
  const cancel = element('button', { type: 'button' }, tr(description.cancel));
  return element('div', { className: 'buttons' }, ok, cancel);
}

// `name`: the field's own name, or its parts, each translated, a space between.
function textField(id, name, label, text) {
  const input = element('input', { type: 'text', id, value: text, spellcheck: false });
  // Each field has a name of its own where the label before it names more than it.
  if (name !== label) input.setAttribute('aria-label', [name].flat().map(tr).join(' '));
  return input;
}

// OK: the texts to the core, which stores them (the dialog closes with 'ok')
// or refuses; a refusal is shown in its message box and the refused field
// gets the focus with its text selected, as the desktop's data exchange does.
function confirmWith(dialog, form, model, inputs, okText, before = () => {}) {
  let busy = false;
  form.addEventListener('submit', async (event) => {
    event.preventDefault();
    if (busy) return;
    busy = true;
    inputs.forEach((input, i) => input && model.type(i, input.value));
    before();
    const refusal = model.ok();
    if (!refusal) {
      dialog.close('ok');
      return;
    }
    // A message made from a template is translated by it, the value put back after, as the desktop does.
    const said = tr(refusal.message);
    await messageBox(tr(refusal.caption), said, [{ label: tr(okText), value: 'ok' }]);
    busy = false;
    const field = inputs[refusal.field];
    if (field) {
      field.focus();
      field.select();
    }
  });
  form.querySelector('.buttons button[type=button]').addEventListener('click', () => dialog.close('cancel'));
}

// Shown until OK or Cancel (or Escape); the focus starts where Tab starts,
// a field's text selected. True when it ended with OK.
async function run(dialog, model, form) {
  const shown = showModal(dialog);
  const first = form.querySelector('input, button');
  first.focus();
  if (first.type === 'text' || first.type === 'password') first.select();
  try {
    return (await shown) === 'ok';
  } finally {
    model.delete();
  }
}

// The pair's dialog, opened when its On is chosen; true when it ended with OK
// (the pair is then On), false otherwise (the pair stays Off).
export async function openPairDialog(pair) {
  const model = new camtune.PairDialog(panel, pair);
  const description = model.describe();
  const { id, dialog, form } = frame('feature', tr(description.title));
  const fields = description.fields;
  const inputs = fields.map((field, i) => {
    const input = textField(`${id}-field-${i}`, field.name, field.label, field.text);
    if (field.maxLength > 0) input.maxLength = field.maxLength;
    if (field.digits) input.inputMode = 'numeric';
    return input;
  });
  const masked = () => {
    for (const input of inputs) input.type = model.masked() ? 'password' : 'text';
  };
  masked();

  // The fields in a grid: headings above, ":" between, the label before the first.
  const grid = element('div', { className: `times fields-${fields.length}` });
  if (fields.some((f) => f.heading)) {
    grid.append(element('span'));
    fields.forEach((field, i) => {
      if (i > 0) grid.append(element('span'));
      grid.append(element('span', { className: 'heading' }, tr(field.heading).trim()));
    });
  }
  grid.append(element('label', { htmlFor: inputs[0].id }, tr(fields[0].label)));
  inputs.forEach((input, i) => {
    if (i > 0) grid.append(element('span', { className: 'colon' }, ':'));
    grid.append(input);
  });

  const parts = {
    fields: grid,
    ok: buttons(description),
    checkBox: null,
  };
  if (description.checkBox) {
    const box = element('input', { type: 'checkbox', id: `${id}-check` });
    box.addEventListener('change', () => {
      model.setShown(box.checked);
      masked();
    });
    parts.checkBox = element('div', { className: 'check' }, box, element('label', { htmlFor: box.id }, tr(description.checkBox)));
  }
  // Tab visits them in the desktop's order; OK and Cancel stand together.
  for (const stop of description.order) if (parts[stop]) form.append(parts[stop]);
  confirmWith(dialog, form, model, inputs, description.ok);
  return run(dialog, model, form);
}

// The Timer dialog: a group per timer shown, with its ON switch and its start
// and stop times. True when it ended with OK.
export async function openTimer() {
  const model = new camtune.TimerDialog(panel);
  const description = model.describe();
  const { id, dialog, form } = frame('timer', tr(description.title));
  const inputs = [];
  const switches = [];
  const groups = element('div', { className: 'timers' });
  description.timers.forEach((timer, t) => {
    // A timer with no place on screen keeps what the core opened it with.
    if (!timer.shown) return;
    const on = element('input', { type: 'checkbox', id: `${id}-on-${t}`, checked: timer.on });
    switches[t] = on;
    const group = element('fieldset', { className: 'timer-group' }, element('legend', {}, tr(timer.title)),
      element('div', { className: 'check' }, on, element('label', { htmlFor: on.id }, tr(description.on))));
    for (const [row, label] of [[0, description.start], [1, description.stop]]) {
      const [hours, minutes] = [0, 1].map((k) => {
        const field = timer.fields[row * 2 + k];
        const input = textField(`${id}-field-${t}-${row * 2 + k}`, field.name, '', field.text);
        input.inputMode = 'numeric';
        inputs[t * 4 + row * 2 + k] = input;
        return input;
      });
      group.append(element('div', { className: 'time' }, element('label', { htmlFor: hours.id }, tr(label)),
        hours, element('span', { className: 'colon' }, ':'), minutes));
    }
    groups.append(group);
  });
  form.append(groups, buttons(description));
  confirmWith(dialog, form, model, inputs, description.ok, () => {
    switches.forEach((on, t) => on && model.switch(t, on.checked));
  });
  return run(dialog, model, form);
}

// Default Config's question, as the desktop asks it: true for Yes (Escape is No).
export async function askRestoreDefaults() {
  const { caption, text, yes, no } = texts.question;
  return (await messageBox(tr(caption), tr(text), [{ label: tr(yes), value: 'yes' }, { label: tr(no), value: 'no' }]))
    === 'yes';
}

// The About box: the program's icon, its two lines, the version built, OK.
export async function openAbout() {
  const about = texts.about;
  const { dialog, form } = frame('about', tr(about.caption));
  const ok = element('button', { type: 'submit' }, tr(about.ok));
  form.append(
    element('div', { className: 'about-body' }, element('img', { src: 'icon.svg', alt: '', width: 48, height: 48 }),
      element('div', {}, ...about.lines.map((line) => element('p', {}, tr(line))),
        element('p', { className: 'version' }, about.version))),
    element('div', { className: 'buttons' }, ok));
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    dialog.close('ok');
  });
  const shown = showModal(dialog);
  ok.focus();
  await shown;
}
