// The MMS / 4G dialog: opening, Auto and Manual mode, the carrier lists, the
// parameter view, and what OK and Cancel leave in the record.
#include <QAccessible>
#include <QImage>

#include "MmsDialogFixture.h"
#include "UserKeys.h"

namespace camtune::testing {
namespace {

// The order is that of ParametersShown: MMS APN, account and password, then data APN, account and
// password, then MMSC URL, proxy and port. It is not the Tab order of the dialog, where URL, proxy
// and port come before the data APN, so a new expected list must follow this one.
const QStringList kAtAndT = {"wap.cingular", "",  "", "wap.cingular", "", "", "http://mmsc.cingular.com",
                             "66.209.11.32", "80"};
// Nine masks even for a carrier such as AT&T, whose accounts and passwords are empty: a locked
// view does not tell which values are blank.
const QStringList kMasks = {kMask, kMask, kMask, kMask, kMask, kMask, kMask, kMask, kMask};

// The lists are compared entry by entry and in order because the position of an entry is what
// counts: the tests choose by position, and the record stores the country and carrier as such
// numbers.
TEST_F(MmsDialogTest, FreshRecordOpensOnAmericaAtAndTMaskedAndLocked) {
  OpenDialog();
  EXPECT_EQ(dlg->TemplateId(), 135);
  EXPECT_EQ(dlg->windowTitle(), "MMS / 4G Setup");

  EXPECT_EQ(Entries(IDC_APN_MODE), QStringList({"Auto", "Manual"}));
  EXPECT_EQ(Shown(IDC_APN_MODE), "Auto");
  const QStringList countries = Entries(IDC_COUNTRY);
  // Stops the test here if the size is wrong, since the lines below read up to index 36, the last
  // of 37 entries.
  ASSERT_EQ(countries.size(), 37);
  EXPECT_EQ(countries[0], "America");
  // China before Chile shows that the list is not sorted by name. Sorting it would make a stored
  // CountryIndex of 6 or 7 mean another country.
  EXPECT_EQ(countries[6], "China");
  EXPECT_EQ(countries[7], "Chile");
  EXPECT_EQ(countries[36], "United Kingdom");
  EXPECT_EQ(Shown(IDC_COUNTRY), "America");
  EXPECT_EQ(Entries(IDC_OPERATOR), QStringList({"AT&T", "T-MOBILE", "VERIZON"}));
  EXPECT_EQ(Shown(IDC_OPERATOR), "AT&T");
  EXPECT_EQ(Entries(IDC_MMS_OPTION), QStringList({"VGA", "QVGA", "OFF"}));
  EXPECT_EQ(Entries(IDC_DATA_OPTION), QStringList({"SMTP", "FTP", "OFF"}));
  EXPECT_EQ(Entries(IDC_SMTP_TYPE), QStringList({"Other", "Gmail", "Outlook", "Hotmail", "Yahoo", "QQ"}));
  EXPECT_EQ(Entries(IDC_SMTP_ENCRYPT), QStringList({"No SSL", "SSL", "StartTLS"}));
  EXPECT_EQ(Entries(IDC_FTP_DIRECTORY_CHOICE), QStringList({"Root", "Specified"}));

  EXPECT_EQ(ParametersShown(), kMasks);
  // In Auto mode the values belong to the carrier, so the nine fields take no typing.
  for (const int id : kParameterIds) EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_TRUE(Enabled(IDC_SHOW_PARAMETERS));
  EXPECT_FALSE(dlg->IsChecked(IDC_SHOW_PARAMETERS));
  // The defaults send nothing: no phone, mailbox or SMTP field to fill; Type stays open.
  for (const int id : {IDC_PHONE1, IDC_PHONE2, IDC_PHONE3, IDC_MAILBOX1, IDC_MAILBOX2, IDC_MAILBOX3, IDC_SMTP_SERVER,
                       IDC_SMTP_PORT, IDC_SMTP_EMAIL, IDC_SMTP_PASSWORD, IDC_SMTP_ENCRYPT}) {
    EXPECT_FALSE(Enabled(id)) << id;
    // Encrypt is a list and has entries even while disabled, so only the text fields are expected
    // to be empty.
    if (id != IDC_SMTP_ENCRYPT) {
      EXPECT_EQ(Shown(id), "") << id;
    }
  }
  EXPECT_TRUE(Enabled(IDC_SMTP_TYPE));
  EXPECT_EQ(Shown(IDC_FTP_DIRECTORY_CHOICE), "Root");
  EXPECT_FALSE(Enabled(IDC_FTP_DIRECTORY));
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(MmsDialogTest, LooksAndKeyboardAndScreenReaderNames) {
  OpenDialog();
  // Gives the dialog the size its contents ask for before the picture is taken, so that the
  // positions worked out below fit that picture.
  dlg->adjustSize();
  EXPECT_EQ(dlg->BackgroundColour(), QColor(195, 210, 235));
  const QImage image = dlg->grab().toImage();
  EXPECT_EQ(image.pixelColor(1, 1), QColor(195, 210, 235));
  // The check box paints no background of its own: its corner shows the
  // dialog's colour. The corner is its own, not under the "Provider
  // database..." button at the end of the same row.
  const QWidget* check = dlg->Item(IDC_SHOW_PARAMETERS);
  // The last pixel column of the check box, one row below its top edge, turned into the dialog's
  // coordinates, which both childAt and the picture need.
  const QPoint corner = check->mapTo(dlg.get(), QPoint(check->width() - 1, 1));
  // childAt gives the control on top at that point. Were another one there, the colour check below
  // would test that control instead of the check box.
  EXPECT_EQ(dlg->childAt(corner), check) << "the check box runs under another control";
  // The picture is in device pixels and the corner in logical ones: at a ratio of 2, the point
  // (100, 20) is read at (200, 40).
  EXPECT_EQ(image.pixelColor(corner * image.devicePixelRatio()), QColor(195, 210, 235));
  EXPECT_EQ(check->palette().color(check->foregroundRole()), QColor(Qt::black));

  // Each field is announced by what the user sees beside it, and the Tab key
  // visits them in this order.
  const std::pair<int, QString> fields[] = {
      {IDC_APN_MODE, "Mode"},
      {IDC_COUNTRY, "Country"},
      {IDC_OPERATOR, "Operator"},
      {IDC_MMS_OPTION, "MMS Option"},
      {IDC_DATA_OPTION, "Data Option"},
      {IDC_SHOW_PARAMETERS, "Show 4G Parameters"},
      {IDC_PROVIDER_DATABASE, "Provider database..."},
      {IDC_MMS_APN, "APN"},
      {IDC_MMS_ACCOUNT, "Account"},
      {IDC_MMS_PASSWORD, "Password"},
      {IDC_MMSC_URL, "URL (MMSC)"},
      {IDC_MMS_PROXY, "Proxy (IP)"},
      {IDC_MMS_PORT, "Port"},
      {IDC_DATA_APN, "APN"},
      {IDC_DATA_ACCOUNT, "Account"},
      {IDC_DATA_PASSWORD, "Password"},
      {IDC_PHONE1, "Phone 1"},
      {IDC_PHONE2, "Phone 2"},
      {IDC_PHONE3, "Phone 3"},
      {IDC_SMTP_TYPE, "Type"},
      {IDC_SMTP_ENCRYPT, "Encrypt"},
      {IDC_SMTP_SERVER, "Server"},
      {IDC_SMTP_PORT, "Port"},
      {IDC_SMTP_EMAIL, "Email"},
      {IDC_SMTP_PASSWORD, "Password"},
      {IDC_FTP_SERVER, "Server"},
      {IDC_FTP_PORT, "Port"},
      {IDC_FTP_ACCOUNT, "Account"},
      {IDC_FTP_PASSWORD, "Password"},
      {IDC_FTP_DIRECTORY_CHOICE, "FTP Directory"},
      {IDC_FTP_DIRECTORY, "FTP Directory name"},
      {IDC_MAILBOX1, "MailBox 1"},
      {IDC_MAILBOX2, "MailBox 2"},
      {IDC_MAILBOX3, "MailBox 3"},
      {IDOK, "OK"},
      {IDCANCEL, "Cancel"},
  };
  // The next control the Tab key can reach.
  const auto nextTabStop = [](QWidget* w) {
    // Steps at least once, so the starting control is not its own answer straight away, and passes
    // over labels and other items without Tab focus. Only the focus policy is looked at, not
    // whether the control is enabled, so fields that are disabled on a fresh record still count as
    // stops.
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
  };
  // The first row has no predecessor, so its place in the order is checked only through the second
  // row.
  QWidget* previous = nullptr;
  for (const auto& [id, name] : fields) {
    SCOPED_TRACE(id);
    QWidget* w = dlg->Item(id);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr);
    // A list's name is its current entry; its label comes as the "labelled by" relation.
    QString announced = a->text(QAccessible::Name);
    if (qobject_cast<QComboBox*>(w)) {
      const auto labels = a->relations(QAccessible::Label);
      // Needed before front() below, which must not be called on an empty list.
      ASSERT_FALSE(labels.isEmpty());
      announced = labels.front().first->text(QAccessible::Name);
    }
    EXPECT_EQ(announced.trimmed(), name);
    if (id == IDC_MMSC_URL) {
      EXPECT_EQ(camtune::test::LabelledBy(w), QStringList{}) << "read as its bare \"(MMSC)\"";
    }
    // Each row is checked against the one before it, so the table has to name every Tab stop
    // between Mode and Cancel. A new control placed in between makes this fail until it gets its
    // own row.
    if (previous) {
      EXPECT_EQ(nextTabStop(previous), w);
    }
    previous = w;
  }
}

// The fields show only masks from start to end, so the values stored by OK have to come from the
// catalogue and not from the text in the fields.
TEST_F(MmsDialogTest, AutoOkStoresTheChosenCarriersValuesWhileMasked) {
  OpenDialog();
  // Picking a country fills the operator list anew and selects its first entry; the operator must
  // therefore be chosen after the country.
  Choose(IDC_COUNTRY, 36);  // United Kingdom: its first carrier
  EXPECT_EQ(Entries(IDC_OPERATOR),
            QStringList({"BT", "O2", "Orange", "Tesco", "Three", "T-Mobile", "Virgin", "Vodafone"}));
  EXPECT_EQ(Shown(IDC_OPERATOR), "BT");
  EXPECT_EQ(ParametersShown(), kMasks);
  Choose(IDC_OPERATOR, 7);  // Vodafone
  EXPECT_EQ(ParametersShown(), kMasks);
  PressOk();

  EXPECT_EQ(dlg->result(), IDOK);
  EXPECT_EQ(config.Get(field::ApnMode), 0);
  EXPECT_EQ(config.Get(field::CountryIndex), 36);
  EXPECT_EQ(config.Get(field::CarrierIndex), 7);
  EXPECT_EQ(At(field::MmsApn), Stored("wap.vodafone.co.uk", 32));
  EXPECT_EQ(At(field::MmsAccount), Stored("wap", 32));
  EXPECT_EQ(At(field::MmsPassword), Stored("wap", 32));
  EXPECT_EQ(At(field::DataApn), Stored("internet", 32));
  EXPECT_EQ(At(field::DataAccount), Stored("web", 32));
  EXPECT_EQ(At(field::DataPassword), Stored("web", 32));
  EXPECT_EQ(At(field::MmscUrl), Stored("mms.vodafone.co.uk/servlets/mms", 50));
  // The address is 15 characters long, the full width given here, so no byte is left over for a
  // closing zero.
  EXPECT_EQ(At(field::MmsProxy), Stored("212.183.137.012", 15));
  EXPECT_EQ(At(field::MmsPort), Stored("8799", 5));
}

TEST_F(MmsDialogTest, AutoOkCleansTheCatalogueValueUp) {
  config.Set(field::CountryIndex, 26);  // Romania, Orange: its MMSC address holds a space
  config.Set(field::CarrierIndex, 1);
  OpenDialog();
  // Nothing was picked or typed. In Auto mode OK alone writes the carrier's parameters, here for a
  // record in which only the two indexes were set.
  PressOk();
  EXPECT_EQ(At(field::MmscUrl), Stored("wap.mms.orange.ro:8002", 50));
  EXPECT_EQ(At(field::MmsApn), Stored("net", 32));
  EXPECT_EQ(At(field::MmsAccount), Stored("", 32));
}

// Checks the upper end of both ranges: 36 is the last of 37 countries and 7 the last of its 8
// operators. A bound that is one too low would lose this carrier.
TEST_F(MmsDialogTest, LastCarrierOfTheLastCountryOpensAndIsKept) {
  config.Set(field::CountryIndex, 36);
  config.Set(field::CarrierIndex, 7);
  OpenDialog();
  EXPECT_EQ(Shown(IDC_COUNTRY), "United Kingdom");
  EXPECT_EQ(Shown(IDC_OPERATOR), "Vodafone");
  PressOk();
  EXPECT_EQ(config.Get(field::CountryIndex), 36);
  EXPECT_EQ(config.Get(field::CarrierIndex), 7);
  EXPECT_EQ(At(field::MmsApn), Stored("wap.vodafone.co.uk", 32));
}

TEST_F(MmsDialogTest, ManualOpensWithTheRecordsValuesAndStoresWhatIsTyped) {
  config.Set(field::ApnMode, 1);
  // Country and carrier are set to numbers other than 0, because 0 is the only position in the two
  // "Other" lists: if OK stored the lists' positions in Manual mode, the checks for 5 and 2 below
  // would notice.
  config.Set(field::CountryIndex, 5);
  config.Set(field::CarrierIndex, 2);
  Put(field::MmsApn, u"own.apn");
  Put(field::MmsProxy, u"10.0.0.1");
  Put(field::MmsPort, u"8080");
  Put(field::DataApn, u"own.data");
  OpenDialog();
  // The fields left empty in the record show as empty and not as masks: Manual mode has no locked
  // view at opening.
  EXPECT_EQ(ParametersShown(), QStringList({"own.apn", "", "", "own.data", "", "", "", "10.0.0.1", "8080"}));
  for (const int id : kParameterIds) EXPECT_TRUE(Enabled(id)) << id;
  EXPECT_EQ(Entries(IDC_COUNTRY), QStringList({"Other"}));
  EXPECT_EQ(Entries(IDC_OPERATOR), QStringList({"Other"}));
  EXPECT_EQ(Shown(IDC_COUNTRY), "Other");
  EXPECT_FALSE(Enabled(IDC_SHOW_PARAMETERS));

  // Only two fields are typed into, so OK has to store these together with the values that were
  // loaded and left alone.
  TypeInto(IDC_MMS_ACCOUNT, "user");
  TypeInto(IDC_MMSC_URL, "mmsc.own.net");
  PressOk();
  EXPECT_EQ(config.Get(field::ApnMode), 1);
  EXPECT_EQ(config.Get(field::CountryIndex), 5);  // not Auto: the carrier stays as it was
  EXPECT_EQ(config.Get(field::CarrierIndex), 2);
  EXPECT_EQ(At(field::MmsApn), Stored("own.apn", 32));
  EXPECT_EQ(At(field::MmsAccount), Stored("user", 32));
  EXPECT_EQ(At(field::MmscUrl), Stored("mmsc.own.net", 50));
  EXPECT_EQ(At(field::MmsProxy), Stored("10.0.0.1", 15));
  EXPECT_EQ(At(field::DataApn), Stored("own.data", 32));
  EXPECT_EQ(At(field::DataPassword), Stored("", 32));
}

TEST_F(MmsDialogTest, SwitchingToManualBlanksTheParametersAndOkStoresThemEmpty) {
  OpenDialog();
  Choose(IDC_COUNTRY, 14);  // a carrier picked, then Manual: the pick is not stored
  Choose(IDC_APN_MODE, 1);
  EXPECT_EQ(ParametersShown(), QStringList({"", "", "", "", "", "", "", "", ""}));
  for (const int id : kParameterIds) EXPECT_TRUE(Enabled(id)) << id;
  EXPECT_FALSE(Enabled(IDC_SHOW_PARAMETERS));
  PressOk();
  EXPECT_EQ(config.Get(field::ApnMode), 1);
  EXPECT_EQ(config.Get(field::CountryIndex), 0);
  EXPECT_EQ(config.Get(field::CarrierIndex), 0);
  // Compares the whole width of each field with zeros, so that no rest of an earlier, longer text
  // can stay behind the end of an empty one.
  for (const TextField f : {field::MmsApn, field::MmsAccount, field::MmsPassword, field::DataApn, field::DataAccount,
                            field::DataPassword, field::MmscUrl, field::MmsProxy, field::MmsPort})
    EXPECT_EQ(At(f), ByteList(f.width, 0));
}

// France is picked and the view unlocked before the mode changes, so that the return to Auto has
// something to undo: it must bring back the record's 36/7, not the pick, and ask for the password
// anew.
TEST_F(MmsDialogTest, BackToAutoReturnsToTheRecordsCarrierLocked) {
  config.Set(field::CountryIndex, 36);
  config.Set(field::CarrierIndex, 7);
  OpenDialog();
  Choose(IDC_COUNTRY, 14);  // France
  ClickShowParameters();
  ASSERT_TRUE(dlg->IsChecked(IDC_SHOW_PARAMETERS));
  Choose(IDC_APN_MODE, 1);
  EXPECT_TRUE(dlg->IsChecked(IDC_SHOW_PARAMETERS));  // disabled, its check as it was
  TypeInto(IDC_MMS_APN, "typed");
  Choose(IDC_APN_MODE, 1);  // picked again: the typing stays
  EXPECT_EQ(Shown(IDC_MMS_APN), "typed");
  Choose(IDC_APN_MODE, 0);
  EXPECT_EQ(Shown(IDC_COUNTRY), "United Kingdom");
  EXPECT_EQ(Shown(IDC_OPERATOR), "Vodafone");
  EXPECT_FALSE(dlg->IsChecked(IDC_SHOW_PARAMETERS));
  EXPECT_EQ(ParametersShown(), kMasks);
  for (const int id : kParameterIds) EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(MmsDialogTest, ParameterViewShowsValuesOnlyAfterThePasswordMatched) {
  // With an empty hash the view cannot be unlocked at all, and the first row would fail for a
  // reason that has nothing to do with the dialog.
  ASSERT_FALSE(TestParamAccessHash().empty()) << "libsodium could not make the test's hash";
  const struct {
    const char* what;
    std::optional<QString> entry;  // none: Cancel
    bool unlocked;
    bool wrongPasswordShown;
  } cases[] = {
      {"right password with spaces around", "  " + kParamPassword + " ", true, false},
      {"one letter's case wrong", QStringLiteral("rw8!tY3#nB6$qZ1%"), false, true},
      {"empty", QString(), false, false},
      {"spaces only", QStringLiteral("   "), false, false},
      {"Cancel", std::nullopt, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Forgets the messages and dialogs of the row before, so that the counts below belong to this
    // attempt alone.
    host.ClearRecords();
    OpenDialog();
    ClickShowParameters(c.entry);
    EXPECT_EQ(dlg->IsChecked(IDC_SHOW_PARAMETERS), c.unlocked);
    // The dialog is opened anew for each row and starts locked, so values in clear can only come
    // from this row's entry. Blanks around the password are ignored, but the case of its letters
    // counts.
    EXPECT_EQ(ParametersShown(), c.unlocked ? kAtAndT : kMasks);
    // An entry that is empty or only blanks ends as quietly as Cancel does; the message is kept
    // for a real but wrong password.
    ASSERT_EQ(host.Messages().size(), c.wrongPasswordShown ? 1u : 0u);
    if (c.wrongPasswordShown) {
      EXPECT_EQ(host.Messages()[0].text, "Wrong Password!");
    }
    // One dialog per attempt: after a wrong password the user is not asked again until the next
    // click on the box.
    EXPECT_EQ(host.Dialogs().size(), 1u);
  }

  // Unlocked, another operator shows its values at once.
  ClickShowParameters();
  // Position 2 is VERIZON. Its account fields are empty and show as empty here, unlike in the
  // masked view.
  Choose(IDC_OPERATOR, 2);
  EXPECT_EQ(ParametersShown(), QStringList({"VZWINTERNET", "", "", "VZWINTERNET", "", "", "mms.vtext.com/servlets/mms",
                                            "mms.vtext.com", "80"}));
  // Clearing the box masks at once and asks nothing.
  host.ClearRecords();
  // Clicked directly, not through ClickShowParameters, which brings a password entry along: no
  // dialog may appear here.
  dlg->Button(IDC_SHOW_PARAMETERS)->click();
  EXPECT_EQ(ParametersShown(), kMasks);
  EXPECT_TRUE(host.Dialogs().empty());
  // Manual and back to Auto locks the view again.
  ClickShowParameters();
  ASSERT_TRUE(dlg->IsChecked(IDC_SHOW_PARAMETERS));
  Choose(IDC_APN_MODE, 1);
  Choose(IDC_APN_MODE, 0);
  EXPECT_FALSE(dlg->IsChecked(IDC_SHOW_PARAMETERS));
  EXPECT_EQ(ParametersShown(), kMasks);
}

TEST_F(MmsDialogTest, BuildWithoutParameterHashNeverUnlocks) {
  SetParamAccessHash({});
  // The counter runs on across checks, so its value is taken before the click and compared
  // afterwards. Equal numbers mean that the missing hash was noticed before any password check was
  // run, although the entry is the one that unlocks the view elsewhere.
  const std::uint64_t checks = ParamAccessChecksRun();
  OpenDialog();
  ClickShowParameters();
  EXPECT_FALSE(dlg->IsChecked(IDC_SHOW_PARAMETERS));
  EXPECT_EQ(ParametersShown(), kMasks);
  EXPECT_EQ(ParamAccessChecksRun(), checks);
}

TEST_F(MmsDialogTest, CancelLeavesEveryByteAndOtherPresetAsOpened) {
  // Gives the user's own server values that differ from a provider's, so that a change to them by
  // the choices below would show.
  config.Set(field::SmtpEncrypt, 2);
  Put(field::SmtpServer, u"mail.example.com");
  Put(field::SmtpPort, u"2525");
  // A copy taken before the dialog opens, so that changes made as early as opening would be found
  // too.
  const ConfigImage before = config.Image();
  OpenDialog();
  Choose(IDC_COUNTRY, 3);
  Choose(IDC_APN_MODE, 1);
  TypeInto(IDC_MMS_APN, "x");
  // SMTP delivery is chosen before the type, so that the Gmail pick acts on a page where the SMTP
  // settings are in use.
  Choose(IDC_DATA_OPTION, 0);
  Choose(IDC_SMTP_TYPE, 1);
  // On the defaults the phone fields are disabled; MMS is switched on first so that Phone 1 can be
  // typed into.
  Choose(IDC_MMS_OPTION, 0);
  TypeInto(IDC_PHONE1, "123");
  dlg->Button(IDCANCEL)->click();
  EXPECT_EQ(dlg->result(), IDCANCEL);
  EXPECT_EQ(config.Image(), before);
  // The presets are kept outside the record, so the comparison of the image above cannot see them.
  // Entry 0 belongs to "Other", the user's own server, and must still hold its values after the
  // move to Gmail was cancelled.
  const MailPreset other = *presets.Entry(0);
  EXPECT_EQ(other.encryption, 2);
  EXPECT_EQ(other.server, u"mail.example.com");
  EXPECT_EQ(other.port, u"2525");
}

}  // namespace
}  // namespace camtune::testing
