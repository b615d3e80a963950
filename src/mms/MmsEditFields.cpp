/*
 * Ties the dialog's controls to the form's texts and lists through two tables. FieldIdOf and
 * ListIdOf look up a control id from the form's side, and the two functions at the end walk the
 * field table to set up the edit fields. IsExchanged splits that table between them, so each field
 * gets its input limit from exactly one of the two.
 */
#include "mms/MmsEditFields.h"

#include <algorithm>

#include "config/forms/MmsForm.h"
#include "mms/MmsSetupIds.h"
#include "platform/CDialogEx.h"

namespace camtune {
namespace {

using enum MmsText;

int InputLimit(MmsText t) { return int(SlotOf(t).field.width); }

}  // namespace

// In the order of the dialog's controls. The FTP directory is limited like
// the others to what the record holds: a longer name would be stored cut,
// which names another folder.
const std::array<MmsEditField, kMmsTextCount> kMmsEditFields{{
    {IDC_MMS_APN, MmsApn},
    {IDC_MMS_ACCOUNT, MmsAccount},
    {IDC_MMS_PASSWORD, MmsPassword},
    {IDC_MMSC_URL, MmscUrl},
    {IDC_MMS_PROXY, MmsProxy},
    {IDC_MMS_PORT, MmsPort},
    {IDC_DATA_APN, DataApn},
    {IDC_DATA_ACCOUNT, DataAccount},
    {IDC_DATA_PASSWORD, DataPassword},
    {IDC_PHONE1, Phone1},
    {IDC_PHONE2, Phone2},
    {IDC_PHONE3, Phone3},
    {IDC_SMTP_SERVER, SmtpServer},
    {IDC_SMTP_PORT, SmtpPort},
    {IDC_SMTP_EMAIL, SmtpEmail},
    {IDC_SMTP_PASSWORD, SmtpPassword},
    {IDC_FTP_SERVER, FtpServer},
    {IDC_FTP_PORT, FtpPort},
    {IDC_FTP_ACCOUNT, FtpAccount},
    {IDC_FTP_PASSWORD, FtpPassword},
    {IDC_FTP_DIRECTORY, FtpDirectory},
    {IDC_MAILBOX1, Mailbox1},
    {IDC_MAILBOX2, Mailbox2},
    {IDC_MAILBOX3, Mailbox3},
}};

// The entry found is read directly, so each MmsText must have its row. A forgotten row still
// compiles: the array fills up with zeroed entries.
int FieldIdOf(MmsText text) {
  return std::find_if(kMmsEditFields.begin(), kMmsEditFields.end(),
                      [text](const MmsEditField& f) { return f.text == text; })
      ->id;
}

const std::array<MmsListControl, kMmsListCount> kMmsListControls{{
    {IDC_APN_MODE, MmsList::Mode},
    {IDC_COUNTRY, MmsList::Country},
    {IDC_OPERATOR, MmsList::Operator},
    {IDC_MMS_OPTION, MmsList::MmsOption},
    {IDC_DATA_OPTION, MmsList::DataOption},
    {IDC_SMTP_TYPE, MmsList::SmtpType},
    {IDC_SMTP_ENCRYPT, MmsList::SmtpEncrypt},
    {IDC_FTP_DIRECTORY_CHOICE, MmsList::FtpDirectory},
}};

// The same rule holds here: each MmsList needs its row in kMmsListControls.
int ListIdOf(MmsList list) {
  return std::find_if(kMmsListControls.begin(), kMmsListControls.end(),
                      [list](const MmsListControl& l) { return l.list == list; })
      ->id;
}

void ExchangeEditFields(CDataExchange& dx, const MmsForm& form) {
  for (const MmsEditField& f : kMmsEditFields) {
    if (!IsExchanged(f.text)) continue;
    // `value` is a local copy and the form is const, so whatever the exchange puts into it on the
    // way out is dropped.
    QString value = QString::fromStdU16String(form.Field(f.text).text);
    dx.Text(f.id, value);
    dx.MaxChars(f.id, value, InputLimit(f.text));
  }
}

void LimitUnexchangedFields(CDialogEx& dialog) {
  for (const MmsEditField& f : kMmsEditFields)
    if (!IsExchanged(f.text)) dialog.LimitText(f.id, InputLimit(f.text));
}

}  // namespace camtune
