// The page around the main window: the language menu, the hint on dropping a
// file, and the service worker that keeps the page for use offline.
import { languageNames, languages, setLanguage, currentLanguage, tagOf } from './texts.js';
import { element } from './ui.js';

const menu = document.getElementById('language');
for (const language of languages) {
  // Each language by its own name for itself (the browser's Intl.DisplayNames
  // knows them too, but its first use costs the page's start a quarter of
  // its time).
  menu.append(element('option', { value: language, lang: tagOf(language) }, languageNames[language]));
}
menu.value = currentLanguage();
menu.addEventListener('change', () => setLanguage(menu.value));

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch((e) => console.warn('camtune works online only:', e));
}
