// The parameter view lock's prompt and the provider chooser.

// Asks for the parameter access password; true when it matched.
export async function askParameterPassword() {
  return false;
}

// The provider database chooser ({ masked, catalogueCode }): null when it was
// cancelled, else the nine values (string or null) of the carrier parameters.
export async function chooseProvider() {
  return null;
}
