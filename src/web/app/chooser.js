// The parameter password prompt and the provider database chooser.
export async function askParameterPassword() { return false; }
export async function chooseProvider() { return null; }
