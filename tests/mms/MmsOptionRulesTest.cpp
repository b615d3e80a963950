// The MMS / 4G option rules: which delivery fields MMS Option, Data Option, the
// SMTP Type and the FTP Directory choice switch on, fill and blank, and that
// nothing the user typed or the dialog keeps is lost by repeating a choice.
#include <QTest>
#include <functional>

#include "MmsDialogFixture.h"

namespace camtune::testing {
namespace {

constexpr int kVga = 0, kQvga = 1, kMmsOff = 2;
constexpr int kSmtp = 0, kFtp = 1, kDataOff = 2;
constexpr int kOther = 0, kGmail = 1, kOutlook = 2, kHotmail = 3, kYahoo = 4;

class OptionRulesTest : public MmsDialogTest {
 protected:
  // Every delivery field holds a value of its own in the record.
  void SetUp() override {
    Put(field::Phone1, u"111");
    Put(field::Phone2, u"222");
    Put(field::Phone3, u"333");
    Put(field::Mailbox1, u"m1@example.org");
    Put(field::Mailbox2, u"m2@example.org");
    Put(field::Mailbox3, u"m3@example.org");
    config.Set(field::SmtpEncrypt, 2);
    Put(field::SmtpServer, u"mail.example.com");
    Put(field::SmtpPort, u"2525");
    Put(field::SmtpEmail, u"me@example.com");
    Put(field::SmtpPassword, u"pass word");
    Put(field::FtpServer, u"ftp.example.com");
    Put(field::FtpPort, u"21");
    Put(field::FtpAccount, u"cam");
    Put(field::FtpPassword, u"ftp pw");
  }
  void OpenWith(int mms, int data, int type = kOther) {
    config.Set(field::MmsOption, std::uint32_t(mms));
    config.Set(field::DataOption, std::uint32_t(data));
    config.Set(field::SmtpType, std::uint8_t(type));
    OpenDialog();
  }
};

// A control as the user sees it: enabled or not, and its text.
struct Seen {
  bool enabled;
  QString text;
};

TEST_F(OptionRulesTest, ResultingStatesAfterOpeningAndAfterEveryChange) {
  const Seen phone1On{true, "111"}, phone1Off{false, ""};
  struct Column {
    int data, mms;
    Seen phone1;
    bool phones23, mailboxes, smtp, ftp;
  };
  const Column columns[] = {
      {kSmtp, kVga, phone1On, true, true, true, false},      {kSmtp, kMmsOff, phone1Off, false, true, true, false},
      {kFtp, kQvga, phone1On, true, false, false, true},     {kFtp, kMmsOff, phone1On, false, false, false, true},
      {kDataOff, kVga, phone1On, true, false, false, false}, {kDataOff, kMmsOff, phone1Off, false, false, false, false},
  };
  const auto expect = [this](const Column& c) {
    const auto seen = [this](int id, const Seen& s) {
      EXPECT_EQ(Enabled(id), s.enabled) << id;
      EXPECT_EQ(Shown(id), s.text) << id;
    };
    const auto onOrBlank = [](bool on, const char* text) { return on ? Seen{true, text} : Seen{false, ""}; };
    seen(IDC_PHONE1, c.phone1);
    seen(IDC_PHONE2, onOrBlank(c.phones23, "222"));
    seen(IDC_PHONE3, onOrBlank(c.phones23, "333"));
    seen(IDC_MAILBOX1, onOrBlank(c.mailboxes, "m1@example.org"));
    seen(IDC_MAILBOX2, onOrBlank(c.mailboxes, "m2@example.org"));
    seen(IDC_MAILBOX3, onOrBlank(c.mailboxes, "m3@example.org"));
    EXPECT_EQ(Enabled(IDC_SMTP_ENCRYPT), c.smtp);
    EXPECT_EQ(Shown(IDC_SMTP_ENCRYPT), "StartTLS");  // kept while disabled
    seen(IDC_SMTP_EMAIL, onOrBlank(c.smtp, "me@example.com"));
    seen(IDC_SMTP_PASSWORD, onOrBlank(c.smtp, "pass word"));
    seen(IDC_SMTP_SERVER, onOrBlank(c.smtp, "mail.example.com"));  // type "Other"
    seen(IDC_SMTP_PORT, onOrBlank(c.smtp, "2525"));
    // The FTP fields keep their texts whether on or off.
    seen(IDC_FTP_SERVER, {c.ftp, "ftp.example.com"});
    seen(IDC_FTP_PORT, {c.ftp, "21"});
    seen(IDC_FTP_ACCOUNT, {c.ftp, "cam"});
    seen(IDC_FTP_PASSWORD, {c.ftp, "ftp pw"});
    EXPECT_TRUE(Enabled(IDC_SMTP_TYPE));
  };
  for (const Column& target : columns) {
    SCOPED_TRACE("data " + std::to_string(target.data) + ", mms " + std::to_string(target.mms));
    {
      SCOPED_TRACE("as opened");
      OpenWith(target.mms, target.data);
      expect(target);
    }
    for (const Column& start : columns) {
      for (const bool dataFirst : {true, false}) {
        SCOPED_TRACE(std::string("from data ") + std::to_string(start.data) + ", mms " + std::to_string(start.mms) +
                     (dataFirst ? ", Data Option first" : ", MMS Option first"));
        OpenWith(start.mms, start.data);
        if (dataFirst) Choose(IDC_DATA_OPTION, target.data);
        Choose(IDC_MMS_OPTION, target.mms);
        if (!dataFirst) Choose(IDC_DATA_OPTION, target.data);
        expect(target);
      }
    }
  }
}

TEST_F(OptionRulesTest, OkStoresWhatTheRulesLeaveInTheFields) {
  // MMS "OFF" with FTP: Phone 1 is stored, Phones 2 and 3 and every SMTP field
  // and mailbox are stored empty; the FTP fields as they are.
  OpenWith(kMmsOff, kFtp, kGmail);
  PressOk();
  EXPECT_EQ(At(field::Phone1), Stored("111", 16));
  EXPECT_EQ(At(field::Phone2), Stored("", 16));
  EXPECT_EQ(At(field::Phone3), Stored("", 16));
  for (const TextField f :
       {field::Mailbox1, field::Mailbox2, field::Mailbox3, field::SmtpServer, field::SmtpEmail, field::SmtpPassword})
    EXPECT_EQ(At(f), Stored("", 32));
  EXPECT_EQ(At(field::SmtpPort), Stored("", 5));
  EXPECT_EQ(At(field::FtpServer), Stored("ftp.example.com", 50));
  EXPECT_EQ(At(field::FtpPassword), Stored("ftp pw", 32));
  EXPECT_EQ(config.Get(field::MmsOption), 2u);
  EXPECT_EQ(config.Get(field::DataOption), 1u);
  EXPECT_EQ(config.Get(field::SmtpType), 1);
  EXPECT_EQ(config.Get(field::SmtpEncrypt), 1);  // Gmail's, applied at opening
}

TEST_F(OptionRulesTest, PresetsFillEncryptionServerAndPortAndOtherRestoresTheOpeningValues) {
  OpenWith(kVga, kSmtp);
  const MailPreset other = *presets.Entry(0);
  EXPECT_EQ(other.encryption, 2);
  EXPECT_EQ(other.server, u"mail.example.com");
  EXPECT_EQ(other.port, u"2525");
  EXPECT_EQ(other.senderAddress, u"me@example.com");
  EXPECT_EQ(other.senderPassword, u"pass word");

  const struct {
    int type;
    QString encrypt, server, port;
    bool editable;
  } picks[] = {
      {kGmail, "SSL", "smtp.gmail.com", "465", false},
      {kHotmail, "StartTLS", "smtp-mail.outlook.com", "587", false},
      {kOutlook, "StartTLS", "smtp-mail.outlook.com", "587", false},
      {kOther, "StartTLS", "mail.example.com", "2525", true},
      {kYahoo, "SSL", "smtp.mail.yahoo.com", "465", false},
  };
  for (const auto& p : picks) {
    SCOPED_TRACE(p.type);
    Choose(IDC_SMTP_TYPE, p.type);
    EXPECT_EQ(Shown(IDC_SMTP_ENCRYPT), p.encrypt);
    EXPECT_EQ(Shown(IDC_SMTP_SERVER), p.server);
    EXPECT_EQ(Shown(IDC_SMTP_PORT), p.port);
    EXPECT_EQ(Enabled(IDC_SMTP_SERVER), p.editable);
    EXPECT_EQ(Enabled(IDC_SMTP_PORT), p.editable);
    EXPECT_TRUE(Enabled(IDC_SMTP_ENCRYPT));
    // A preset never brings a sender address or password.
    EXPECT_EQ(Shown(IDC_SMTP_EMAIL), "me@example.com");
    EXPECT_EQ(Shown(IDC_SMTP_PASSWORD), "pass word");
  }
  // A server typed for "Other" is not brought back by a provider and "Other" again.
  Choose(IDC_SMTP_TYPE, kOther);
  TypeInto(IDC_SMTP_SERVER, "typed.example.com");
  Choose(IDC_SMTP_TYPE, kGmail);
  Choose(IDC_SMTP_TYPE, kOther);
  EXPECT_EQ(Shown(IDC_SMTP_SERVER), "mail.example.com");

  Choose(IDC_SMTP_TYPE, kYahoo);
  Choose(IDC_SMTP_ENCRYPT, 2);  // the user's own encryption with a provider
  PressOk();
  EXPECT_EQ(config.Get(field::SmtpType), 4);
  EXPECT_EQ(config.Get(field::SmtpEncrypt), 2);
  EXPECT_EQ(At(field::SmtpServer), Stored("smtp.mail.yahoo.com", 32));
  EXPECT_EQ(At(field::SmtpPort), Stored("465", 5));
  EXPECT_EQ(At(field::SmtpEmail), Stored("me@example.com", 32));
  EXPECT_EQ(At(field::SmtpPassword), Stored("pass word", 32));
}

TEST_F(OptionRulesTest, OtherChosenWhileSmtpIsOffFillsTheFourFieldsAndOkStoresThem) {
  OpenWith(kVga, kDataOff, kGmail);
  Choose(IDC_SMTP_TYPE, kOther);
  EXPECT_TRUE(Enabled(IDC_SMTP_SERVER));
  EXPECT_TRUE(Enabled(IDC_SMTP_PORT));
  EXPECT_FALSE(Enabled(IDC_SMTP_EMAIL));
  EXPECT_FALSE(Enabled(IDC_SMTP_PASSWORD));
  EXPECT_EQ(Shown(IDC_SMTP_EMAIL), "me@example.com");
  EXPECT_EQ(Shown(IDC_SMTP_PASSWORD), "pass word");
  PressOk();
  EXPECT_EQ(At(field::SmtpServer), Stored("mail.example.com", 32));
  EXPECT_EQ(At(field::SmtpPort), Stored("2525", 5));
  EXPECT_EQ(At(field::SmtpEmail), Stored("me@example.com", 32));
  EXPECT_EQ(At(field::SmtpPassword), Stored("pass word", 32));
}

// A field switched off twice in a row used to keep its blank over the value,
// and the value was gone for good.
TEST_F(OptionRulesTest, SwitchingAFieldOffTwiceKeepsItsValue) {
  const struct {
    const char* what;
    int mms, data;
    std::function<void()> steps;
    int id;
    QString shown;
  } cases[] = {
      {"Data SMTP -> FTP -> OFF -> SMTP", kVga, kSmtp,
       [this] {
         TypeInto(IDC_MAILBOX1, "typed@example.org");
         Choose(IDC_DATA_OPTION, kFtp);
         Choose(IDC_DATA_OPTION, kDataOff);
         Choose(IDC_DATA_OPTION, kSmtp);
       },
       IDC_MAILBOX1, "typed@example.org"},
      {"MMS OFF, Data SMTP <-> OFF, MMS VGA", kVga, kSmtp,
       [this] {
         Choose(IDC_MMS_OPTION, kMmsOff);
         Choose(IDC_DATA_OPTION, kDataOff);
         Choose(IDC_DATA_OPTION, kSmtp);
         Choose(IDC_MMS_OPTION, kVga);
       },
       IDC_PHONE1, "111"},
      {"MMS OFF picked again", kMmsOff, kDataOff,
       [this] {
         Choose(IDC_MMS_OPTION, kMmsOff);
         Choose(IDC_MMS_OPTION, kQvga);
       },
       IDC_PHONE2, "222"},
      {"Data OFF picked again", kVga, kDataOff,
       [this] {
         Choose(IDC_DATA_OPTION, kDataOff);
         Choose(IDC_DATA_OPTION, kSmtp);
       },
       IDC_MAILBOX3, "m3@example.org"},
      {"opened with MMS OFF and Data OFF", kMmsOff, kDataOff, [this] { Choose(IDC_MMS_OPTION, kVga); }, IDC_PHONE1,
       "111"},
      {"SMTP picked again keeps the typing", kVga, kSmtp,
       [this] {
         TypeInto(IDC_MAILBOX2, "new@example.org");
         TypeInto(IDC_SMTP_EMAIL, "new.me@example.com");
         Choose(IDC_DATA_OPTION, kSmtp);
       },
       IDC_MAILBOX2, "new@example.org"},
      {"VGA picked again keeps the typing", kVga, kSmtp,
       [this] {
         TypeInto(IDC_PHONE3, "999");
         Choose(IDC_MMS_OPTION, kVga);
       },
       IDC_PHONE3, "999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OpenWith(c.mms, c.data);
    c.steps();
    EXPECT_EQ(Shown(c.id), c.shown);
    EXPECT_TRUE(Enabled(c.id));
  }
}

TEST_F(OptionRulesTest, ArrowKeysThroughBothListsLoseNothing) {
  OpenWith(kVga, kSmtp);
  for (const int list : {IDC_DATA_OPTION, IDC_MMS_OPTION}) {
    QComboBox* combo = dlg->List(list);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up})
      QTest::keyClick(combo, key);
    EXPECT_EQ(combo->currentIndex(), 0) << list;
  }
  for (const auto& [id, text] : std::initializer_list<std::pair<int, QString>>{
           {IDC_PHONE1, "111"},
           {IDC_PHONE2, "222"},
           {IDC_PHONE3, "333"},
           {IDC_MAILBOX1, "m1@example.org"},
           {IDC_MAILBOX2, "m2@example.org"},
           {IDC_MAILBOX3, "m3@example.org"},
           {IDC_SMTP_EMAIL, "me@example.com"},
           {IDC_SMTP_PASSWORD, "pass word"},
       }) {
    EXPECT_EQ(Shown(id), text) << id;
    EXPECT_TRUE(Enabled(id)) << id;
  }
  PressOk();
  EXPECT_EQ(At(field::Phone3), Stored("333", 16));
  EXPECT_EQ(At(field::Mailbox2), Stored("m2@example.org", 32));
}

// With a provider the password field used to come back blank after leaving
// SMTP, and OK stored an empty password the user could not see (it is masked).
TEST_F(OptionRulesTest, ProvidersPasswordComesBackWithSmtp) {
  OpenWith(kVga, kSmtp, kGmail);
  Choose(IDC_DATA_OPTION, kFtp);
  EXPECT_EQ(Shown(IDC_SMTP_PASSWORD), "");
  Choose(IDC_DATA_OPTION, kSmtp);
  EXPECT_EQ(Shown(IDC_SMTP_PASSWORD), "pass word");
  EXPECT_EQ(Shown(IDC_SMTP_EMAIL), "me@example.com");
  EXPECT_EQ(dlg->Edit(IDC_SMTP_PASSWORD)->echoMode(), QLineEdit::Password);
  EXPECT_EQ(dlg->Edit(IDC_FTP_PASSWORD)->echoMode(), QLineEdit::Password);
  PressOk();
  EXPECT_EQ(At(field::SmtpPassword), Stored("pass word", 32));
}

// Picking a type used to put the record's address back over a typed one.
TEST_F(OptionRulesTest, ChoosingATypeKeepsTheTypedAddressAndPassword) {
  OpenWith(kVga, kSmtp);
  TypeInto(IDC_SMTP_EMAIL, "new@example.com");
  TypeInto(IDC_SMTP_PASSWORD, "new secret");
  Choose(IDC_SMTP_TYPE, kGmail);
  Choose(IDC_SMTP_TYPE, kOther);
  EXPECT_EQ(Shown(IDC_SMTP_EMAIL), "new@example.com");
  EXPECT_EQ(Shown(IDC_SMTP_PASSWORD), "new secret");
  PressOk();
  EXPECT_EQ(At(field::SmtpEmail), Stored("new@example.com", 32));
  EXPECT_EQ(At(field::SmtpPassword), Stored("new secret", 32));
}

// "*****" typed as the SMTP password is a password like any other.
TEST_F(OptionRulesTest, TypedMaskIsStoredAsTheSmtpPassword) {
  OpenWith(kVga, kSmtp);
  TypeInto(IDC_SMTP_PASSWORD, "*****");
  PressOk();
  EXPECT_EQ(At(field::SmtpPassword), Stored("*****", 32));
}

TEST_F(OptionRulesTest, FtpDirectoryKeepsItsNameAcrossRootAndSpecified) {
  // The field starts with a zero byte: "Root", though later bytes hold a name.
  config.Image()[field::FtpDirectory.offset + 1] = 'a';
  config.Image()[field::FtpDirectory.offset + 2] = 'b';
  OpenWith(kVga, kFtp);
  EXPECT_EQ(Shown(IDC_FTP_DIRECTORY_CHOICE), "Root");
  EXPECT_FALSE(Enabled(IDC_FTP_DIRECTORY));
  EXPECT_EQ(Shown(IDC_FTP_DIRECTORY), "");
  Choose(IDC_FTP_DIRECTORY_CHOICE, 0);  // "Root" picked again keeps the name
  Choose(IDC_FTP_DIRECTORY_CHOICE, 1);
  EXPECT_TRUE(Enabled(IDC_FTP_DIRECTORY));
  EXPECT_EQ(Shown(IDC_FTP_DIRECTORY), "ab");

  TypeInto(IDC_FTP_DIRECTORY, "photos");
  Choose(IDC_FTP_DIRECTORY_CHOICE, 1);  // "Specified" picked again keeps the typing
  Choose(IDC_FTP_DIRECTORY_CHOICE, 0);
  EXPECT_EQ(Shown(IDC_FTP_DIRECTORY), "");
  Choose(IDC_FTP_DIRECTORY_CHOICE, 1);
  EXPECT_EQ(Shown(IDC_FTP_DIRECTORY), "photos");
}

}  // namespace
}  // namespace camtune::testing
