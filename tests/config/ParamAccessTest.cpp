// The parameter access check on its own, against a hash the test makes: the
// same cases natively and as WebAssembly under node.
#include <gtest/gtest.h>
#include <sodium.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "config/access/ParamAccess.h"

namespace camtune {
namespace {

constexpr std::string_view kPassword = "Kq7#pX2!mR9$vL4@";

std::string HashOf(std::string_view password) {
  EXPECT_GE(sodium_init(), 0);
  char hash[crypto_pwhash_STRBYTES];
  // The smallest limits: the check verifies whatever limits the hash names.
  EXPECT_EQ(
      crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN),
      0);
  return hash;
}

class ParamAccessTest : public ::testing::Test {
 protected:
  void TearDown() override { SetParamAccessHash({}); }
};

TEST_F(ParamAccessTest, OnlyTheExactPasswordMatchesTheHash) {
  SetParamAccessHash(HashOf(kPassword));
  ASSERT_TRUE(ParamAccessConfigured());
  struct Case {
    std::string_view entry;
    bool matches;
  };
  const Case cases[] = {
      {kPassword, true},
      {"kq7#pX2!mR9$vL4@", false},   // one letter's case
      {"Kq7#pX2!mR9$vL4", false},    // one character short
      {"Kq7#pX2!mR9$vL4@ ", false},  // the caller trims, the check does not
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ParamAccessPasswordMatches(c.entry), c.matches) << c.entry;
}

TEST_F(ParamAccessTest, WithoutAHashNothingMatchesAndNothingIsChecked) {
  SetParamAccessHash({});
  EXPECT_FALSE(ParamAccessConfigured());
  const std::uint64_t before = ParamAccessChecksRun();
  EXPECT_FALSE(ParamAccessPasswordMatches(kPassword));
  EXPECT_EQ(ParamAccessChecksRun(), before);
}

TEST_F(ParamAccessTest, AClearTextPasswordWhereTheHashBelongsMatchesNothing) {
  SetParamAccessHash(std::string(kPassword));
  EXPECT_FALSE(ParamAccessPasswordMatches(kPassword));
}

}  // namespace
}  // namespace camtune
