#include "cli/Console.h"

namespace camtune::cli {

bool ReadInputLine(const std::function<void(char)>& take) {
  char c = 0;
  int n = 0;
  bool any = false;
  while ((n = ReadInputByte(c)) == 1 && c != '\n') {
    any = true;
    take(c);
  }
  c = 0;
  return any || n == 1;
}

}  // namespace camtune::cli
