/*
 * Moves both ends inward past white space; in an all-blank text they meet, giving an empty string.
 */
#include "config/rules/WhiteSpace.h"

namespace camtune {

std::u16string TrimWhiteSpace(std::u16string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsWhiteSpace(text[begin])) ++begin;
  while (end > begin && IsWhiteSpace(text[end - 1])) --end;
  return std::u16string(text.substr(begin, end - begin));
}

}  // namespace camtune
