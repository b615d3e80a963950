// The Windows and macOS icons: well-formed containers that hold, size by size,
// the very PNGs of the drawing kept beside them (so a redrawn icon cannot leave
// a stale picture in one of them).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::string;

Bytes ReadIconFile(const std::string& name) {
  std::ifstream in(std::string(CAMTUNE_ICON_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t Byte(const Bytes& b, std::size_t at) { return std::uint8_t(b[at]); }
std::uint32_t Le16(const Bytes& b, std::size_t at) { return Byte(b, at) | Byte(b, at + 1) << 8; }
std::uint32_t Le32(const Bytes& b, std::size_t at) { return Le16(b, at) | Le16(b, at + 2) << 16; }
std::uint32_t Be32(const Bytes& b, std::size_t at) {
  return Byte(b, at) << 24 | Byte(b, at + 1) << 16 | Byte(b, at + 2) << 8 | Byte(b, at + 3);
}

// A PNG's signature and its IHDR's width and height, or an explanation.
std::string PngSize(const Bytes& png) {
  static const Bytes kSignature("\x89PNG\r\n\x1a\n", 8);
  if (png.size() < 24 || png.compare(0, 8, kSignature) != 0 || png.compare(12, 4, "IHDR") != 0) return "not a PNG";
  return std::to_string(Be32(png, 16)) + "x" + std::to_string(Be32(png, 20));
}

struct Entry {
  std::string size;  // "WxH" from the container's own header
  Bytes png;
};

TEST(IconFiles, WindowsIconHoldsTheDrawingFrom16To256Pixels) {
  const Bytes ico = ReadIconFile("camtune.ico");
  ASSERT_GE(ico.size(), 6u);
  EXPECT_EQ(Le16(ico, 0), 0u);  // reserved
  EXPECT_EQ(Le16(ico, 2), 1u);  // an icon, not a cursor
  const std::size_t count = Le16(ico, 4);
  ASSERT_EQ(count, 7u);
  ASSERT_GE(ico.size(), 6 + 16 * count);

  std::vector<Entry> entries;
  std::size_t next = 6 + 16 * count;  // the images follow the directory, in its order, with no gaps
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = 6 + 16 * i;
    SCOPED_TRACE("entry " + std::to_string(i));
    const std::uint32_t width = Byte(ico, at) == 0 ? 256 : Byte(ico, at);  // 0 stands for 256
    const std::uint32_t height = Byte(ico, at + 1) == 0 ? 256 : Byte(ico, at + 1);
    EXPECT_EQ(Byte(ico, at + 2), 0u);   // no palette
    EXPECT_EQ(Le16(ico, at + 4), 1u);   // colour planes
    EXPECT_EQ(Le16(ico, at + 6), 32u);  // bits per pixel
    const std::size_t length = Le32(ico, at + 8);
    const std::size_t offset = Le32(ico, at + 12);
    ASSERT_EQ(offset, next);
    ASSERT_LE(offset + length, ico.size());
    next = offset + length;
    entries.push_back({std::to_string(width) + "x" + std::to_string(height), ico.substr(offset, length)});
  }
  EXPECT_EQ(next, ico.size()) << "bytes after the last image";

  const struct {
    const char* size;
    const char* png;
  } expected[] = {{"16x16", "hicolor/16x16.png"},    {"24x24", "hicolor/24x24.png"}, {"32x32", "hicolor/32x32.png"},
                  {"48x48", "hicolor/48x48.png"},    {"64x64", "hicolor/64x64.png"}, {"128x128", "camtune.png"},
                  {"256x256", "hicolor/256x256.png"}};
  for (std::size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(expected[i].png);
    EXPECT_EQ(entries[i].size, expected[i].size);
    EXPECT_EQ(PngSize(entries[i].png), expected[i].size);
    EXPECT_TRUE(entries[i].png == ReadIconFile(expected[i].png)) << "not the drawing's PNG of this size";
  }
}

TEST(IconFiles, MacIconHoldsTheDrawingFrom128To1024Pixels) {
  const Bytes icns = ReadIconFile("camtune.icns");
  ASSERT_GE(icns.size(), 8u);
  EXPECT_EQ(icns.substr(0, 4), "icns");
  EXPECT_EQ(Be32(icns, 4), icns.size()) << "the length in the header is the file's";

  std::vector<std::string> types;
  std::vector<Entry> entries;
  for (std::size_t at = 8; at < icns.size();) {
    ASSERT_LE(at + 8, icns.size()) << "an entry header cut short";
    const std::size_t length = Be32(icns, at + 4);  // with its own 8-byte header
    ASSERT_GE(length, 8u);
    ASSERT_LE(at + length, icns.size()) << "entry " << icns.substr(at, 4) << " runs past the end";
    types.push_back(icns.substr(at, 4));
    const Bytes png = icns.substr(at + 8, length - 8);
    entries.push_back({PngSize(png), png});
    at += length;
  }
  // ic07 to ic10: 128, 256, 512 and 1024 (512 at double density) pixels, as PNG.
  EXPECT_EQ(types, (std::vector<std::string>{"ic07", "ic08", "ic09", "ic10"}));
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].size, "128x128");
  EXPECT_EQ(entries[1].size, "256x256");
  EXPECT_EQ(entries[2].size, "512x512");
  EXPECT_EQ(entries[3].size, "1024x1024");
  EXPECT_TRUE(entries[0].png == ReadIconFile("camtune.png")) << "ic07 is not the drawing's 128 pixel PNG";
  EXPECT_TRUE(entries[1].png == ReadIconFile("hicolor/256x256.png")) << "ic08 is not the drawing's 256 pixel PNG";
}

}  // namespace
