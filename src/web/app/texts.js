// The page's texts in the user's language: the core gives the desktop's
// source texts, and translations.js (made by the build from the desktop's
// translations/*.ts) their translations. The language is the user's choice
// when one was made (kept in localStorage), else the first of the browser's
// languages that the program has, else English. The page's own texts are
// in its HTML (data-tr), put there from the core when the page is built, so
// that they are in the user's language before the core is here.
import { languageNames, languages, texts } from './translations.js';

const KEY = 'camtune-language';

// zh_CN -> zh-CN, for <html lang> and the browser's names of languages.
export const tagOf = (language) => language.replace('_', '-');

function stored() {
  try {
    return globalThis.localStorage.getItem(KEY);
  } catch {
    return null;  // storage refused (a private window): the choice lasts for the visit
  }
}

// A browser language by its first part (zh-TW and zh-Hans alike are zh_CN).
function fromBrowser() {
  for (const tag of navigator.languages ?? [navigator.language]) {
    const found = languages.find((l) => l.split('_')[0] === String(tag).split('-')[0].toLowerCase());
    if (found) return found;
  }
  return languages[0];
}

const remembered = stored();
let language = languages.includes(remembered) ? remembered : fromBrowser();

export function currentLanguage() {
  return language;
}

// The core, once it is here (core.js): the messages it makes from templates.
let core = null;
export function useCore(camtune) {
  core = camtune;
}

const lookUp = (source) => (Object.hasOwn(texts[language], source) ? texts[language][source] : undefined);

// A source text in the user's language. A message the core made from a
// template (a field's limit in it) is translated by its template, and the
// core puts the value back in.
export function tr(source) {
  const found = lookUp(source);
  if (found !== undefined) return found;
  const made = core?.messageTemplate(source);
  return made ? core.fillTemplate(lookUp(made.source) ?? made.source, made.value) : source;
}

// An element whose text (or, given, attribute) is a source text, kept in the
// user's language when it changes.
export function translated(element, source, attribute) {
  if (attribute) {
    element.dataset.trAttribute = attribute;
    element.dataset.trAttributeSource = source;
    element.setAttribute(attribute, tr(source));
  } else {
    element.dataset.tr = source;
    element.textContent = tr(source);
  }
  return element;
}

function apply() {
  if (document.documentElement.lang !== tagOf(language)) document.documentElement.lang = tagOf(language);
  // A text already in the language is left alone: the page as built is in
  // English, and a page laid out once is not laid out again for nothing.
  for (const e of document.querySelectorAll('[data-tr]')) {
    const text = tr(e.dataset.tr);
    if (e.textContent !== text) e.textContent = text;
  }
  for (const e of document.querySelectorAll('[data-tr-attribute]')) {
    const text = tr(e.dataset.trAttributeSource);
    if (e.getAttribute(e.dataset.trAttribute) !== text) e.setAttribute(e.dataset.trAttribute, text);
  }
}

// Another language, at once and remembered: every translated element follows,
// and the page's modules hear 'camtune-language' for the texts they show otherwise.
export function setLanguage(chosen) {
  if (!languages.includes(chosen)) return;
  language = chosen;
  try {
    globalThis.localStorage.setItem(KEY, chosen);
  } catch {
    // kept for this visit only
  }
  apply();
  document.dispatchEvent(new Event('camtune-language'));
}

apply();
export { languageNames, languages };
