// The SMTP presets of the Type list. The record stores the chosen entry as its
// position, so order and contents are written out by hand.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "catalogue/MailPresetTable.h"

namespace camtune {
namespace {

// Compares the preset table with a hand-written copy, then exercises the one entry that can be
// overwritten and positions beyond the end. An index into kExpected is also the position in the
// table, so swapping two rows on either side alone fails. Entry returns an empty optional outside
// positions 0 to 5, and SetOther changes entry 0 of the object it is called on.
struct ExpectedPreset {
  std::u16string name;
  std::int32_t encryption;  // 0 "No SSL", 1 "SSL", 2 "StartTLS"
  std::u16string server;
  std::u16string port;
};

const std::array<ExpectedPreset, 6> kExpected = {{
    {u"Other", 0, u"", u"25"},
    {u"Gmail", 1, u"smtp.gmail.com", u"465"},
    {u"Outlook", 2, u"smtp-mail.outlook.com", u"587"},
    {u"Hotmail", 2, u"smtp-mail.outlook.com", u"587"},
    {u"Yahoo", 1, u"smtp.mail.yahoo.com", u"465"},
    {u"QQ", 1, u"smtp.qq.com", u"465"},
}};

TEST(MailPresets, EntriesInFileOrder) {
  const MailPresetTable table;
  ASSERT_EQ(table.Size(), kExpected.size());
  for (std::size_t i = 0; i < kExpected.size(); ++i) {
    SCOPED_TRACE(i);
    const auto entry = table.Entry(i);
    // Stops the test before an empty optional would be dereferenced below.
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->name, kExpected[i].name);
    EXPECT_EQ(entry->encryption, kExpected[i].encryption);
    EXPECT_EQ(entry->server, kExpected[i].server);
    EXPECT_EQ(entry->port, kExpected[i].port);
    EXPECT_TRUE(entry->senderAddress.empty());
    EXPECT_TRUE(entry->senderPassword.empty());
    // The record holds a server in 32 bytes and a port in 5.
    EXPECT_LE(entry->server.size(), 32u);
    EXPECT_LE(entry->port.size(), 5u);
  }
}

// Compares the two entries with each other, so the link between them is stated apart from the
// literal values in kExpected.
TEST(MailPresets, HotmailSendsThroughOutlooksServer) {
  const MailPresetTable table;
  const auto outlook = table.Entry(2);
  const auto hotmail = table.Entry(3);
  ASSERT_TRUE(outlook && hotmail);
  EXPECT_EQ(hotmail->server, outlook->server);
  EXPECT_EQ(hotmail->port, outlook->port);
  EXPECT_EQ(hotmail->encryption, outlook->encryption);
}

TEST(MailPresets, OverwritingOtherLeavesTheProvidersAlone) {
  MailPresetTable table;
  const MailPresetTable untouched;
  // The accented letter lies outside ASCII, so the password also shows that a UTF-16 unit above
  // 0x7F is kept.
  table.SetOther(2, u"mail.example.org", u"2525", u"cam@example.org", u"s\u00e9cret");

  const auto other = table.Entry(0);
  ASSERT_TRUE(other.has_value());
  EXPECT_EQ(other->name, u"Other");
  EXPECT_EQ(other->encryption, 2);
  EXPECT_EQ(other->server, u"mail.example.org");
  EXPECT_EQ(other->port, u"2525");
  EXPECT_EQ(other->senderAddress, u"cam@example.org");
  EXPECT_EQ(other->senderPassword, u"s\u00e9cret");
  // Starts at 1 because entry 0 is the one that was just changed.
  for (CatalogueIndex i = 1; i < MailPresetTable::kEntryCount; ++i) {
    EXPECT_EQ(table.Entry(i), untouched.Entry(i)) << "entry " << i;
  }
  // Each table is its own object: a fresh one still holds the initial "Other".
  EXPECT_EQ(untouched.Entry(0)->server, u"");
  EXPECT_EQ(untouched.Entry(0)->port, u"25");

  // Empty texts are stored as given: the port becomes empty and does not fall back to the initial
  // 25.
  table.SetOther(0, u"", u"", u"", u"");
  EXPECT_EQ(table.Entry(0)->port, u"");
  EXPECT_EQ(table.Entry(0)->name, u"Other");
}

TEST(MailPresets, PositionsOutsideTheTableFindNothing) {
  const MailPresetTable table;
  // 6 is the first position past the end. 0x1'0000'0005 would become the valid position 5 if it
  // were cut to 32 bits.
  const std::array<CatalogueIndex, 5> outside = {6, 255, 0x1'0000'0000ull, 0x1'0000'0005ull,
                                                 std::numeric_limits<CatalogueIndex>::max()};
  for (const CatalogueIndex index : outside) {
    EXPECT_FALSE(table.Entry(index).has_value()) << index;
  }
  EXPECT_TRUE(table.Entry(5).has_value());
}

}  // namespace
}  // namespace camtune
