#include "config/ConfigFile.h"

#include "config/ConfigCodec.h"

namespace camtune {

LoadResult LoadConfigFile(const std::string& path, CameraConfig& config) {
  ConfigImage buffer{};
  const FileHead head = ReadFileHead(path, buffer);
  LoadResult result;
  result.fileSize = head.size;
  result.error = head.error;
  if (!head.opened) return result;
  if (head.size < std::int64_t(kConfigSize)) {
    result.status = LoadStatus::TooShort;
    return result;
  }
  // The length said 1792 or more but the bytes are not there (a read error or a
  // file that shrank): a file that cannot be read.
  if (head.got != kConfigSize) return result;
  ConfigCodec(buffer);
  config.Image() = buffer;
  result.status = LoadStatus::Ok;
  return result;
}

ConfigImage EncodeConfig(const CameraConfig& config) {
  ConfigImage buffer = config.Image();
  ConfigCodec(buffer);
  return buffer;
}

SaveResult SaveConfigFile(const std::string& path, const CameraConfig& config) {
  return WriteFileDurably(path, EncodeConfig(config));
}

SaveResult SaveConfigFile(const std::string& path, const CameraConfig& config, const FileLock& held) {
  return WriteFileDurably(path, EncodeConfig(config), held);
}

SaveResult CreateConfigFile(const std::string& path, const CameraConfig& config) {
  return CreateFileDurably(path, EncodeConfig(config));
}

CameraConfig FactoryDefaultConfig() {
  CameraConfig config;
  ApplyDefaults(config);
  return config;
}

}  // namespace camtune
