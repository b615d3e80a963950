// The page's texts in the user's language: the core gives the desktop's
// source texts, and these are their translations.
export function tr(source) {
  return source;
}
