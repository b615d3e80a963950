#include "config/forms/ParamPasswordForm.h"

#include <sodium.h>

#include <string>

#include "config/access/ParamAccess.h"
#include "config/rules/WhiteSpace.h"

namespace camtune {
namespace {

// A text that holds a password, overwritten before its memory goes back.
template <class Text>
struct Secret {
  Text text;
  ~Secret() { sodium_memzero(text.data(), text.capacity() * sizeof(typename Text::value_type)); }
};

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(char(c));
  } else if (c < 0x800) {
    out.push_back(char(0xC0 | (c >> 6)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(char(0xE0 | (c >> 12)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else {
    out.push_back(char(0xF0 | (c >> 18)));
    out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  }
}

// UTF-16 as UTF-8, a lone surrogate as U+FFFD, into `out` (reserved before,
// so that no copy is left behind in memory given back).
void Utf8Into(std::u16string_view text, std::string& out) {
  out.reserve(text.size() * 3);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      AppendUtf8(0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00), out);
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(0xFFFD, out);
    } else {
      AppendUtf8(unit, out);
    }
  }
}

}  // namespace

ParamEntryOutcome CheckParamEntry(std::u16string_view typed) {
  if (!ParamAccessConfigured()) return ParamEntryOutcome::Unavailable;
  const Secret<std::u16string> entry{TrimWhiteSpace(typed)};
  if (entry.text.empty()) return ParamEntryOutcome::Empty;
  Secret<std::string> utf8;
  Utf8Into(entry.text, utf8.text);
  return ParamAccessPasswordMatches(utf8.text) ? ParamEntryOutcome::Matched : ParamEntryOutcome::Wrong;
}

}  // namespace camtune
