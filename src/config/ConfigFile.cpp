#include "config/ConfigFile.h"

#include <algorithm>

#include "config/ConfigCodec.h"

namespace camtune {

namespace {

// What both loads decide once they know the file's size and hold its first
// bytes (all 1792 of them, unless the file is shorter or could not be read).
LoadResult LoadHead(std::int64_t size, std::span<const std::uint8_t> head, CameraConfig& config) {
  LoadResult result;
  result.fileSize = size;
  if (size < std::int64_t(kConfigSize)) {
    result.status = LoadStatus::TooShort;
    return result;
  }
  // The length said 1792 or more but the bytes are not there (a read error or a
  // file that shrank): a file that cannot be read.
  if (head.size() < kConfigSize) return result;
  ConfigImage buffer{};
  std::copy_n(head.begin(), kConfigSize, buffer.begin());
  ConfigCodec(buffer);
  config.Image() = buffer;
  result.status = LoadStatus::Ok;
  return result;
}

}  // namespace

LoadResult LoadConfigFile(const std::string& path, CameraConfig& config) {
  ConfigImage buffer{};
  const FileHead head = ReadFileHead(path, buffer);
  if (!head.opened) {
    LoadResult result;
    result.fileSize = head.size;
    result.error = head.error;
    return result;
  }
  LoadResult result = LoadHead(head.size, std::span(buffer).first(head.got), config);
  result.error = head.error;
  return result;
}

LoadResult LoadConfigBytes(std::span<const std::uint8_t> bytes, CameraConfig& config) {
  return LoadHead(std::int64_t(bytes.size()), bytes, config);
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
