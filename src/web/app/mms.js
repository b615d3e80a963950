// The MMS / 4G dialog.
export async function openMms() {}
