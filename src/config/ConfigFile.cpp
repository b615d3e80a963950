#include "config/ConfigFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "config/ConfigCodec.h"

namespace camtune {

LoadResult LoadConfigFile(const QString& path, CameraConfig& config) {
  LoadResult result;
  if (path.isEmpty() || QFileInfo(path).isDir()) {
    result.error = QStringLiteral("%1: not a file").arg(path);
    return result;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    result.error = file.errorString();
    return result;
  }
  result.fileSize = file.size();
  if (result.fileSize < qint64(kConfigSize)) {
    result.status = LoadStatus::TooShort;
    return result;
  }
  ConfigImage buffer{};
  const qint64 got = file.read(reinterpret_cast<char*>(buffer.data()), qint64(buffer.size()));
  if (got != qint64(buffer.size())) {
    // The size said 1792 or more but the bytes are not there (a read error or a
    // file that shrank): treat it as a file that cannot be read.
    result.error = got < 0 ? file.errorString() : QStringLiteral("%1: read stopped early").arg(path);
    return result;
  }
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

SaveResult SaveConfigFile(const QString& path, const CameraConfig& config) {
  const ConfigImage buffer = EncodeConfig(config);
  QSaveFile file(path);
  file.setDirectWriteFallback(false);
  // Every failure names the file and the cause; nothing half-written is kept.
  auto fail = [&](const QString& cause) {
    file.cancelWriting();
    return SaveResult{false, QStringLiteral("%1\n%2").arg(QFileInfo(path).absoluteFilePath(), cause)};
  };
  if (QFileInfo(path).isDir()) return fail(QStringLiteral("Is a directory"));
  // Unbuffered, so that a short write (a full disk, a file-size limit) shows in
  // the count here: a buffered QSaveFile can commit a truncated file without
  // reporting an error.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(file.errorString());
  const qint64 written = file.write(reinterpret_cast<const char*>(buffer.data()), qint64(buffer.size()));
  if (written != qint64(buffer.size()) || file.size() != qint64(buffer.size())) {
    const QString cause = file.error() != QFileDevice::NoError
                              ? file.errorString()
                              : QStringLiteral("only %1 of %2 bytes could be written (is the disk full?)")
                                    .arg(qMax<qint64>(written, 0))
                                    .arg(buffer.size());
    return fail(cause);
  }
  if (!file.commit()) return fail(file.errorString());
  return SaveResult{true, {}};
}

CameraConfig FactoryDefaultConfig() {
  CameraConfig config;
  ApplyDefaults(config);
  return config;
}

}  // namespace camtune
