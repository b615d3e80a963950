// What OK stores from the MMS / 4G dialog: the clean-up, the FTP directory,
// damaged records, and that nothing outside the dialog's fields changes.
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <functional>

#include "MmsDialogFixture.h"
#include "app/CCamPanelDlg.h"
#include "cli/CheckCommand.h"
#include "resources/ResourceIds.h"

namespace camtune::testing {
namespace {

// Types untidy text into fields of every group and compares the stored bytes. Manual mode is set
// so that the carrier parameters can be edited, and the Data Option changes midway because the FTP
// and SMTP fields are filled in separate passes.
TEST_F(MmsDialogTest, OkCleansUpWhatWasTyped) {
  config.Set(field::ApnMode, 1);
  config.Set(field::MmsOption, 0);
  config.Set(field::DataOption, 1);  // FTP first, then SMTP
  config.Set(field::SmtpType, 0);
  const struct {
    bool ftp;  // typed while the Data Option is FTP
    int id;
    QString typed;
    TextField f;
    std::string stored;
  } rows[] = {
      {true, IDC_FTP_SERVER, " ftp.example.org", field::FtpServer, "ftp.example.org"},
      {true, IDC_FTP_PASSWORD, " ftp pw ", field::FtpPassword, "ftp pw"},  // inner space kept
      {true, IDC_FTP_ACCOUNT, "cam 1", field::FtpAccount, "cam1"},
      {false, IDC_MMSC_URL, "//ab c/d", field::MmscUrl, "abc/d"},
      {false, IDC_MMS_PROXY, "12 34:56", field::MmsProxy, "123456"},
      {false, IDC_MMS_APN, " ab cd ", field::MmsApn, "ab cd"},
      {false, IDC_DATA_ACCOUNT, " user / alt ", field::DataAccount, "user / alt"},
      {false, IDC_MMS_PASSWORD, " p w ", field::MmsPassword, "p w"},
      {false, IDC_MMS_PORT, "80 80", field::MmsPort, "8080"},
      {false, IDC_SMTP_SERVER, " ab cd ", field::SmtpServer, "abcd"},
      {false, IDC_SMTP_EMAIL, "me @example.org", field::SmtpEmail, "me@example.org"},
      {false, IDC_SMTP_PASSWORD, " my pass ", field::SmtpPassword, "my pass"},  // inner space kept
      {false, IDC_PHONE1, "555 0100", field::Phone1, "5550100"},
      {false, IDC_MAILBOX1, "a;b, c", field::Mailbox1, "abc"},
      {false, IDC_MAILBOX3, "x@y.org;", field::Mailbox3, "x@y.org"},
  };
  OpenDialog();
  for (const bool ftp : {true, false}) {
    // The first pass fills the FTP rows while the record's FTP option is shown, the second all
    // others under SMTP. The FTP texts therefore also have to survive the switch.
    for (const auto& r : rows)
      if (r.ftp == ftp) TypeInto(r.id, r.typed);
    // Moves to SMTP after the first pass. After the second it repeats the shown entry, which
    // leaves the typed texts alone.
    Choose(IDC_DATA_OPTION, 0);
  }
  Choose(IDC_FTP_DIRECTORY_CHOICE, 1);
  // The outer spaces go and the inner one stays, as a directory name may contain spaces.
  TypeInto(IDC_FTP_DIRECTORY, " dir 1 ");
  PressOk();
  ASSERT_EQ(dlg->result(), IDOK);
  for (const auto& r : rows) EXPECT_EQ(At(r.f), Stored(r.stored, r.f.width)) << r.id;
  EXPECT_EQ(At(field::FtpDirectory), Stored("dir 1", 32));
}

// There is no stored flag for Root or Specified. The name alone decides, so each case checks the
// bytes OK writes and then which choice the next opening derives from them.
TEST_F(MmsDialogTest, FtpDirectoryStoredAsChosen) {
  const std::string forty = "0123456789012345678901234567890123456789";
  const struct {
    const char* what;
    ByteList record;  // the first bytes of FtpDirectory
    // What the user does between opening and OK. An empty function means the dialog is confirmed
    // as it opened.
    std::function<void()> user;
    std::string stored;
    QString nextOpening;
  } cases[] = {
      {"Root", {'a', 'b', 'c'}, [this] { Choose(IDC_FTP_DIRECTORY_CHOICE, 0); }, "", "Root"},
      {"Specified, trimmed",
       {},
       [this] {
         Choose(IDC_FTP_DIRECTORY_CHOICE, 1);
         TypeInto(IDC_FTP_DIRECTORY, " dir ");
       },
       "dir",
       "Specified"},
      {"Specified and empty", {'a'}, [this] { TypeInto(IDC_FTP_DIRECTORY, ""); }, "", "Root"},
      {"typed longer than the field holds: cut while typing",
       {},
       [&] {
         Choose(IDC_FTP_DIRECTORY_CHOICE, 1);
         TypeInto(IDC_FTP_DIRECTORY, QString::fromStdString(forty));
         // The edit itself stops at 32 of the 40 characters, so the user sees the cut before
         // pressing OK.
         EXPECT_EQ(Shown(IDC_FTP_DIRECTORY).size(), 32);
       },
       forty.substr(0, 32),
       "Specified"},
      {"first byte zero: Root", {0, 'a', 'b'}, [] {}, "", "Root"},
      {"kept as opened", {'c', 'a', 'm', ' ', ' '}, [] {}, "cam", "Specified"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Zeros the whole field first, as the case's bytes may be fewer than those the case before it
    // stored.
    std::fill_n(config.Image().begin() + field::FtpDirectory.offset, 32, 0);
    std::copy(c.record.begin(), c.record.end(), config.Image().begin() + field::FtpDirectory.offset);
    OpenDialog();
    c.user();
    PressOk();
    // Stored pads with zeros, so this also checks that leftovers disappear: the bytes 0, 'a', 'b'
    // become 32 zeros, and "cam" loses the spaces behind it.
    EXPECT_EQ(At(field::FtpDirectory), Stored(c.stored, 32));
    OpenDialog();
    // Specified with an empty name is stored just like Root and therefore comes back as Root.
    EXPECT_EQ(Shown(IDC_FTP_DIRECTORY_CHOICE), c.nextOpening);
  }
}

// Gives single fields values outside their lists, opens the dialog, and presses OK. A list without
// a matching entry shows nothing, and its stored number has to stay unless the user picks
// something.
TEST_F(MmsDialogTest, DamagedRecordsOpenSafelyAndKeepWhatNobodyCorrected) {
  // The carrier parameters a damaged record holds, space-padded as the defaults leave them.
  Put(field::MmsApn, u"old.apn");
  Put(field::MmsProxy, u"10.1.1.1");
  // Taken after the two texts are put in, so every case starts with them.
  const ConfigImage defaults = config.Image();
  // Joins the nine carrier parameters into one run of 262 bytes, so that a change to any of them
  // shows in a single comparison.
  const auto parameterBytes = [this] {
    ByteList b;
    for (const TextField f : {field::MmsApn, field::MmsAccount, field::MmsPassword, field::MmscUrl, field::MmsProxy,
                              field::MmsPort, field::DataApn, field::DataAccount, field::DataPassword}) {
      const ByteList one = At(f);
      b.insert(b.end(), one.begin(), one.end());
    }
    return b;
  };
  const struct {
    const char* what;
    std::function<void()> damage;
    std::function<void()> opened;  // checks the opened dialog, may act
    std::function<void()> stored;  // checks the record after OK
    bool noCarrier;                // Auto mode without a carrier of the catalogue
  } cases[] = {
      {"country 40", [this] { config.Set(field::CountryIndex, 40); },
       [this] {
         // The valid countries are 0 to 36. With 40 no entry is selected, and without a country
         // there are no operators to list.
         EXPECT_EQ(Shown(IDC_COUNTRY), "");
         EXPECT_EQ(Entries(IDC_OPERATOR), QStringList());
         EXPECT_EQ(ParametersShown()[0], kMask);
         // Unlocked, the view shows what OK keeps: the record's own values.
         ClickShowParameters();
         EXPECT_EQ(ParametersShown(), QStringList({"old.apn", "", "", "", "", "", "", "10.1.1.1", ""}));
       },
       [&] {
         EXPECT_EQ(config.Get(field::CountryIndex), 40);
         EXPECT_EQ(config.Get(field::CarrierIndex), 0);
       },
       true},
      {"carrier 9 of America's 3", [this] { config.Set(field::CarrierIndex, 9); },
       [this] {
         EXPECT_EQ(Shown(IDC_COUNTRY), "America");
         // America itself is valid and lists its three operators, 0 to 2. Only the selection is
         // missing, and OK must not replace the 9 with a first entry.
         EXPECT_EQ(Shown(IDC_OPERATOR), "");
         EXPECT_EQ(Entries(IDC_OPERATOR).size(), 3);
       },
       [this] {
         EXPECT_EQ(config.Get(field::CountryIndex), 0);
         EXPECT_EQ(config.Get(field::CarrierIndex), 9);
       },
       true},
      {"mode 7: Manual, the record's values shown", [this] { config.Set(field::ApnMode, 7); },
       [this] {
         // The value 7 is neither Auto (0) nor Manual (1), so the mode list is blank. The rest of
         // the dialog behaves as in Manual mode, which keeps the record's own parameters from
         // being replaced by a carrier's.
         EXPECT_EQ(Shown(IDC_APN_MODE), "");
         EXPECT_EQ(ParametersShown(), QStringList({"old.apn", "", "", "", "", "", "", "10.1.1.1", ""}));
         EXPECT_TRUE(Enabled(IDC_MMS_APN));
         EXPECT_FALSE(Enabled(IDC_SHOW_PARAMETERS));
         EXPECT_EQ(Entries(IDC_COUNTRY), QStringList({"Other"}));
       },
       [this] {
         EXPECT_EQ(config.Get(field::ApnMode), 7);
         EXPECT_EQ(At(field::MmsApn), Stored("old.apn", 32));
         EXPECT_EQ(At(field::MmsProxy), Stored("10.1.1.1", 15));
       },
       false},
      {"SMTP type 9 and options outside their lists",
       [this] {
         config.Set(field::SmtpType, 9);
         config.Set(field::SmtpEncrypt, 1);
         config.Set(field::MmsOption, 7);
         // Only the highest of the four bytes is set. Code that looked at the low byte alone would
         // take this for 0, SMTP.
         config.Set(field::DataOption, 0x01000000);
         Put(field::SmtpServer, u"mail.example.com");
         Put(field::SmtpPort, u"2525");
       },
       [this] {
         EXPECT_EQ(Shown(IDC_SMTP_TYPE), "");
         EXPECT_EQ(Shown(IDC_SMTP_ENCRYPT), "SSL");
         EXPECT_EQ(Shown(IDC_MMS_OPTION), "");
         EXPECT_EQ(Shown(IDC_DATA_OPTION), "");
         EXPECT_TRUE(Enabled(IDC_PHONE2));     // no MMS Option: as VGA
         EXPECT_FALSE(Enabled(IDC_MAILBOX1));  // no Data Option: as OFF
         // The mail address is checked under SMTP. With an unlisted type the record's server and
         // port are shown but stay locked.
         Choose(IDC_DATA_OPTION, 0);
         EXPECT_EQ(Shown(IDC_SMTP_SERVER), "mail.example.com");
         EXPECT_EQ(Shown(IDC_SMTP_PORT), "2525");
         EXPECT_FALSE(Enabled(IDC_SMTP_SERVER));
       },
       [this] {
         EXPECT_EQ(config.Get(field::SmtpType), 9);
         EXPECT_EQ(config.Get(field::SmtpEncrypt), 1);
         EXPECT_EQ(config.Get(field::MmsOption), 7u);
         EXPECT_EQ(config.Get(field::DataOption), 0u);  // chosen by the user
         EXPECT_EQ(At(field::SmtpServer), Stored("mail.example.com", 32));
         EXPECT_EQ(At(field::SmtpPort), Stored("2525", 5));
       },
       false},
      {"SMTP encryption 5 with Other", [this] { config.Set(field::SmtpEncrypt, 5); },
       [this] {
         // Unlike the values above, this one is replaced: 5 lies outside 0 to 2, so the preset of
         // Other already holds 0 at opening, and OK writes that 0.
         EXPECT_EQ(presets.Entry(0)->encryption, 0);
         EXPECT_EQ(Shown(IDC_SMTP_ENCRYPT), "No SSL");
       },
       [this] { EXPECT_EQ(config.Get(field::SmtpEncrypt), 0); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Restoring, damaging and taking the copy of the parameters must come in this order, before
    // the dialog opens. Otherwise a case would inherit the damage of the one before it or be
    // compared with the wrong bytes.
    config.Image() = defaults;
    c.damage();
    const ByteList parametersBefore = parameterBytes();
    OpenDialog();
    c.opened();
    PressOk();
    ASSERT_EQ(dlg->result(), IDOK);
    c.stored();
    if (c.noCarrier) {
      EXPECT_EQ(parameterBytes(), parametersBefore);  // kept byte for byte, the mask never stored
    }
  }
}

// Every byte outside the dialog's own fields, given by hand.
bool InDialogField(std::size_t offset) {
  // Start and width of each run of neighbouring fields. The run at 0x619 has three texts of 32
  // bytes and then three single bytes, 96 + 3 = 99, and so ends at 0x67B.
  constexpr std::pair<std::size_t, std::size_t> kFields[] = {
      {0x138, 4},    // MmsOption
      {0x140, 4},    // DataOption
      {0x420, 32},   // FtpDirectory
      {0x47C, 166},  // MmsApn .. MmsPort
      {0x522, 247},  // SmtpType .. Mailbox3
      {0x619, 99},   // DataApn .. CarrierIndex
      {0x688, 119},  // FtpAccount .. FtpPort
  };
  // The end is exclusive: 0x138 with width 4 covers 0x138 to 0x13B.
  for (const auto& [start, width] : kFields)
    if (offset >= start && offset < start + width) return true;
  return false;
}

// Runs once on a record where every list is out of range and once with valid lists, since the
// dialog takes different paths for the two. Each byte outside the fields is then compared with its
// value before opening.
TEST_F(MmsDialogTest, OkChangesNoByteOutsideTheDialogsFields) {
  for (const bool validLists : {false, true}) {
    SCOPED_TRACE(validLists ? "lists valid" : "every byte 0xA5");
    config.Image().fill(0xA5);
    if (validLists) {
      // The two options take four bytes each, and the five remaining lists take one byte each.
      for (const std::size_t offset :
           {0x138u, 0x139u, 0x13Au, 0x13Bu, 0x140u, 0x141u, 0x142u, 0x143u, 0x522u, 0x523u, 0x679u, 0x67Au, 0x67Bu})
        config.Image()[offset] = 0;  // VGA, SMTP, Other, No SSL, Auto, America / AT&T
    }
    const ConfigImage before = config.Image();
    OpenDialog();
    // Picks other entries so that OK really has something to write. The check of DataOption at the
    // end confirms it did, as a dialog that stored nothing would pass the byte comparison.
    Choose(IDC_MMS_OPTION, 1);
    Choose(IDC_DATA_OPTION, 1);
    PressOk();
    ASSERT_EQ(dlg->result(), IDOK);
    for (std::size_t i = 0; i < kConfigSize; ++i) {
      if (!InDialogField(i)) {
        EXPECT_EQ(config.Image()[i], before[i]) << "offset " << i;
      }
    }
    EXPECT_EQ(config.Get(field::DataOption), 1u);
  }
}

// Covers both ends of the one-byte character range: bytes above 0x7F already in the record must
// come back unchanged, and typed characters that do not fit into one byte must not be accepted.
TEST_F(MmsDialogTest, TypedCharactersAboveLatin1AreRefusedAndStoredBytesRoundTrip) {
  // Bytes 0x80..0xFF read back as U+FF80..U+FFFF and must store as the same bytes.
  const ByteList odd = {'1', 0xE9, 0x80, 0xFF};
  std::copy(odd.begin(), odd.end(), config.Image().begin() + field::Phone1.offset);
  std::copy(odd.begin(), odd.end(), config.Image().begin() + field::Mailbox2.offset);
  // VGA and SMTP, so that the phone and mailbox fields are in use.
  config.Set(field::MmsOption, 0);
  config.Set(field::DataOption, 0);
  OpenDialog();
  QLineEdit* phone = dlg->Edit(IDC_PHONE3);
  for (const char16_t c : {u'\u3000', u'\uFF11', u'\u4E2D'}) {  // ideographic space, full-width 1, a CJK letter
    // Sent as a key press, so the character passes through the edit's own input filter as typing
    // does. If it were merely cut to its low byte, U+4E2D would be stored as 0x2D, a minus sign.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
    QApplication::sendEvent(phone, &press);
  }
  EXPECT_EQ(Shown(IDC_PHONE3), "");
  PressOk();
  ByteList phone1 = Stored("", 16), mailbox2 = Stored("", 32);
  std::copy(odd.begin(), odd.end(), phone1.begin());
  std::copy(odd.begin(), odd.end(), mailbox2.begin());
  EXPECT_EQ(At(field::Phone1), phone1);
  EXPECT_EQ(At(field::Mailbox2), mailbox2);
}

// camtune-cli check takes whatever OK stores: the last carrier of every
// country and the first of a few with odd values in Auto mode, and Manual mode
// with typed values.
TEST_F(MmsDialogTest, CheckAcceptsWhatOkStores) {
  const CarrierCatalogue catalogue;
  std::vector<std::pair<int, int>> carriers = {
      {26, 1},  // Romania, Orange: a space in its MMSC address
      {36, 1},  // United Kingdom, O2: accounts with spaces inside
      {0, 2},   // America, VERIZON: a host name as proxy
      {8, 0},   // Croatia, T-MOBILE: a proxy of 15 characters
  };
  // Adds the last carrier of every country, index count minus one, so America's three give 2. The
  // pair 0 / 2 from the list above is then tried twice, which does no harm.
  for (std::size_t country = 0; country < catalogue.CountryCount(); ++country)
    carriers.emplace_back(int(country), int(*catalogue.CarrierCount(country)) - 1);
  for (const auto& [country, carrier] : carriers) {
    SCOPED_TRACE(std::to_string(country) + " / " + std::to_string(carrier));
    // The record is not reset between passes, so each dialog opens on what the last one stored.
    // The country must be chosen before the operator, because it refills the operator list and
    // selects the first entry.
    OpenDialog();
    Choose(IDC_COUNTRY, country);
    Choose(IDC_OPERATOR, carrier);
    PressOk();
    EXPECT_EQ(config.Get(field::CountryIndex), country);
    EXPECT_EQ(config.Get(field::CarrierIndex), carrier);
    // Refusals and warnings are separate lists, and both must be empty.
    EXPECT_EQ(cli::CheckProblems(config), cli::Refusals());
    EXPECT_EQ(cli::CheckWarnings(config), std::vector<std::string>());
  }

  OpenDialog();
  Choose(IDC_APN_MODE, 1);
  TypeInto(IDC_MMS_APN, "own apn ");
  Choose(IDC_DATA_OPTION, 0);
  TypeInto(IDC_MAILBOX1, "a@b.org;");
  PressOk();
  EXPECT_EQ(cli::CheckProblems(config), cli::Refusals());
  EXPECT_EQ(cli::CheckWarnings(config), std::vector<std::string>());
}

// Goes through the main window: saves, opens the dialog and cancels it, saves again and compares
// the two files. A second run with OK shows that a confirmed choice does reach the file.
TEST_F(MmsDialogTest, MainWindowCancelledDialogSavesTheSameFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  CCamPanelDlg main(config);
  main.PrepareModalRun();
  const auto save = [&](const QString& name) {
    // The answer to the file prompt must be queued before the click that asks for it.
    host.QueueSaveFile(dir.filePath(name));
    main.Button(IDC_BUTTON_SAVE)->click();
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  };
  const QByteArray before = save("before.cfg");
  ASSERT_EQ(before.size(), 1792);

  // The queued function plays the user for the next dialog the main window opens, so it has to be
  // in place before the MMS button is clicked.
  host.QueueDialog([](CDialogEx& d) {
    auto& mms = dynamic_cast<CMmsSetupDlg&>(d);
    mms.List(IDC_COUNTRY)->setCurrentIndex(36);
    // Setting the index from code does not emit activated in Qt, so the signal a user's pick would
    // send is emitted by hand.
    emit mms.List(IDC_COUNTRY)->activated(36);
    mms.List(IDC_MMS_OPTION)->setCurrentIndex(0);
    emit mms.List(IDC_MMS_OPTION)->activated(0);
    Type(mms, IDC_PHONE1, "123");
    mms.Button(IDCANCEL)->click();
  });
  main.Button(IDC_BUTTON_MMS)->click();
  ASSERT_EQ(host.Dialogs().size(), 1u);
  EXPECT_EQ(host.Dialogs()[0].templateId, 135);
  EXPECT_EQ(host.Dialogs()[0].result, IDCANCEL);
  EXPECT_EQ(save("after.cfg"), before);

  // Confirmed, the choice reaches the saved file (negated).
  host.QueueDialog([](CDialogEx& d) {
    d.List(IDC_COUNTRY)->setCurrentIndex(36);
    emit d.List(IDC_COUNTRY)->activated(36);
    d.Button(IDOK)->click();
  });
  main.Button(IDC_BUTTON_MMS)->click();
  const QByteArray after = save("confirmed.cfg");
  // Asserted before the byte at 0x67A is read, so a short or empty file ends the test here.
  ASSERT_EQ(after.size(), 1792);
  // The country index 36 appears in the file as 0 - 36 modulo 256, which is 220.
  EXPECT_EQ(std::uint8_t(after[0x67A]), std::uint8_t(0u - 36u));
}

}  // namespace
}  // namespace camtune::testing
