// The capture interval: what is stored from what the user typed, and how a
// stored value is shown.
#include "MainWindowFixture.h"

namespace camtune::test {
namespace {

// Drives the interval edit and its unit list both ways: typed values are collected into the record
// and the controls, rewritten by that same collect, are read back; then record values are set
// directly and shown by a refresh. In these rows a stored value up to 60 means seconds, and a
// larger one means minutes plus 60.
TEST_F(MainWindowTest, IntervalIsEncodedOnCollectAndShownNormalised) {
  enum { kSec = 0, kMin = 1 };
  struct Row {
    const char* typed;
    int unit;
    std::uint32_t stored;
    const char* shown;
    const char* shownUnit;
  };
  // 90 sec drops to 1 whole minute, stored as 1 + 60 = 61. Typed minutes stop at 60, so 61 min
  // gives 120, yet 7200 sec reaches 180.
  const Row rows[] = {
      {"0", kSec, 0, "0", "sec"},        {"3", kSec, 3, "3", "sec"},     {"59", kSec, 59, "59", "sec"},
      {"60", kSec, 61, "1", "min"},      {"90", kSec, 61, "1", "min"},   {"3600", kSec, 120, "60", "min"},
      {"7200", kSec, 180, "120", "min"}, {"0", kMin, 60, "60", "sec"},   {"1", kMin, 61, "1", "min"},
      {"60", kMin, 120, "60", "min"},    {"61", kMin, 120, "60", "min"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.typed) + (row.unit == kSec ? " sec" : " min"));
    Type(IDC_EDIT_INTERVAL, row.typed);
    Choose(IDC_LIST_INTERVAL_UNIT, row.unit);
    dlg.CollectControls();
    EXPECT_EQ(config.Get(field::CaptureInterval), row.stored);
    EXPECT_EQ(Shown(IDC_EDIT_INTERVAL), row.shown);
    EXPECT_EQ(Shown(IDC_LIST_INTERVAL_UNIT), row.shownUnit);
  }

  // 60 stays "60 sec" here, although typing 60 sec stores 61.
  const Row stored[] = {{"", kSec, 60, "60", "sec"}, {"", kMin, 61, "1", "min"}, {"", kMin, 180, "120", "min"}};
  for (const Row& row : stored) {
    SCOPED_TRACE(row.stored);
    config.Set(field::CaptureInterval, row.stored);
    dlg.RefreshControls();
    EXPECT_EQ(Shown(IDC_EDIT_INTERVAL), row.shown);
    EXPECT_EQ(Shown(IDC_LIST_INTERVAL_UNIT), row.shownUnit);
  }
}

}  // namespace
}  // namespace camtune::test
