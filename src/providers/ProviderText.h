// The database's texts as its reader and its lookups take them: XML's white
// space trimmed. (Names are compared ignoring the case of A-Z only, with the
// record's own SameNameIgnoringCase and AsciiLower.)
#pragma once

#include <string>
#include <string_view>

namespace camtune::provider_text {

inline bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

inline std::string Trimmed(std::string_view text) {
  while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace camtune::provider_text
