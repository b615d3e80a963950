// The Windows build links Qt statically, and the linker keeps one copy of each
// template function for the whole program: std::mt19937's refill, compiled in
// this file, may be the copy Qt's random generator calls. Were either side
// compiled with -fipa-ra, a caller could keep a pointer in a register that the
// copy it gets overwrites, and QTemporaryDir would write through it.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <iterator>
#include <random>

namespace camtune::test {
namespace {

// The fault this guards against is a crash (a write through a wild pointer in
// Qt's random generator), not a wrong value; the checks below keep the calls.
TEST(StaticLinkTest, QtsRandomGeneratorWorksBesideAnEngineCompiledHere) {
  std::mt19937 engine(20270103);
  std::uniform_int_distribution<int> byte(0, 255);
  long sum = 0;
  for (int i = 0; i < 10000; ++i) sum += byte(engine);
  EXPECT_GT(sum, 0);

  for (int i = 0; i < 20; ++i) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid()) << dir.errorString().toStdString();
  }
  quint32 words[700] = {};
  QRandomGenerator::global()->fillRange(words);
  EXPECT_NE(std::count(std::begin(words), std::end(words), 0u), 700);
}

}  // namespace
}  // namespace camtune::test
