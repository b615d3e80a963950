// The core (camtune.js + camtune.wasm) and the main window's form, shared by
// the page's modules: one instance, one record.
export const camtune = await globalThis.createCamtune();
export const panel = new camtune.Panel();
