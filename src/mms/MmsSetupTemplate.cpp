/*
 * Turns the form's layout description into the template the dialog is built from. Controls walks
 * the layout items in order, and ControlOf, BoxId and AlignmentOf translate each item's kind, box
 * and alignment into control ids and Qt values. The result is built on the first call of
 * MmsSetupTemplate and kept for the rest of the run.
 */
#include "mms/MmsSetupTemplate.h"

#include "config/forms/MmsLayout.h"
#include "mms/MmsEditFields.h"
#include "mms/MmsSetupIds.h"

namespace camtune {
namespace {

QString TextOf(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// An item without a box gets 0, the same container value that Controls gives to the boxes
// themselves.
int BoxId(MmsBox box) {
  switch (box) {
    case MmsBox::None: break;
    case MmsBox::Setup: return IDC_SETUP_BOX;
    case MmsBox::MmsApn: return IDC_MMS_APN_BOX;
    case MmsBox::MmsServer: return IDC_MMS_SERVER_BOX;
    case MmsBox::DataApn: return IDC_DATA_APN_BOX;
    case MmsBox::Phone: return IDC_PHONE_BOX;
    case MmsBox::Smtp: return IDC_SMTP_BOX;
    case MmsBox::Ftp: return IDC_FTP_BOX;
    case MmsBox::Mailbox: return IDC_MAILBOX_BOX;
  }
  return 0;
}

// Fill becomes the empty alignment, with which a Qt layout stretches a widget over its whole cell.
Qt::Alignment AlignmentOf(MmsAlign align) {
  switch (align) {
    case MmsAlign::Fill: break;
    case MmsAlign::Left: return Qt::AlignLeft;
    case MmsAlign::Right: return Qt::AlignRight;
    case MmsAlign::Top: return Qt::AlignTop;
  }
  return {};
}

// The control's id and kind.
std::pair<int, ControlKind> ControlOf(const MmsLayoutItem& item) {
  // Labels share the id IDC_STATIC, so code cannot address a single label by its id.
  switch (item.kind) {
    case MmsControl::Box: return {BoxId(item.box), ControlKind::GroupBox};
    case MmsControl::Label: break;
    case MmsControl::Field: return {FieldIdOf(item.field), ControlKind::Edit};
    case MmsControl::List: return {ListIdOf(item.list), ControlKind::DropDownList};
    case MmsControl::ViewBox: return {IDC_SHOW_PARAMETERS, ControlKind::CheckBox};
    case MmsControl::ProviderDatabase: return {IDC_PROVIDER_DATABASE, ControlKind::PushButton};
    case MmsControl::Ok: return {IDOK, ControlKind::DefaultPushButton};
    case MmsControl::Cancel: return {IDCANCEL, ControlKind::PushButton};
  }
  return {IDC_STATIC, ControlKind::Label};
}

std::vector<ControlSpec> Controls() {
  std::vector<ControlSpec> controls;
  for (const MmsLayoutItem& item : MmsLayout()) {
    // For example, a Field item for FtpPort in the Ftp box becomes id 1150 in container 13507, and
    // the Ftp box item becomes id 13507 in container 0.
    const auto [id, kind] = ControlOf(item);
    // A box sits on the dialog; everything else in its box.
    const int container = item.kind == MmsControl::Box ? 0 : BoxId(item.box);
    controls.push_back({id,
                        kind,
                        TextOf(item.text),
                        {item.row, item.column, item.rowSpan, item.columnSpan, container, AlignmentOf(item.align)},
                        item.password ? ControlStyle::Password : ControlStyle::None,
                        item.widthChars});
  }
  return controls;
}

}  // namespace

const DialogTemplate& MmsSetupTemplate() {
  static const DialogTemplate t{.id = IDD_MMS_SETUP, .caption = TextOf(kMmsDialogCaption), .controls = Controls()};
  return t;
}

}  // namespace camtune
