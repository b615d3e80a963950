// The MMS / 4G settings' rules on their own, on record bytes: clean-up,
// storing, the carrier parameters and the check of an Auto-mode record.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config/rules/MmsRules.h"

namespace camtune {
namespace {

using Bytes = std::vector<std::uint8_t>;
using enum MmsText;

// A text field's bytes as WriteTextField leaves them: the text, then zeros.
Bytes Field(std::string_view text, std::size_t width) {
  // Text longer than the width is cut, and text of exactly the width ends without a zero.
  // Field("8080", 5) gives the four digits and one zero.
  Bytes b(width, 0);
  std::copy_n(text.begin(), std::min(text.size(), width), b.begin());
  return b;
}

// Writes the whole width, so no tail of a longer earlier text is left behind the new one.
void Put(CameraConfig& c, std::size_t offset, std::size_t width, std::string_view text) {
  const Bytes b = Field(text, width);
  std::copy(b.begin(), b.end(), c.Image().begin() + offset);
}

// Where each text lives in the record, written out by hand.
struct Span {
  MmsText text;
  std::size_t offset, width;
};
// Kept apart from the program's own field constants, so a wrong constant cannot confirm itself.
// The ranges must not overlap: SmtpPort, for example, takes 0x544 to 0x548, and SmtpEmail starts
// at 0x549.
constexpr Span kSpans[] = {
    {MmsApn, 0x47C, 32},      {MmsAccount, 0x49C, 32},   {MmsPassword, 0x4BC, 32},  {MmscUrl, 0x4DC, 50},
    {MmsProxy, 0x50E, 15},    {MmsPort, 0x51D, 5},       {SmtpServer, 0x524, 32},   {SmtpPort, 0x544, 5},
    {SmtpEmail, 0x549, 32},   {SmtpPassword, 0x569, 32}, {Phone1, 0x589, 16},       {Phone2, 0x599, 16},
    {Phone3, 0x5A9, 16},      {Mailbox1, 0x5B9, 32},     {Mailbox2, 0x5D9, 32},     {Mailbox3, 0x5F9, 32},
    {DataApn, 0x619, 32},     {DataAccount, 0x639, 32},  {DataPassword, 0x659, 32}, {FtpAccount, 0x688, 32},
    {FtpPassword, 0x6A8, 32}, {FtpServer, 0x6C8, 50},    {FtpPort, 0x6FA, 5},       {FtpDirectory, 0x420, 32},
};

TEST(MmsRules, CleanUpTable) {
  const struct {
    MmsText text;
    std::u16string typed, stored;
  } cases[] = {
      {MmscUrl, u"//ab c/d", u"abc/d"},             // spaces go, then the leading slashes
      {MmscUrl, u" http://x/ y/", u"http://x/y/"},  // a scheme prefix and later slashes stay
      {MmsProxy, u"12 34:56", u"123456"},
      {MmsApn, u" ab cd ", u"ab cd"},  // outer white space goes, the inner space stays
      {DataAccount, u"\t o2web / payandgo\u00A0", u"o2web / payandgo"},
      {MmsPassword, u" p w ", u"p w"},
      {SmtpPassword, u" my pass word ", u"my pass word"},  // a password keeps its inner spaces
      {FtpPassword, u" s3cret pw\t", u"s3cret pw"},
      {SmtpServer, u" ab cd ", u"abcd"},  // every space goes
      {SmtpEmail, u"me @example.com", u"me@example.com"},
      {MmsPort, u"80 80", u"8080"},
      {FtpServer, u" ftp.example.com ", u"ftp.example.com"},
      {Phone2, u"555 0100", u"5550100"},
      {Mailbox1, u"a;b, c", u"abc"},  // ";" and "," go from mailboxes
      {Mailbox3, u" x;y ", u"xy"},
      {Phone1, u"1;2,3", u"1;2,3"},  // ... and only from mailboxes
      {FtpDirectory, u" photos/cam 1 ", u"photos/cam 1"},
  };
  for (const auto& c : cases) {
    // Narrowing each UTF-16 unit to one char is enough here, as the string only labels a failure.
    SCOPED_TRACE(std::string(c.typed.begin(), c.typed.end()));
    MmsTexts texts;
    texts[c.text] = c.typed;
    CleanUpMmsTexts(texts);
    EXPECT_EQ(texts[c.text], c.stored);
  }
}

// Stores into a record filled with a marker byte and compares the whole image with one built by
// hand, once with the carrier parameters and once without them.
TEST(MmsRules, StoresEachTextInItsOwnFieldAndNothingElse) {
  for (const StoreParameters parameters : {StoreParameters::Yes, StoreParameters::No}) {
    CameraConfig config;
    // The marker is neither zero nor a space, so a stray write, a skipped field and missing zero
    // padding all become visible.
    config.Image().fill(0xA5);
    MmsTexts texts;
    // Each text gets its own letter from its enum value, so two swapped fields cannot pass. Two
    // characters fit even the narrowest field, which is 5 bytes wide.
    for (const Span& s : kSpans) texts[s.text] = u"t" + std::u16string(1, char16_t(u'A' + int(s.text)));
    texts[FtpDirectory] = u"0123456789abcdefghijklmnopqrstuvwxyz0123";  // 40 characters

    StoreMmsTexts(texts, config, parameters);

    Bytes expected(kConfigSize, 0xA5);
    for (const Span& s : kSpans) {
      // With StoreParameters::No the carrier parameters must keep their 0xA5 bytes. Writing them
      // as empty would be a failure too.
      if (parameters == StoreParameters::No && IsCarrierParameter(s.text)) continue;
      const std::string text = s.text == FtpDirectory ? "0123456789abcdefghijklmnopqrstuv"  // cut to 32
                                                      : "t" + std::string(1, char('A' + int(s.text)));
      const Bytes b = Field(text, s.width);
      std::copy(b.begin(), b.end(), expected.begin() + s.offset);
    }
    EXPECT_EQ(Bytes(config.Image().begin(), config.Image().end()), expected);
  }
}

// Fills the texts from one catalogue entry, then asks for carriers that do not exist and expects
// false with the texts as they were.
TEST(MmsRules, CarrierParametersComeFromTheCatalogue) {
  const CarrierCatalogue catalogue;
  MmsTexts texts;
  // Not a carrier parameter, so it has to survive the call.
  texts[SmtpServer] = u"kept";
  ASSERT_TRUE(SetCarrierParameters(catalogue, 36, 1, texts));  // United Kingdom, O2
  const std::u16string expected[] = {u"wap.o2.co.uk",           u"o2wap / payandgo", u"password",
                                     u"mobile.o2.co.uk",        u"o2web / payandgo", u"password",
                                     u"mmsc.mms.o2.co.uk:8002", u"193.113.200.195",  u"8080"};
  // The expected values stand in the order of kCarrierParameters: APN, account and password for
  // MMS, the same three for data, then MMSC address, proxy and port. Reordering that array breaks
  // this comparison.
  for (std::size_t i = 0; i < kCarrierParameters.size(); ++i) EXPECT_EQ(texts[kCarrierParameters[i]], expected[i]);
  EXPECT_EQ(texts[SmtpServer], u"kept");

  // No such carrier: nothing is read, nothing changes.
  for (const auto& [country, carrier] :
       {std::pair<CatalogueIndex, CatalogueIndex>{37, 0}, {36, 8}, {20, 1}, {255, 255}}) {
    // The copy already holds O2's values, so a call that cleared or partly filled the texts before
    // failing would be noticed. The pair 37 / 0 is one past the last country, and 36 / 8 is one
    // past the eighth carrier of the United Kingdom.
    MmsTexts untouched = texts;
    EXPECT_FALSE(SetCarrierParameters(catalogue, country, carrier, untouched));
    EXPECT_EQ(untouched, texts);
  }
}

// Every case starts from a record that agrees with its carrier, changes it, and names the
// parameters that should then be reported.
TEST(MmsRules, AutoRecordIsCheckedAgainstItsCarriersCleanedUpValues) {
  const CarrierCatalogue catalogue;
  // Romania, Orange: its MMSC address holds a space, which the clean-up removes.
  const auto orange = [] {
    CameraConfig c;
    ApplyDefaults(c);
    c.Set(field::CountryIndex, 26);
    c.Set(field::CarrierIndex, 1);
    Put(c, 0x47C, 32, "net");
    Put(c, 0x619, 32, "net");
    Put(c, 0x4DC, 50, "wap.mms.orange.ro:8002");
    Put(c, 0x50E, 15, "62.217.247.252");
    Put(c, 0x51D, 5, "8080");
    // These are the two accounts and the two passwords. The carrier has none, so they become zeros
    // in place of what ApplyDefaults left there.
    for (const std::size_t offset : {0x49C, 0x4BC, 0x639, 0x659}) Put(c, offset, 32, "");
    return c;
  };
  const struct {
    const char* what;
    std::function<void(CameraConfig&)> change;
    std::vector<std::string_view> mismatches;
  } cases[] = {
      {"as OK stores it", [](CameraConfig&) {}, {}},
      {"the catalogue's text before its clean-up",
       [](CameraConfig& c) { Put(c, 0x4DC, 50, "wap.mms.orange.ro: 8002"); },
       {"MmscUrl"}},
      {"an older data APN and proxy",
       [](CameraConfig& c) {
         // The report follows the order of the carrier parameters and not that of the record:
         // DataApn is named first although its offset 0x619 lies behind the proxy's 0x50E.
         Put(c, 0x619, 32, "internet");
         Put(c, 0x50E, 15, "1.2.3.4");
       },
       {"DataApn", "MmsProxy"}},
      {"Manual mode",
       [](CameraConfig& c) {
         // In Manual mode the user's own values are legitimate, so a difference from the catalogue
         // is not reported.
         c.Set(field::ApnMode, 1);
         Put(c, 0x47C, 32, "mine");
       },
       {}},
      {"no carrier of the catalogue", [](CameraConfig& c) { c.Set(field::CarrierIndex, 2); }, {}},
      {"factory defaults: all nine empty",
       [](CameraConfig& c) {
         // An untouched record points at America / AT&T but holds none of its values. Nine empty
         // parameters are therefore accepted and not reported as nine mismatches.
         c = CameraConfig();
         ApplyDefaults(c);
       },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CameraConfig config = orange();
    c.change(config);
    EXPECT_EQ(CarrierParameterMismatches(config, catalogue), c.mismatches);
  }
}

// Every field holds one letter and two spaces, the rest being zeros. Reading must give the letter
// alone, so both kinds of padding are dropped, and the letter shows which field was read.
TEST(MmsRules, ReadsEveryTextFromItsField) {
  CameraConfig config;
  for (const Span& s : kSpans) Put(config, s.offset, s.width, std::string(1, char('a' + int(s.text))) + "  ");
  const MmsTexts texts = ReadMmsTexts(config);
  for (const Span& s : kSpans) EXPECT_EQ(texts[s.text], std::u16string(1, char16_t(u'a' + int(s.text))));
}

}  // namespace
}  // namespace camtune
