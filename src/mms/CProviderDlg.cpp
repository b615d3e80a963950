/*
 * Shows the state of a ProviderChooserForm in widgets and feeds the user's choices back to it. The
 * constructor wires the handlers, and OnInitDialog makes the form and fills the country list. From
 * then on each choice or search edit goes to the form first, and Render then writes the form's
 * whole state to the widgets. Render also copies the resulting parameters into the dialog, where
 * the caller reads them after OK.
 */
#include "mms/CProviderDlg.h"

#include <QLocale>
#include <QString>

#include "config/forms/MmsForm.h"
#include "mms/ProviderIds.h"
#include "platform/Translation.h"

namespace camtune {
namespace {

constexpr int kListWidth = 28;

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
QString Text(std::string_view source) { return FromUtf8(source); }

const DialogTemplate& ProviderTemplate() {
  static const DialogTemplate t = [] {
    using K = ControlKind;
    DialogTemplate d{.id = IDD_PROVIDER_CHOOSER, .caption = Text(provider_chooser::kCaption)};
    auto& c = d.controls;
    // Lays out one line of the window: the label in column 0, its control across columns 1 and 2
    // of the same row.
    const auto row = [&](int r, std::string_view label, int id, K kind) {
      c.push_back({IDC_STATIC, K::Label, Text(label), {r, 0}});
      c.push_back({id, kind, "", {r, 1, 1, 2, 0, Qt::AlignLeft}, 0, kListWidth});
    };
    row(0, provider_chooser::kCountry, IDC_PROVIDER_COUNTRY, K::DropDownList);
    row(1, provider_chooser::kSearch, IDC_PROVIDER_SEARCH, K::Edit);
    row(2, provider_chooser::kProvider, IDC_PROVIDER_LIST, K::DropDownList);
    row(3, provider_chooser::kDataApn, IDC_PROVIDER_DATA_APN, K::DropDownList);
    row(4, provider_chooser::kMmsApn, IDC_PROVIDER_MMS_APN, K::DropDownList);
    c.push_back({IDC_PROVIDER_PREVIEW_BOX, K::GroupBox, Text(provider_chooser::kValues), {5, 0, 1, 3}});
    for (std::size_t i = 0; i < kManualParameterSlots.size(); ++i) {
      const int r = int(i);
      c.push_back({IDC_STATIC,
                   K::Label,
                   QString::fromLatin1(kManualParameterSlots[i].label),
                   {r, 0, 1, 1, IDC_PROVIDER_PREVIEW_BOX}});
      // The ids count up with the slots: slot 0 gets 14010, slot 3 gets 14013. Render writes
      // preview entry i to the same id, so the form's preview must keep the order of
      // kManualParameterSlots.
      c.push_back({IDC_PROVIDER_VALUE_FIRST + r, K::Label, "", {r, 1, 1, 1, IDC_PROVIDER_PREVIEW_BOX}, 0, 36});
    }
    c.push_back({IDC_PROVIDER_NOTE, K::Label, "", {6, 0, 1, 3}, ControlStyle::NoBuddy, 48});
    c.push_back({IDOK, K::DefaultPushButton, Text(provider_chooser::kOk), {7, 1, 1, 1, 0, Qt::AlignRight}});
    c.push_back({IDCANCEL, K::PushButton, Text(provider_chooser::kCancel), {7, 2, 1, 1, 0, Qt::AlignLeft}});
    return d;
  }();
  return t;
}

// A text of the form: the program's translated ("%1" filled in), the database's as it is.
QString TextOf(const ChooserText& text) {
  if (text.source.empty()) return FromUtf8(text.text);
  const QString shown = Translated(Text(text.source));
  // QString::arg warns when the text has no place marker, so the argument is filled in only where
  // the source has "%1".
  return text.source.find("%1") != std::string_view::npos ? shown.arg(FromUtf8(text.text)) : shown;
}

}  // namespace

// The database is kept by reference, so it must outlive the dialog.
CProviderDlg::CProviderDlg(const ProviderData& database, bool masked, std::string catalogueCode, QWidget* parent)
    : CDialogEx(ProviderTemplate(), parent),
      data_(database),
      masked_(masked),
      catalogueCode_(std::move(catalogueCode)) {
  // form_ is still empty while the handlers are wired. They dereference it when an event arrives,
  // which must not happen before OnInitDialog has made the form.
  const auto choose = [this](int id, void (ProviderChooserForm::*choice)(int)) {
    HandleSelChange(id, [this, id, choice] {
      (*form_.*choice)(ListSelection(id));
      Render();
    });
  };
  choose(IDC_PROVIDER_COUNTRY, &ProviderChooserForm::ChooseCountry);
  choose(IDC_PROVIDER_LIST, &ProviderChooserForm::ChooseProvider);
  choose(IDC_PROVIDER_DATA_APN, &ProviderChooserForm::ChooseDataApn);
  choose(IDC_PROVIDER_MMS_APN, &ProviderChooserForm::ChooseMmsApn);
  HandleEditChange(IDC_PROVIDER_SEARCH, [this] {
    form_->TypeSearch(ItemText(IDC_PROVIDER_SEARCH).toStdString());
    Render();
  });
}

bool CProviderDlg::OnInitDialog() {
  CDialogEx::OnInitDialog();
  // The user's locale (QLocale's default, the system's unless the program set
  // another) names a country by its code, "de_DE" is DE, Germany, and orders
  // the country names.
  const QString locale = QLocale::territoryToCode(QLocale().territory());
  // The names are UTF-8, and a plain byte comparison would sort "Österreich" after "Zypern"; the
  // comparison therefore goes through QString and the locale's rules.
  form_.emplace(data_, masked_, catalogueCode_, locale.toStdString(), [](const std::string& a, const std::string& b) {
    return FromUtf8(a).localeAwareCompare(FromUtf8(b)) < 0;
  });
  // The country list is filled once, here; Render just moves its selection, while it rebuilds the
  // other three lists each time.
  ResetList(IDC_PROVIDER_COUNTRY);
  for (const std::string& country : form_->Countries()) AddListEntry(IDC_PROVIDER_COUNTRY, FromUtf8(country));
  Render();
  return true;
}

// The entries go in before the selection is set, because the selection is an index into the new
// entries.
void CProviderDlg::FillList(int id, const ChooserList& list) {
  ResetList(id);
  for (const ChooserText& entry : list.entries) AddListEntry(id, TextOf(entry));
  SelectListEntry(id, list.selection);
  EnableItem(id, list.enabled);
}

void CProviderDlg::Render() {
  SelectListEntry(IDC_PROVIDER_COUNTRY, form_->Country());
  // After a keystroke the field already shows the form's search text. Writing it again could move
  // the cursor while the user types, so it is set only when it differs.
  if (const QString search = FromUtf8(form_->Search()); ItemText(IDC_PROVIDER_SEARCH) != search)
    SetItemText(IDC_PROVIDER_SEARCH, search);
  FillList(IDC_PROVIDER_LIST, form_->Providers());
  FillList(IDC_PROVIDER_DATA_APN, form_->DataApns());
  FillList(IDC_PROVIDER_MMS_APN, form_->MmsApns());
  for (std::size_t i = 0; i < form_->Preview().size(); ++i)
    SetItemText(IDC_PROVIDER_VALUE_FIRST + int(i), TextOf(form_->Preview()[i]));
  SetItemText(IDC_PROVIDER_NOTE, TextOf(form_->Note()));
  EnableItem(IDOK, form_->OkEnabled());
  parameters_ = form_->Parameters();
}

// Gives nullptr as well when the dialog was never opened, since the form does not exist until
// then.
const Provider* CProviderDlg::ChosenProvider() const { return form_ ? form_->ChosenProvider() : nullptr; }

void CProviderDlg::OnOK() {
  if (!IsItemEnabled(IDOK)) return;  // Enter with nothing usable chosen
  EndDialog(IDOK);
}

}  // namespace camtune
