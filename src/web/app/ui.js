// Small builders the page's modules share.
export function element(tag, properties = {}, ...children) {
  const e = Object.assign(document.createElement(tag), properties);
  e.append(...children);
  return e;
}

// A modal <dialog>, shown until it closes: resolves with its returnValue
// ('' when the user left it with Escape). The dialog is removed afterwards;
// focus goes back where it was.
export function showModal(dialog) {
  const before = document.activeElement;
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      dialog.remove();
      if (before instanceof HTMLElement) before.focus();
      resolve(dialog.returnValue);
    }, { once: true });
    document.body.append(dialog);
    dialog.showModal();
  });
}

let dialogs = 0;

// A dialog of the class given, named by its title (an <h2> at its top):
// {dialog, id}, `id` a prefix of its own for the ids of its controls.
export function titledDialog(className, title) {
  const id = `dialog-${++dialogs}`;
  const dialog = element('dialog', { className }, element('h2', { id: `${id}-title` }, title));
  dialog.setAttribute('aria-labelledby', `${id}-title`);
  return { dialog, id };
}

let boxes = 0;

// A message box, as the desktop's: a caption, a text and buttons
// ([{label, value}], the first one focused), as a modal alertdialog that
// takes focus. Resolves with the value of the button pressed, '' for Escape.
// The labels are given already in the user's language.
// A box whose caption is blank (the program's own messages have one space)
// shows no heading and is named by its text.
export function messageBox(caption, text, buttons) {
  const id = `box-${++boxes}`;
  const dialog = element('dialog', { className: 'box' });
  const captioned = caption.trim() !== '';
  if (captioned) dialog.append(element('h2', { id: `${id}-caption` }, caption));
  dialog.append(element('p', { id: `${id}-text`, className: 'box-text' }, text));
  dialog.setAttribute('role', 'alertdialog');
  dialog.setAttribute('aria-labelledby', captioned ? `${id}-caption` : `${id}-text`);
  if (captioned) dialog.setAttribute('aria-describedby', `${id}-text`);
  const row = element('div', { className: 'buttons' });
  for (const { label, value } of buttons) {
    const button = element('button', { type: 'button' }, label);
    button.addEventListener('click', () => dialog.close(value));
    row.append(button);
  }
  dialog.append(row);
  const shown = showModal(dialog);
  row.firstElementChild?.focus();
  return shown;
}
