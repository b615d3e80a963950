// The MMS / 4G dialog as a modal <dialog>: its boxes, labels and controls in
// the desktop's tab order come from the core's layout, and after every event
// the controls show what the core's form holds (lists refilled, fields
// enabled, disabled or blanked). OK stores into the window's record.

import { askParameterPassword, chooseProvider } from './chooser.js';
import { camtune, panel } from './core.js';
import { tr } from './texts.js';
import { element, showModal, titledDialog } from './ui.js';

// The dialog's layout, the same at every opening: asked of the core when the
// dialog first opens, not while the page starts.
let layout;

// A box's items as rows: the labels before a control name it; a label after
// the last control of its box is the hint of that control's row.
function rowsOf(items) {
  const rows = [];
  let labels = [];
  for (const item of items) {
    if (item.kind === 'label') {
      labels.push(item);
    } else {
      rows.push({ labels, control: item, hints: [] });
      labels = [];
    }
  }
  if (rows.length) rows[rows.length - 1].hints.push(...labels);
  return rows;
}

// The dialog's controls over one opening of the form.
class MmsWindow {
  constructor(form) {
    layout ??= camtune.mmsLayout();
    this.form = form;
    this.selects = [];
    this.inputs = [];
    ({ dialog: this.dialog } = titledDialog('mms', tr(layout.caption)));
    const boxes = element('div', { className: 'mms-boxes' });
    layout.boxes.forEach((box, b) => boxes.append(this.box(box, b)));
    this.dialog.append(boxes, this.buttons());
    // Enter presses OK, the dialog's default button, wherever the focus is
    // but on another button.
    this.dialog.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' && !e.target.matches('button')) {
        e.preventDefault();
        this.ok();
      }
    });
  }

  box(box, b) {
    const set = element('fieldset', { className: `mms-box${b === 0 ? ' mms-setup' : ''}` },
      element('legend', {}, tr(box.title)));
    for (const [name, value] of [['--row', box.row + 1], ['--column', box.column + 1],
      ['--row-span', box.rowSpan], ['--column-span', box.columnSpan]]) set.style.setProperty(name, String(value));
    for (const row of rowsOf(box.items)) set.append(this.row(row));
    return set;
  }

  row({ labels, control, hints }) {
    const made = this.control(control);
    const row = element('div', { className: 'mms-row' });
    if (control.kind === 'viewBox') {
      row.append(element('label', { className: 'mms-check' }, made, tr(control.text)));
      return row;
    }
    if (control.kind === 'providerDatabase') {
      row.append(made);
      return row;
    }
    const names = element('div', { className: 'mms-labels' },
      ...labels.map((l) => element('label', { htmlFor: made.id }, tr(l.text))));
    if (control.name) made.setAttribute('aria-label', tr(control.name));
    const value = element('div', { className: 'mms-value' }, made);
    hints.forEach((h, i) => {
      const id = `${made.id}-hint-${i}`;
      value.append(element('span', { className: 'hint', id }, tr(h.text)));
      if (control.description === h.text) made.setAttribute('aria-describedby', id);
    });
    row.append(names, value);
    return row;
  }

  control(item) {
    if (item.kind === 'list') {
      const select = element('select', { id: `mms-list-${item.list}` });
      select.style.setProperty('--chars', String(item.widthChars));
      select.addEventListener('change', () => {
        this.form.choose(item.list, select.selectedIndex);
        this.render();
      });
      this.selects[item.list] = select;
      return select;
    }
    if (item.kind === 'field') {
      const input = element('input', {
        type: item.password ? 'password' : 'text', id: `mms-field-${item.field}`, autocomplete: 'off',
        spellcheck: false, maxLength: item.maxLength,
      });
      input.style.setProperty('--chars', String(item.widthChars));
      input.addEventListener('input', () => this.form.type(item.field, input.value));
      this.inputs[item.field] = input;
      return input;
    }
    if (item.kind === 'viewBox') {
      this.viewBox = element('input', { type: 'checkbox', id: 'mms-view' });
      this.viewBox.addEventListener('change', () => this.showParameters());
      return this.viewBox;
    }
    this.provider = element('button', { type: 'button', id: 'mms-provider' }, tr(item.text));
    this.provider.addEventListener('click', () => this.fillFromProviderDatabase());
    return this.provider;
  }

  buttons() {
    const row = element('div', { className: 'buttons' });
    for (const button of layout.buttons) {
      const b = element('button', { type: 'button', className: button.kind }, tr(button.text));
      b.addEventListener('click', () => (button.kind === 'ok' ? this.ok() : this.dialog.close('cancel')));
      row.append(b);
    }
    return row;
  }

  // Checked: in Auto mode the parameters show only when the password matches.
  async showParameters() {
    let show = this.viewBox.checked;
    if (show && this.form.inAutoMode()) show = await askParameterPassword();
    this.form.showParameters(show);
    this.render();
  }

  async fillFromProviderDatabase() {
    if (!this.form.providerDatabaseEnabled()) return;
    const values = await chooseProvider({
      masked: this.form.parameterViewLocked(), catalogueCode: this.form.catalogueCountryCode(),
    });
    if (values) this.form.fillFromProviderDatabase(values);
    this.render();
  }

  ok() {
    this.form.ok();
    this.dialog.close('ok');
  }

  // The form's state into the controls.
  render() {
    this.form.lists().forEach((list, i) => {
      const select = this.selects[i];
      const entries = list.entries.map((e) => (list.catalogueNames ? e : tr(e)));
      const shown = [...select.options].map((o) => o.text);
      if (shown.length !== entries.length || shown.some((e, n) => e !== entries[n]))
        select.replaceChildren(...entries.map((e) => element('option', {}, e)));
      select.selectedIndex = list.selection;
      select.disabled = !list.enabled;
    });
    this.form.fields().forEach((field, i) => {
      const input = this.inputs[i];
      if (input.value !== field.text) input.value = field.text;
      input.disabled = !field.enabled;
    });
    const view = this.form.viewBox();
    this.viewBox.checked = view.checked;
    this.viewBox.disabled = !view.enabled;
    this.provider.disabled = !this.form.providerDatabaseEnabled();
  }
}

// Opens the dialog on the window's record; resolves when it is closed, with
// true after OK (the record then holds the page as OK stores it).
export async function openMms() {
  const form = new camtune.MmsDialog(panel);
  try {
    const view = new MmsWindow(form);
    view.render();
    const shown = showModal(view.dialog);
    view.dialog.querySelector('select, input')?.focus();
    const result = await shown;
    if (result !== 'ok') form.cancel();
    return result === 'ok';
  } finally {
    form.delete();
  }
}
