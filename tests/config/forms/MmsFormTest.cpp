// The MMS / 4G form without widgets: what its events leave in each field and
// list, and what its OK stores.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/CameraConfig.h"
#include "config/forms/MmsForm.h"

namespace camtune {
namespace {

using enum MmsText;

constexpr int kVga = 0, kMmsOff = 2;
constexpr int kSmtp = 0, kFtp = 1, kDataOff = 2;
constexpr int kOther = 0, kGmail = 1;
constexpr int kAuto = 0, kManual = 1;
constexpr int kRoot = 0, kSpecified = 1;

// A text field's bytes as stored: the text, then zeros up to the width.
std::vector<std::uint8_t> Stored(std::string_view text, std::size_t width) {
  std::vector<std::uint8_t> b(width, 0);
  std::copy_n(text.begin(), std::min(text.size(), width), b.begin());
  return b;
}

std::vector<std::uint8_t> BytesOf(const CameraConfig& c, TextField f) {
  const auto bytes = c.Bytes(f);
  return {bytes.begin(), bytes.end()};
}

// Every delivery text holds a value of its own; the lists as given.
CameraConfig Record(int mms, int data, int type = kOther) {
  CameraConfig c;
  ApplyDefaults(c);
  c.Set(field::MmsOption, std::uint32_t(mms));
  c.Set(field::DataOption, std::uint32_t(data));
  c.Set(field::SmtpType, std::uint8_t(type));
  c.Set(field::SmtpEncrypt, 2);
  const std::pair<TextField, std::u16string_view> texts[] = {
      {field::Phone1, u"111"},
      {field::Phone2, u"222"},
      {field::Phone3, u"333"},
      {field::Mailbox1, u"m1@example.org"},
      {field::Mailbox2, u"m2@example.org"},
      {field::Mailbox3, u"m3@example.org"},
      {field::SmtpServer, u"mail.example.com"},
      {field::SmtpPort, u"2525"},
      {field::SmtpEmail, u"me@example.com"},
      {field::SmtpPassword, u"pass word"},
      {field::FtpServer, u"ftp.example.com"},
      {field::FtpPort, u"21"},
      {field::FtpAccount, u"cam"},
      {field::FtpPassword, u"ftp pw"},
  };
  for (const auto& [f, text] : texts) c.SetText(f, text);
  return c;
}

constexpr MmsText kDeliveryTexts[] = {Phone1,   Phone2,    Phone3,       Mailbox1,  Mailbox2, Mailbox3,   SmtpServer,
                                      SmtpPort, SmtpEmail, SmtpPassword, FtpServer, FtpPort,  FtpAccount, FtpPassword};

// Whatever MMS Option and Data Option the form opens with and the user then
// picks, every delivery field is enabled exactly while WhyUnused finds
// nothing against it, a field switched off shows a blank, and every other
// shows its kept text; no kept text is lost on the way.
TEST(MmsFormTest, FieldsFollowWhyUnusedThroughAnyDeliveryChoices) {
  struct Pick {
    bool data;
    int position;
  };
  std::vector<Pick> picks;
  for (const bool data : {false, true})
    for (int p = 0; p < 3; ++p) picks.push_back({data, p});
  for (const int type : {kOther, kGmail}) {
    for (int mms = 0; mms < 3; ++mms) {
      for (int data = 0; data < 3; ++data) {
        const CameraConfig record = Record(mms, data, type);
        const MmsTexts recorded = ReadMmsTexts(record);
        for (const Pick& first : picks) {
          for (const Pick& second : picks) {
            SCOPED_TRACE("type " + std::to_string(type) + ", opened with mms " + std::to_string(mms) + ", data " +
                         std::to_string(data) + "; then " + (first.data ? "data " : "mms ") +
                         std::to_string(first.position) + ", " + (second.data ? "data " : "mms ") +
                         std::to_string(second.position));
            MailPresetTable presets;
            MmsForm form(presets);
            form.Open(record);
            for (const Pick& p : {first, second})
              p.data ? form.ChooseDataOption(p.position) : form.ChooseMmsOption(p.position);
            for (const MmsText t : kDeliveryTexts) {
              const auto unused = form.Page().WhyUnused(t);
              const MmsFieldState& f = form.Field(t);
              EXPECT_EQ(f.enabled, !unused) << int(t);
              const bool blank = unused && unused->fate == MmsFate::Blanked;
              EXPECT_EQ(f.text, blank ? std::u16string() : form.Page().texts[t]) << int(t);
              // A provider's server and port stand in for the record's.
              if (t != SmtpServer && t != SmtpPort) {
                EXPECT_EQ(form.Page().texts[t], recorded[t]) << int(t);
              }
            }
            EXPECT_EQ(form.List(MmsList::SmtpEncrypt).enabled, form.Page().dataOption == kSmtp);
          }
        }
      }
    }
  }
}

TEST(MmsFormTest, WhatBecomesOfATextUnderEachSetting) {
  const auto page = [](int mode, int mms, int data, int type, int directory) {
    MmsPage p;
    p.apnMode = mode;
    p.mmsOption = mms;
    p.dataOption = data;
    p.smtpType = type;
    p.ftpDirectory = directory;
    return p;
  };
  const struct {
    const char* what;
    MmsPage page;
    MmsText text;
    std::optional<MmsFate> fate;  // none: in use
    bool notKept;                 // WhyNotKept names a reason
  } rows[] = {
      {"a parameter in Auto mode", page(kAuto, kVga, kSmtp, kOther, kRoot), DataApn, MmsFate::Replaced, true},
      {"a parameter in Manual mode", page(kManual, kVga, kSmtp, kOther, kRoot), DataApn, std::nullopt, false},
      {"a parameter without a mode", page(kNoSelection, kVga, kSmtp, kOther, kRoot), MmsPort, std::nullopt, false},
      {"Phone 1, MMS off, FTP delivery", page(kAuto, kMmsOff, kFtp, kOther, kRoot), Phone1, std::nullopt, false},
      {"Phone 1, MMS off, SMTP delivery", page(kAuto, kMmsOff, kSmtp, kOther, kRoot), Phone1, MmsFate::Blanked, true},
      {"Phone 3, MMS off, FTP delivery", page(kAuto, kMmsOff, kFtp, kOther, kRoot), Phone3, MmsFate::Blanked, true},
      {"Phone 2 without an MMS Option", page(kAuto, kNoSelection, kDataOff, kOther, kRoot), Phone2, std::nullopt,
       false},
      {"a mailbox with FTP delivery", page(kAuto, kVga, kFtp, kOther, kRoot), Mailbox2, MmsFate::Blanked, true},
      {"the SMTP server with Gmail", page(kAuto, kVga, kSmtp, kGmail, kRoot), SmtpServer, MmsFate::Replaced, true},
      {"the SMTP port without a type", page(kAuto, kVga, kSmtp, kNoSelection, kRoot), SmtpPort, MmsFate::Resting,
       false},
      {"the SMTP e-mail with Gmail", page(kAuto, kVga, kSmtp, kGmail, kRoot), SmtpEmail, std::nullopt, false},
      {"the SMTP password, data off", page(kAuto, kVga, kDataOff, kOther, kRoot), SmtpPassword, MmsFate::Blanked, true},
      {"the FTP server, data off", page(kAuto, kVga, kDataOff, kOther, kRoot), FtpServer, MmsFate::Resting, false},
      {"the FTP server, FTP delivery", page(kAuto, kVga, kFtp, kOther, kRoot), FtpServer, std::nullopt, false},
      {"the directory under Root", page(kAuto, kVga, kFtp, kOther, kRoot), FtpDirectory, MmsFate::Blanked, true},
      {"the directory, Specified, data off", page(kAuto, kVga, kDataOff, kOther, kSpecified), FtpDirectory,
       std::nullopt, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const auto unused = r.page.WhyUnused(r.text);
    EXPECT_EQ(unused.has_value(), r.fate.has_value());
    if (unused && r.fate) {
      EXPECT_EQ(unused->fate, *r.fate);
    }
    EXPECT_EQ(r.page.WhyNotKept(r.text).has_value(), r.notKept);
  }
}

// Sequences of the user's events, what the fields then show and what OK stores.
TEST(MmsFormTest, EventsAndWhatOkStores) {
  const std::u16string mask(kParameterMask);
  const auto seen = [](const MmsForm& form, MmsText t, std::u16string_view text, bool enabled) {
    EXPECT_EQ(form.Field(t).text, text) << int(t);
    EXPECT_EQ(form.Field(t).enabled, enabled) << int(t);
  };
  const struct {
    const char* what;
    CameraConfig record;
    std::function<void(MmsForm&)> steps;  // the user's events, checks between them
    std::function<void(const CameraConfig&)> stored;
  } cases[] = {
      {"Auto, locked: the carrier's values stored under the mask", Record(kVga, kSmtp),
       [&](MmsForm& form) {
         form.ChooseCountry(36);  // United Kingdom: its first carrier, BT
         EXPECT_EQ(form.List(MmsList::Operator).selection, 0);
         form.ChooseOperator(7);  // Vodafone
         seen(form, MmsApn, mask, false);
         EXPECT_TRUE(form.Field(MmsApn).masked);
       },
       [](const CameraConfig& c) {
         EXPECT_EQ(c.Get(field::CountryIndex), 36);
         EXPECT_EQ(c.Get(field::CarrierIndex), 7);
         EXPECT_EQ(BytesOf(c, field::MmsApn), Stored("wap.vodafone.co.uk", 32));
       }},
      {"unlocked, then Manual and back to Auto: locked again on the record's carrier", Record(kVga, kSmtp),
       [&](MmsForm& form) {
         form.ShowParameters(true);
         seen(form, MmsApn, u"wap.cingular", false);
         form.ChooseCountry(14);
         form.ChooseMode(kManual);
         seen(form, MmsApn, u"", true);
         EXPECT_FALSE(form.ViewBox().enabled);
         EXPECT_TRUE(form.ViewBox().checked);  // disabled, its check as it was
         EXPECT_EQ(form.List(MmsList::Country).entries, std::vector<std::u16string>{u"Other"});
         form.ChooseMode(kAuto);
         EXPECT_FALSE(form.ViewBox().checked);
         EXPECT_EQ(form.List(MmsList::Country).selection, 0);
         seen(form, MmsApn, mask, false);
       },
       [](const CameraConfig& c) { EXPECT_EQ(BytesOf(c, field::MmsApn), Stored("wap.cingular", 32)); }},
      {"a locked fill from the provider database is stored; typing over the mask wins", Record(kVga, kSmtp),
       [&](MmsForm& form) {
         form.ChooseMode(kManual);
         MmsParameterValues values;
         values[0] = u"db.mms.apn";
         values[3] = u"db.data.apn";
         form.FillFromProviderDatabase(values);
         seen(form, DataApn, mask, true);
         seen(form, MmsPort, u"", true);  // none given: as it was
         form.Type(MmsApn, u"own.apn");
         EXPECT_FALSE(form.Field(MmsApn).masked);
       },
       [](const CameraConfig& c) {
         EXPECT_EQ(BytesOf(c, field::MmsApn), Stored("own.apn", 32));
         EXPECT_EQ(BytesOf(c, field::DataApn), Stored("db.data.apn", 32));
       }},
      {"a type chosen while SMTP is off fills the server; the option rules blank it again", Record(kVga, kDataOff),
       [&](MmsForm& form) {
         form.ChooseSmtpType(kGmail);
         seen(form, SmtpServer, u"smtp.gmail.com", false);
         form.ChooseSmtpType(kOther);
         seen(form, SmtpServer, u"mail.example.com", true);
         seen(form, SmtpPassword, u"pass word", false);
         form.ApplyOptionRules();
         seen(form, SmtpServer, u"", false);
       },
       [](const CameraConfig& c) { EXPECT_EQ(BytesOf(c, field::SmtpServer), Stored("", 32)); }},
      {"typed texts kept across a delivery switched away and back", Record(kVga, kSmtp),
       [&](MmsForm& form) {
         form.Type(Mailbox1, u"typed@example.org");
         form.Type(SmtpEmail, u"typed.me@example.org");
         form.ChooseDataOption(kFtp);
         seen(form, Mailbox1, u"", false);
         form.ChooseDataOption(kDataOff);
         form.ChooseDataOption(kSmtp);
         seen(form, Mailbox1, u"typed@example.org", true);
         seen(form, SmtpEmail, u"me@example.com", true);  // never kept: the record's again
         form.Type(Phone2, u"999");
         form.ChooseMmsOption(kVga);  // the entry it shows: no change
         seen(form, Phone2, u"999", true);
       },
       [](const CameraConfig& c) {
         EXPECT_EQ(BytesOf(c, field::Mailbox1), Stored("typed@example.org", 32));
         EXPECT_EQ(BytesOf(c, field::Phone2), Stored("999", 16));
       }},
      {"the directory's name across Root and Specified; Root stores none", Record(kVga, kFtp),
       [&](MmsForm& form) {
         form.ChooseFtpDirectory(kSpecified);
         form.Type(FtpDirectory, u" photos ");
         form.ChooseFtpDirectory(kRoot);
         seen(form, FtpDirectory, u"", false);
         form.ChooseFtpDirectory(kSpecified);
         seen(form, FtpDirectory, u" photos ", true);
         form.ChooseFtpDirectory(kRoot);
       },
       [](const CameraConfig& c) { EXPECT_EQ(BytesOf(c, field::FtpDirectory), Stored("", 32)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MailPresetTable presets;
    MmsForm form(presets);
    form.Open(c.record);
    c.steps(form);
    CameraConfig after = c.record;
    form.Ok(after);
    c.stored(after);
  }
}

}  // namespace
}  // namespace camtune
