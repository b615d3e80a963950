// The rules' refusals next to the framework's texts the dialogs show.
#include <gtest/gtest.h>

#include "config/rules/RuleMessages.h"
#include "platform/FrameworkMessages.h"

namespace camtune {
namespace {

// The platform layer may not include the rules, so the framework's texts stand in
// both; camtune-cli must print exactly what the dialog box shows.
TEST(RuleMessages, FrameworkTextsMatchThePlatformLayers) {
  EXPECT_EQ(QString::fromUtf8(msg::kNeedUnsignedNumber), kMsgNeedUnsignedNumber);
  EXPECT_EQ(QString::fromUtf8(msg::kNeedByte), kMsgNeedByte);
  EXPECT_EQ(QString::fromUtf8(msg::kOverLengthTemplate), kMsgTooManyChars);
  EXPECT_EQ(QString::fromStdString(msg::OverLength(4)), kMsgTooManyChars.arg(4));
}

}  // namespace
}  // namespace camtune
