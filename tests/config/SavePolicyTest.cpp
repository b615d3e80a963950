// The one decision of how an existing name is written, for both roads.
#include <gtest/gtest.h>

#include "config/io/SavePolicy.h"

namespace camtune::file_io {
namespace {

using Kind = ExistingFile::Kind;

// One row of the decision table: the facts about an existing name and the decision expected for
// them on each road. The facts are plain values, so no row needs a real file, link or second user
// on disk.
struct PolicyCase {
  const char* what;
  ExistingFile existing;
  SaveDecision single, batch;
};

ExistingFile Regular() { return {.kind = Kind::Regular}; }
// Takes the facts by value, so each row changes its own copy. The change is a plain function
// pointer, which a lambda converts to only while it captures nothing.
ExistingFile With(ExistingFile f, void (*change)(ExistingFile&)) {
  change(f);
  return f;
}

constexpr SaveDecision kReplace{SaveMethod::Replace};
constexpr SaveDecision kInPlace{SaveMethod::InPlace};
// A refusal carries its reason, so a row states why a save is refused as well as that it is.
constexpr SaveDecision Refused(SaveRefusal why) { return {SaveMethod::Refuse, why}; }

TEST(SavePolicyTest, OneDecisionPerKindOfExistingFileAndRoad) {
  const PolicyCase cases[] = {
      {"no file yet", {}, kReplace, kReplace},
      {"a plain file of this user", Regular(), kReplace, kReplace},
      {"a second hard link", With(Regular(), [](ExistingFile& f) { f.links = 2; }), kInPlace, kInPlace},
      {"another user's file", With(Regular(), [](ExistingFile& f) { f.otherOwner = true; }), kInPlace, kInPlace},
      {"an access control list", With(Regular(), [](ExistingFile& f) { f.keptAttributes = true; }), kInPlace, kInPlace},
      {"marked read-only", With(Regular(), [](ExistingFile& f) { f.readOnly = true; }), Refused(SaveRefusal::ReadOnly),
       Refused(SaveRefusal::ReadOnly)},
      {"a folder", {.kind = Kind::Folder}, Refused(SaveRefusal::IsAFolder), Refused(SaveRefusal::IsAFolder)},
      {"a pipe or device",
       {.kind = Kind::Other},
       Refused(SaveRefusal::NotARegularFile),
       Refused(SaveRefusal::NotARegularFile)},
      // The single save writes the file a link leads to (its facts are the
      // target's); a batch replaces the link itself, wherever it leads.
      {"a link to a plain file", With(Regular(), [](ExistingFile& f) { f.symbolicLink = true; }), kReplace, kReplace},
      {"a link to a file with two names",
       With(Regular(),
            [](ExistingFile& f) {
              // The row with two hard links and no symbolic link expects in place on both roads;
              // adding this flag moves only the batch to replace.
              f.symbolicLink = true;
              f.links = 2;
            }),
       kInPlace, kReplace},
      {"a link to another user's file",
       With(Regular(),
            [](ExistingFile& f) {
              // The same contrast for ownership: without the link flag, another user's file is
              // written in place by a batch too.
              f.symbolicLink = true;
              f.otherOwner = true;
            }),
       kInPlace, kReplace},
      {"a link to a folder", {.kind = Kind::Folder, .symbolicLink = true}, Refused(SaveRefusal::IsAFolder), kReplace},
      {"a link that leads nowhere", {.kind = Kind::Missing, .symbolicLink = true}, kReplace, kReplace},
      {"another user's link in a sticky shared folder",
       With(Regular(),
            [](ExistingFile& f) {
              // The plain link row expects replace on both roads, so the foreign link flag alone
              // turns both into refusals. The next row sets it with nothing at the name and no
              // link there, so the refusal must depend on neither.
              f.symbolicLink = true;
              f.foreignLinkOnPath = true;
            }),
       Refused(SaveRefusal::ForeignLink), Refused(SaveRefusal::ForeignLink)},
      {"another user's folder link earlier on the path",
       {.kind = Kind::Missing, .foreignLinkOnPath = true},
       Refused(SaveRefusal::ForeignLink),
       Refused(SaveRefusal::ForeignLink)},
  };
  // A failed expectation does not end the loop; the message names the row and the road.
  for (const PolicyCase& c : cases) {
    EXPECT_EQ(ChooseSaveMethod(SaveRoad::SingleSave, c.existing), c.single) << c.what << ", single save";
    EXPECT_EQ(ChooseSaveMethod(SaveRoad::Batch, c.existing), c.batch) << c.what << ", batch";
  }
}

}  // namespace
}  // namespace camtune::file_io
