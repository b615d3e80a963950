#include "config/io/SavePolicy.h"

namespace camtune::file_io {

SaveDecision ChooseSaveMethod(SaveRoad road, const ExistingFile& existing) {
  const auto refuse = [](SaveRefusal why) { return SaveDecision{SaveMethod::Refuse, why}; };
  // Another user could otherwise lead the save onto any file this user may write.
  if (existing.foreignLinkOnPath) return refuse(SaveRefusal::ForeignLink);
  // A batch makes files inside its folder: a link there is replaced by the new
  // file, never followed to wherever it leads.
  if (road == SaveRoad::Batch && existing.symbolicLink) return {SaveMethod::Replace};
  switch (existing.kind) {
    case ExistingFile::Kind::Missing: return {SaveMethod::Replace};
    case ExistingFile::Kind::Folder: return refuse(SaveRefusal::IsAFolder);
    case ExistingFile::Kind::Other: return refuse(SaveRefusal::NotARegularFile);
    case ExistingFile::Kind::Regular: break;
  }
  if (existing.readOnly) return refuse(SaveRefusal::ReadOnly);
  // A rename would give the file a new identity: part it from its other
  // names, make this user its owner, drop its access control list.
  if (existing.links > 1 || existing.otherOwner || existing.keptAttributes) return {SaveMethod::InPlace};
  return {SaveMethod::Replace};
}

}  // namespace camtune::file_io
