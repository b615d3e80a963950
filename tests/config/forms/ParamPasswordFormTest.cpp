// The parameter password prompt's one attempt without widgets: what is
// trimmed, what matches, when the wrong-password message comes.
#include <gtest/gtest.h>
#include <sodium.h>

#include <string>

#include "config/access/ParamAccess.h"
#include "config/forms/ParamPasswordForm.h"

namespace camtune {
namespace {

TEST(ParamPasswordFormTest, AnAttemptMatchesTrimmedAndSaysWhenItIsWrong) {
  ASSERT_GE(sodium_init(), 0);
  const std::string password = "Kq7#pX2!mR9$vL4@";
  char hash[crypto_pwhash_STRBYTES];
  ASSERT_EQ(
      crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN),
      0);
  SetParamAccessHash(hash);
  struct Case {
    std::u16string typed;
    ParamEntryOutcome outcome;
  };
  const Case cases[] = {
      {u"Kq7#pX2!mR9$vL4@", ParamEntryOutcome::Matched},
      {u" \t\u3000Kq7#pX2!mR9$vL4@\u00A0\r\n", ParamEntryOutcome::Matched},  // white space at the ends
      {u"Kq7#pX2!mr9$vL4@", ParamEntryOutcome::Wrong},                       // one letter's case
      {u"Kq7#pX2! mR9$vL4@", ParamEntryOutcome::Wrong},                      // inner white space stays
      {u"\u00E9\xD800", ParamEntryOutcome::Wrong},                           // beyond ASCII, a lone surrogate
      {u"", ParamEntryOutcome::Empty},
      {u" \t\u2003", ParamEntryOutcome::Empty},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckParamEntry(c.typed), c.outcome) << std::string(c.typed.begin(), c.typed.end());
  SetParamAccessHash({});
  EXPECT_EQ(CheckParamEntry(u"Kq7#pX2!mR9$vL4@"), ParamEntryOutcome::Unavailable);
}

}  // namespace
}  // namespace camtune
