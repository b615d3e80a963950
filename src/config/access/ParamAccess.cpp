#include "config/access/ParamAccess.h"

#include <sodium.h>

#include <utility>

namespace camtune {
namespace {

std::string& StoredHash() {
  static std::string hash;
  return hash;
}

std::uint64_t checksRun = 0;

bool SodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

}  // namespace

const std::string& ParamAccessHash() { return StoredHash(); }

void SetParamAccessHash(std::string hash) { StoredHash() = std::move(hash); }

bool ParamAccessConfigured() { return !StoredHash().empty(); }

bool ParamAccessPasswordMatches(std::string_view trimmedUtf8Entry) {
  if (!ParamAccessConfigured() || !SodiumReady()) return false;
  ++checksRun;
  return crypto_pwhash_str_verify(StoredHash().c_str(), trimmedUtf8Entry.data(), trimmedUtf8Entry.size()) == 0;
}

std::uint64_t ParamAccessChecksRun() { return checksRun; }

}  // namespace camtune
