// Marks a text that the desktop program shows in the user's language. The
// translators' tool (lupdate) reads CAMTUNE_TRANSLATE_NOOP(context, text) as Qt's
// QT_TRANSLATE_NOOP; here, without Qt, it is the text itself: the record, its
// rules and camtune-cli use every text exactly as written.
#pragma once

#define CAMTUNE_TRANSLATE_NOOP(context, text) text
