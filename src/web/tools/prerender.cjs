// The main window's controls written into the page (index.html) when it is
// built, from the core's form as it stands on a fresh start: every list with
// its entries and selection, the number fields, the On/Off pairs, the buttons
// and the page's own texts, in the core's source texts (texts.js puts them
// into the user's language). The page's scripts take the controls over as
// soon as they are read, and bring in the core behind them: the window takes
// input before the core is there.
//
//   node --no-experimental-fetch prerender.cjs LOADER TEMPLATE OUTPUT
//
// LOADER: camtune.js (the core as built for the page); TEMPLATE: app/index.html,
// whose @name@ marks this fills in.
'use strict';
const fs = require('node:fs');

const [loader, template, output] = process.argv.slice(2);

const escape = (text) => String(text).replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
// Attributes and text of an element that texts.js keeps in the user's language.
const text = (source) => `data-tr="${escape(source)}">${escape(source)}`;
const attribute = (name, source) =>
  `${name}="${escape(source)}" data-tr-attribute="${name}" data-tr-attribute-source="${escape(source)}"`;

require(loader)().then((camtune) => {
  const panel = new camtune.Panel();
  const texts = camtune.panelTexts();
  const page = camtune.pageTexts();
  const lists = panel.lists();
  const numbers = panel.numbers();
  const switches = panel.switches();
  // A unit list stands in its number field's row, named by the field's label.
  const unitLists = new Set(numbers.map((n) => n.unitList));

  const select = (index, named = '') => {
    const list = lists[index];
    const entries = list.entries.map((entry, k) =>
      `<option${k === list.selection ? ' selected' : ''} ${text(entry)}</option>`).join('');
    return `<select id="list-${index}"${named}>${entries}</select>`;
  };
  const row = (label, id, ...controls) =>
    `<div class="row"><label for="${id}" ${text(label)}</label><div class="field">${controls.join('')}</div></div>`;

  const settings = [];
  lists.forEach((list, i) => {
    if (!unitLists.has(i)) settings.push(row(list.label, `list-${i}`, select(i)));
  });
  numbers.forEach((number, i) => {
    const input = `<input type="text" id="number-${i}" inputmode="numeric" value="${escape(number.text)}">`;
    const unit = number.unitList >= 0 ? select(number.unitList, ` ${attribute('aria-label', number.label)}`) : '';
    settings.push(row(number.label, `number-${i}`, input, unit, `<span class="hint" ${text(number.hint)}</span>`));
  });
  const pairs = [];
  switches.forEach((pair, i) => {
    if (!pair.shown) return;
    const choice = (on) => `<label><input type="radio" name="pair-${i}" value="${on ? 'on' : 'off'}"` +
      `${pair.on === on ? ' checked' : ''}><span ${text(on ? texts.on : texts.off)}</span></label>`;
    pairs.push(`<fieldset class="row"><legend ${text(pair.label)}</legend>` +
      `<div class="choices">${choice(true)}${choice(false)}</div></fieldset>`);
  });
  // Tab's order (the core's), as the ids of its stops: a pair by its radios' name.
  const stops = camtune.panelTabOrder().map((stop) => {
    if (stop.kind === 'button') return stop.id;
    if (stop.kind === 'pair') return `pair-${stop.index}`;
    return `${stop.kind}-${stop.index}`;
  });

  const marks = {
    title: text(page.title), language: text(page.language), dropHint: text(page.dropHint),
    coreFailed: escape(page.coreFailed),
    about: text(camtune.dialogTexts().about.menuItem), fileName: attribute('aria-label', texts.buttons.load),
    stops: escape(stops.join(' ')), settings: settings.join('\n'), pairs: pairs.join('\n'),
  };
  for (const [name, source] of Object.entries(texts.buttons)) marks[name] = text(source);
  const html = fs.readFileSync(template, 'utf8').replace(/@(\w+)@/g, (mark, name) => {
    if (!Object.hasOwn(marks, name)) throw new Error(`${template}: nothing to fill ${mark} with`);
    return marks[name];
  });
  fs.writeFileSync(output, html);
});
