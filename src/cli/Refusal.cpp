/*
 * Words refusals for the user: a place can be put before each subject, and each refusal prints as
 * one error line.
 */
#include "cli/Refusal.h"

#include <ostream>

namespace camtune::cli {

Refusals Located(const std::string& where, Refusals refusals) {
  // Without this case, an empty subject would print as "where: : message".
  for (Refusal& r : refusals) r.subject = r.subject.empty() ? where : where + ": " + r.subject;
  return refusals;
}

void PrintRefusals(std::ostream& out, std::span<const Refusal> refusals) {
  for (const Refusal& r : refusals) out << "error: " << r.Line() << "\n";
}

}  // namespace camtune::cli
