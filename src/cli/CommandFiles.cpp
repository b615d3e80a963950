#include "cli/CommandFiles.h"

#include <iostream>

#include "config/ConfigFile.h"

namespace camtune::cli {

std::filesystem::path PathFromUtf8(const std::string& path) {
  return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

std::optional<CameraConfig> LoadForCommand(const std::string& path) {
  CameraConfig config;
  const LoadResult r = LoadConfigFile(path, config);
  switch (r.status) {
    case LoadStatus::Ok:
      if (r.hasTrailingBytes())
        std::cerr << "warning: " << path << " is " << r.fileSize
                  << " bytes long; the camera reads only its first 1792 bytes\n";
      return config;
    case LoadStatus::TooShort:
      std::cerr << "error: " << path << " is " << r.fileSize << " bytes long; a configuration file has 1792 bytes\n";
      return std::nullopt;
    case LoadStatus::CannotOpen: std::cerr << "error: cannot open " << r.error << "\n"; return std::nullopt;
  }
  return std::nullopt;
}

bool RefuseExisting(const std::string& path) {
  std::error_code ignored;
  if (!std::filesystem::exists(PathFromUtf8(path), ignored)) return false;
  std::cerr << "error: " << path << " already exists (use --force to replace it)\n";
  return true;
}

bool SaveForCommand(const std::string& path, const CameraConfig& config) {
  const SaveResult r = SaveConfigFile(path, config);
  if (!r.ok) std::cerr << "error: cannot write " << r.error << "\n";
  return r.ok;
}

}  // namespace camtune::cli
