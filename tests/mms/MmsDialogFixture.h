// Drives the MMS / 4G setup dialog offscreen as a user does, on a record with
// the factory defaults and a mail-preset table of the test's own.
#pragma once

#include <sodium.h>

#include <QComboBox>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "DialogTestSupport.h"
#include "catalogue/MailPresetTable.h"
#include "config/access/ParamAccess.h"
#include "mms/CMmsSetupDlg.h"
#include "mms/MmsSetupIds.h"
#include "mms/ParamPwdIds.h"
#include "mms/ProviderIds.h"

namespace camtune::testing {

using ByteList = std::vector<std::uint8_t>;

inline const QString kMask = QStringLiteral("*****");

// The nine carrier parameter fields, in the order the dialog goes through them.
inline constexpr int kParameterIds[] = {IDC_MMS_APN,  IDC_MMS_ACCOUNT,  IDC_MMS_PASSWORD,
                                        IDC_DATA_APN, IDC_DATA_ACCOUNT, IDC_DATA_PASSWORD,
                                        IDC_MMSC_URL, IDC_MMS_PROXY,    IDC_MMS_PORT};

// The parameter access password of these tests, and its hash made here at
// libsodium's smallest limits (the check takes whatever limits a hash names).
inline const QString kParamPassword = QStringLiteral("Rw8!tY3#nB6$qZ1%");
inline const std::string& TestParamAccessHash() {
  static const std::string hash = [] {
    if (sodium_init() < 0) return std::string();
    const QByteArray pw = kParamPassword.toLatin1();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, pw.constData(), std::size_t(pw.size()), crypto_pwhash_OPSLIMIT_MIN,
                          crypto_pwhash_MEMLIMIT_MIN) != 0)
      return std::string();
    return std::string(out);
  }();
  return hash;
}

// A text field's bytes as stored: the text, then zeros up to the width.
inline ByteList Stored(std::string_view text, std::size_t width) {
  ByteList b(width, 0);
  std::copy_n(text.begin(), std::min(text.size(), width), b.begin());
  return b;
}

// A choice in the provider database chooser, by list positions (the
// countries are listed by name).
struct ProviderPick {
  int country = 0;
  int provider = 0;
  int dataApn = 0;
  int mmsApn = 0;
};

class MmsDialogTest : public DialogTest {
 protected:
  MmsDialogTest() { SetParamAccessHash(TestParamAccessHash()); }
  ~MmsDialogTest() override { SetParamAccessHash({}); }

  // Opens a new dialog on the record as it is now.
  CMmsSetupDlg& OpenDialog() {
    dlg = std::make_unique<CMmsSetupDlg>(config, presets, providers);
    Open(*dlg);
    return *dlg;
  }

  // The user picks entry `index` of a list (picking the one it shows again is no change).
  void Choose(int listId, int index) {
    dlg->List(listId)->setCurrentIndex(index);
    emit dlg->List(listId)->activated(index);
  }
  void TypeInto(int id, const QString& text) { Type(*dlg, id, text); }
  void PressOk() { dlg->Button(IDOK)->click(); }
  // The user clicks "Show 4G Parameters"; when a prompt comes, types `entry`
  // into it and presses OK, or presses Cancel when there is no entry.
  void ClickShowParameters(const std::optional<QString>& entry = kParamPassword) {
    host.QueueDialog([entry](CDialogEx& prompt) {
      EXPECT_EQ(prompt.TemplateId(), 137);
      if (!entry) return prompt.Button(IDCANCEL)->click();
      Type(prompt, IDC_PARAM_PASSWORD, *entry);
      prompt.Button(IDOK)->click();
    });
    dlg->Button(IDC_SHOW_PARAMETERS)->click();
  }

  // The user presses "Provider database...", picks in the chooser and
  // presses its OK, or its Cancel.
  void FillFromDatabase(const ProviderPick& pick, bool ok = true) {
    host.QueueDialog([pick, ok](CDialogEx& chooser) {
      EXPECT_EQ(chooser.TemplateId(), IDD_PROVIDER_CHOOSER);
      const auto choose = [&chooser](int id, int index) {
        chooser.List(id)->setCurrentIndex(index);
        emit chooser.List(id)->activated(index);
      };
      choose(IDC_PROVIDER_COUNTRY, pick.country);
      choose(IDC_PROVIDER_LIST, pick.provider);
      choose(IDC_PROVIDER_DATA_APN, pick.dataApn);
      choose(IDC_PROVIDER_MMS_APN, pick.mmsApn);
      chooser.Button(ok ? IDOK : IDCANCEL)->click();
    });
    dlg->Button(IDC_PROVIDER_DATABASE)->click();
  }

  QString Shown(int id) const { return dlg->ItemText(id); }
  bool Enabled(int id) const { return dlg->IsItemEnabled(id); }
  QStringList Entries(int listId) const {
    QStringList entries;
    for (int i = 0; i < dlg->List(listId)->count(); ++i) entries << dlg->List(listId)->itemText(i);
    return entries;
  }
  QStringList ParametersShown() const {
    QStringList shown;
    for (const int id : kParameterIds) shown << dlg->ItemText(id);
    return shown;
  }

  void Put(TextField f, std::u16string_view text) { config.SetText(f, text); }
  ByteList At(TextField f) const { return Bytes(f.offset, f.width); }

  MailPresetTable presets;
  // A small database of the tests' own, never the system's.
  ProviderDatabase providers{ProviderSearch{CAMTUNE_PROVIDER_FIXTURE, {}}};
  std::unique_ptr<CMmsSetupDlg> dlg;
};

}  // namespace camtune::testing
