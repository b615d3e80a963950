// Writes the fuzz targets' seed files into the folder given as the only
// argument, one sub-folder a target: the factory defaults, files with carriers
// chosen in Auto mode, damaged files, and typed texts and command lines.
// scripts/make-fuzz-corpus.sh builds and runs it; the output is kept in the
// repository so that every fuzz run starts from the same seeds.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/CarrierCatalogue.h"
#include "config/CameraConfig.h"
#include "config/ConfigFile.h"

namespace {

using namespace camtune;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

void Write(const fs::path& path, const Bytes& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

Bytes FileOf(const CameraConfig& config) {
  const ConfigImage image = EncodeConfig(config);
  return {image.begin(), image.end()};
}

void SetText(CameraConfig& config, TextField f, std::string_view ascii) {
  config.SetText(f, std::u16string(ascii.begin(), ascii.end()));
}

// The record a user leaves after picking a carrier in Auto mode and pressing OK.
CameraConfig AutoCarrier(std::size_t country, std::size_t carrier, const CarrierProfile& p) {
  CameraConfig config = FactoryDefaultConfig();
  config.Set(field::ApnMode, 0);
  config.Set(field::CountryIndex, std::uint8_t(country));
  config.Set(field::CarrierIndex, std::uint8_t(carrier));
  SetText(config, field::MmsApn, p.mmsApn);
  SetText(config, field::MmsAccount, p.mmsAccount);
  SetText(config, field::MmsPassword, p.mmsPassword);
  SetText(config, field::DataApn, p.dataApn);
  SetText(config, field::DataAccount, p.dataAccount);
  SetText(config, field::DataPassword, p.dataPassword);
  SetText(config, field::MmscUrl, p.mmscUrl);
  SetText(config, field::MmsProxy, p.mmsProxy);
  SetText(config, field::MmsPort, p.mmsPort);
  return config;
}

// Files that a damaged card or a careless tool may leave.
std::vector<std::pair<std::string, Bytes>> DamagedFiles() {
  std::vector<std::pair<std::string, Bytes>> files;
  const Bytes defaults = FileOf(FactoryDefaultConfig());
  files.push_back({"empty", {}});
  files.push_back({"short-1791", Bytes(defaults.begin(), defaults.end() - 1)});
  files.push_back({"trailing-byte", [&] {
                     Bytes b = defaults;
                     b.push_back(0x0A);
                     return b;
                   }()});
  files.push_back({"all-zero", Bytes(kConfigSize, 0x00)});
  files.push_back({"all-ff", Bytes(kConfigSize, 0xFF)});

  // Every list, index and Off flag one past its range; 0xFFFFFFFF in the wide ones.
  CameraConfig pastEnd = FactoryDefaultConfig();
  CameraConfig allOnes = FactoryDefaultConfig();
  for (const FieldInfo& f : kLayout) {
    if (f.kind != FieldKind::U32 && f.kind != FieldKind::U8) continue;
    if (f.encoding == Encoding::Reserved || f.encoding == Encoding::Fixed) continue;
    const std::uint32_t past = f.encoding == Encoding::List ? std::uint32_t(f.options.size()) : 2;
    auto bytes = pastEnd.Bytes(f);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::uint8_t(past >> (8 * i));
    auto ones = allOnes.Bytes(f);
    std::fill(ones.begin(), ones.end(), std::uint8_t{0xFF});
  }
  files.push_back({"one-past-every-list", FileOf(pastEnd)});
  files.push_back({"all-ones-every-number", FileOf(allOnes)});

  // Text fields holding zero bytes, bytes above 0x7F and no spaces to pad them.
  CameraConfig texts = FactoryDefaultConfig();
  for (const FieldInfo& f : kLayout) {
    if (f.kind != FieldKind::Text) continue;
    auto bytes = texts.Bytes(f);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::uint8_t(i % 3 == 1 ? 0 : 0x7F + i * 37);
  }
  texts.Set(field::CameraPassword, DigitCode{9, 9, 9, 255});
  files.push_back({"odd-bytes-in-texts", FileOf(texts)});
  return files;
}

Bytes Command(std::initializer_list<std::string_view> args, const Bytes& file) {
  Bytes out;
  for (std::string_view a : args) {
    out.insert(out.end(), a.begin(), a.end());
    out.push_back(0);
  }
  out.push_back(0);
  out.insert(out.end(), file.begin(), file.end());
  return out;
}

Bytes Utf16(std::u16string_view text) {
  Bytes out;
  for (char16_t c : text) {
    out.push_back(std::uint8_t(c & 0xFF));
    out.push_back(std::uint8_t(c >> 8));
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
    return 2;
  }
  const fs::path root = argv[1];
  const Bytes defaults = FileOf(FactoryDefaultConfig());
  const auto damaged = DamagedFiles();
  const CarrierCatalogue catalogue;

  for (const char* target : {"record_fuzz", "windows_fuzz"}) {
    fs::remove_all(root / target);
    Write(root / target / "defaults", defaults);
    for (const auto& [name, bytes] : damaged) Write(root / target / name, bytes);
  }
  // Every carrier for the windows (the MMS / 4G dialog fills its fields from
  // the catalogue); the first carrier of each country for the file round trip.
  for (std::size_t c = 0; c < catalogue.CountryCount(); ++c) {
    const CountryCarriers country = catalogue.Countries()[c];
    for (std::size_t k = 0; k < country.count; ++k) {
      const std::string name = "auto-" + std::to_string(c) + "-" + std::to_string(k);
      const Bytes file = FileOf(AutoCarrier(c, k, country.profiles[k]));
      Write(root / "windows_fuzz" / name, file);
      if (k == 0) Write(root / "record_fuzz" / name, file);
    }
  }

  fs::remove_all(root / "cli_fuzz");
  const Bytes carrier = FileOf(AutoCarrier(0, 0, catalogue.Countries()[0].profiles[0]));
  Write(root / "cli_fuzz" / "show-defaults", Command({"show", "f.cfg"}, defaults));
  Write(root / "cli_fuzz" / "show-json-carrier", Command({"show", "--json", "f.cfg"}, carrier));
  Write(root / "cli_fuzz" / "check-carrier", Command({"check", "f.cfg"}, carrier));
  Write(root / "cli_fuzz" / "new-force", Command({"new", "f.cfg", "--force"}, {}));
  Write(root / "cli_fuzz" / "carriers-json", Command({"carriers", "--json", "3"}, {}));
  Write(root / "cli_fuzz" / "presets-json", Command({"presets", "--json"}, {}));
  Write(root / "cli_fuzz" / "help", Command({"show", "--help"}, {}));
  for (const auto& [name, bytes] : damaged) {
    Write(root / "cli_fuzz" / ("show-json-reveal-" + name), Command({"show", "--json", "--reveal", "f.cfg"}, bytes));
    Write(root / "cli_fuzz" / ("check-" + name), Command({"check", "f.cfg"}, bytes));
  }

  fs::remove_all(root / "text_fuzz");
  const std::u16string texts[] = {
      u"0",    u"255",        u"256",        u"-0", u" \t+12:30", u"1234",         u"12345",
      u"0000", u"4294967295", u"4294967296", u"-1", u"Camera 1",  u"\uFF80\uFFFF", u"99999999999999999999"};
  for (std::size_t i = 0; i < std::size(texts); ++i)
    Write(root / "text_fuzz" / ("text-" + std::to_string(i)), Utf16(texts[i]));
  return 0;
}
