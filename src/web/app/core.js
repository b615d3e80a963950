// The core (camtune.js + camtune.wasm) and the main window's form, shared by
// the page's modules: one instance, one record. The loader (camtune.js) is
// read after the window's scripts; this waits for it when it is not there yet.
import { useCore } from './texts.js';

function loader() {
  if (typeof globalThis.createCamtune === 'function') return Promise.resolve();
  const script = document.querySelector('script[src="camtune.js"]');
  return new Promise((resolve, reject) => {
    script.addEventListener('load', resolve, { once: true });
    script.addEventListener('error', () => reject(new Error('camtune.js could not be loaded')), { once: true });
  });
}

await loader();
export const camtune = await globalThis.createCamtune();
export const panel = new camtune.Panel();
useCore(camtune);
