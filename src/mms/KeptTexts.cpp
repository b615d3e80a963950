/*
 * Holds the dialog's texts apart from its edit fields, so that a field can be blanked while
 * disabled and get its text back later. TurnOff moves a field's text into texts_ and TurnOn shows
 * it again; Exchange carries texts between texts_ and the fields in either direction. One table
 * ties each text to its control and says whether Exchange handles it.
 */
#include "mms/KeptTexts.h"

#include <algorithm>

#include "mms/MmsSetupIds.h"
#include "platform/CDialogEx.h"

namespace camtune {
namespace {

using enum MmsText;

constexpr MmsEditField Exchanged(int id, MmsText t) { return {id, t, true}; }
// Exchange passes over such a field; its length limit comes from LimitUnexchanged instead.
constexpr MmsEditField Explicit(int id, MmsText t) { return {id, t, false}; }

int InputLimit(MmsText t) { return int(SlotOf(t).field.width); }

}  // namespace

// In the order of the dialog's controls.
const std::array<MmsEditField, kMmsTextCount> kMmsEditFields{{
    Exchanged(IDC_MMS_APN, MmsApn),
    Exchanged(IDC_MMS_ACCOUNT, MmsAccount),
    Exchanged(IDC_MMS_PASSWORD, MmsPassword),
    Exchanged(IDC_MMSC_URL, MmscUrl),
    Exchanged(IDC_MMS_PROXY, MmsProxy),
    Exchanged(IDC_MMS_PORT, MmsPort),
    Exchanged(IDC_DATA_APN, DataApn),
    Exchanged(IDC_DATA_ACCOUNT, DataAccount),
    Exchanged(IDC_DATA_PASSWORD, DataPassword),
    Exchanged(IDC_PHONE1, Phone1),
    Exchanged(IDC_PHONE2, Phone2),
    Exchanged(IDC_PHONE3, Phone3),
    Exchanged(IDC_SMTP_SERVER, SmtpServer),
    Exchanged(IDC_SMTP_PORT, SmtpPort),
    Exchanged(IDC_SMTP_EMAIL, SmtpEmail),
    Explicit(IDC_SMTP_PASSWORD, SmtpPassword),
    Exchanged(IDC_FTP_SERVER, FtpServer),
    Exchanged(IDC_FTP_PORT, FtpPort),
    Exchanged(IDC_FTP_ACCOUNT, FtpAccount),
    Exchanged(IDC_FTP_PASSWORD, FtpPassword),
    // Limited like the others to what the record holds: a longer name would be
    // stored cut, which names another folder.
    Explicit(IDC_FTP_DIRECTORY, FtpDirectory),
    Exchanged(IDC_MAILBOX1, Mailbox1),
    Exchanged(IDC_MAILBOX2, Mailbox2),
    Exchanged(IDC_MAILBOX3, Mailbox3),
}};

// The search result is used unchecked, so each text passed in must have its row in the table.
int FieldIdOf(MmsText text) {
  return std::find_if(kMmsEditFields.begin(), kMmsEditFields.end(),
                      [text](const MmsEditField& f) { return f.text == text; })
      ->id;
}

void KeptTexts::Show(MmsText text) { dialog_.SetItemText(FieldIdOf(text), QString::fromStdU16String(texts_[text])); }

void KeptTexts::Blank(MmsText text) { dialog_.SetItemText(FieldIdOf(text), QString()); }

void KeptTexts::TurnOn(MmsText text) {
  const int id = FieldIdOf(text);
  // A field already enabled may hold typing newer than the kept text, which Show would overwrite.
  if (dialog_.IsItemEnabled(id)) return;
  dialog_.EnableItem(id, true);
  Show(text);
}

void KeptTexts::TurnOff(MmsText text) {
  const int id = FieldIdOf(text);
  // Only an enabled field holds the current text. After TurnOff has kept "abc" and blanked the
  // field, a second call finds it disabled and skips this step; otherwise the blank would replace
  // "abc".
  if (dialog_.IsItemEnabled(id)) texts_[text] = dialog_.ItemText(id).toStdU16String();
  dialog_.EnableItem(id, false);
  Blank(text);
}

void KeptTexts::Exchange(CDataExchange& dx) {
  for (const MmsEditField& f : kMmsEditFields) {
    if (!f.exchanged) continue;
    QString value = QString::fromStdU16String(texts_[f.text]);
    dx.Text(f.id, value);
    dx.MaxChars(f.id, value, InputLimit(f.text));
    // While the dialog is being loaded the kept texts are only shown; they change on saving alone.
    if (dx.SaveAndValidate()) texts_[f.text] = value.toStdU16String();
  }
}

void KeptTexts::LimitUnexchanged() {
  for (const MmsEditField& f : kMmsEditFields)
    if (!f.exchanged) dialog_.LimitText(f.id, InputLimit(f.text));
}

}  // namespace camtune
