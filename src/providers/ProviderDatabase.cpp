#include "providers/ProviderDatabase.h"

// expat.h declares the bounds on entity expansion only where XML_DTD is
// defined, as it is where expat itself is built (Debian's, and the one built
// for Windows); a library built without it would fail to link, not run unbounded.
#ifndef XML_DTD
#define XML_DTD
#endif
#include <expat.h>

// Expat bounds how far entities may expand from 2.4.0 on.
#if XML_MAJOR_VERSION > 2 || (XML_MAJOR_VERSION == 2 && XML_MINOR_VERSION >= 4)
#define EXPAT_BOUNDS_EXPANSION 1
#else
#define EXPAT_BOUNDS_EXPANSION 0
#endif

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <unistd.h>  // getentropy: the browser's crypto.getRandomValues
#endif

#include "providers/ProviderText.h"

namespace camtune {
namespace {

using provider_text::Trimmed;

// What a file may make the reader keep or do is bounded, so that a crafted
// file cannot take much memory or time. Each bound is far above what a real
// database needs: Debian 12's (mobile-broadband-provider-info 20230416) is
// 362 kB long, holds 2,163 countries, providers and access points, nests its
// elements 6 deep, has no text longer than 105 bytes and declares no entity.
constexpr std::size_t kMiB = std::size_t{1024} * 1024;
constexpr std::uintmax_t kLargestDatabase = 8 * kMiB;  // 23 times today's file
constexpr std::size_t kLongestText = 4096;             // one value, or the text between two tags
constexpr std::size_t kMostText = 8 * kMiB;            // every text and attribute value taken, all told
constexpr std::size_t kMostEntries = 100'000;          // countries, providers and access points
constexpr std::size_t kDeepest = 32;                   // elements inside one another
// Expat's own guard against entities that expand to much more than the file
// holds: from the first 1 MiB of output on (expat's default: 8 MiB), at most
// 4 times the bytes read (its default: 100). A real database declares no
// entity, and its few hundred kB never reach the threshold.
constexpr unsigned long long kAmplificationFrom = kMiB;
constexpr float kMostAmplification = 4.0F;

std::string TooLongText() { return "a text longer than " + std::to_string(kLongestText) + " bytes"; }

std::string AsciiUpper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return text;
}

// "host:port" as the database writes a proxy; a host alone keeps an empty port.
void SplitProxy(const std::string& proxy, ProviderApn& apn) {
  // Splits at the last colon, and only if nothing but digits follows: "wap:8080" gives host "wap"
  // and port "8080", while "wap:" stays whole as the host.
  const auto colon = proxy.rfind(':');
  const bool digitsAfter =
      colon != std::string::npos && colon + 1 < proxy.size() &&
      std::all_of(proxy.begin() + std::ptrdiff_t(colon) + 1, proxy.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digitsAfter) {
    apn.proxyHost = Trimmed(std::string_view(proxy).substr(0, colon));
    apn.proxyPort = proxy.substr(colon + 1);
  } else {
    apn.proxyHost = proxy;
  }
}

// What the parser is inside of. Elements it does not know are skipped with
// everything in them, so a newer database with more kinds of entries still reads.
// Past one of the bounds above, `refusal` says which, and the reader takes
// nothing more.
class Reader {
 public:
  ProviderData data;
  std::string rootName;
  std::string refusal;

  void Start(std::string_view name, const XML_Char** attributes) {
    ++depth_;
    text_.clear();
    if (std::size_t(depth_) > kDeepest) {
      refusal = "elements nested deeper than " + std::to_string(kDeepest);
      return;
    }
    if (skipDepth_ != 0) return;
    const std::size_t level = std::size_t(depth_);
    if (level == 1) {
      rootName = name;
      if (name != "serviceproviders") skipDepth_ = depth_;
      return;
    }
    const bool entry = (level == 2 && name == "country") || (level == 3 && inCountry_ && name == "provider") ||
                       (level == 5 && inGsm_ && name == "apn");
    if (entry && ++entries_ > kMostEntries) {
      refusal = "more than " + std::to_string(kMostEntries) + " countries, providers and access points";
      return;
    }
    if (level == 2 && name == "country") {
      country_ = ProviderCountry{AsciiUpper(Attribute(attributes, "code")), {}, {}};
      countryName_ = {};
      inCountry_ = true;
    } else if (level == 3 && inCountry_ && name == "provider") {
      provider_ = Provider{};
      providerName_ = {};
      inProvider_ = true;
    } else if (level == 4 && inProvider_ && name == "gsm") {
      inGsm_ = true;
    } else if (level == 5 && inGsm_ && name == "apn") {
      apn_ = ProviderApn{};
      apn_.apn = Trimmed(Attribute(attributes, "value"));
      apnLabel_ = {};
      usage_ = {};
      inApn_ = true;
    } else if (level == 6 && inApn_ && name == "usage") {
      usage_.Take(Attribute(attributes, "type"));
    } else if (!IsTextElement(level, name) && !(level == 6 && inApn_)) {
      skipDepth_ = depth_;  // an element of no interest: ignore it and its children
    }
  }

  // depth_ still holds the level of the element being closed. Finished records move outwards here:
  // access point into provider, provider into country, country into data.
  void End(std::string_view name, bool hasLanguage) {
    const std::size_t level = std::size_t(depth_);
    if (skipDepth_ != 0) {
      // Children of a skipped element close at greater depths, so only the element that began the
      // skip ends it.
      if (depth_ == skipDepth_) skipDepth_ = 0;
      --depth_;
      return;
    }
    const std::string text = Trimmed(text_);
    if (level == 2 && inCountry_) {
      // A country without a name is shown by its code, and one with no provider kept is left out.
      country_.name = countryName_.text.empty() ? country_.code : countryName_.text;
      if (!country_.providers.empty()) data.countries.push_back(std::move(country_));
      inCountry_ = false;
    } else if (level == 3 && name == "name" && inCountry_ && !inProvider_) {
      countryName_.Take(text, hasLanguage);
    } else if (level == 3 && inProvider_) {
      // Unknown elements have returned above and "name" was tested while no provider was open, so
      // this can only be the provider closing.
      provider_.name = providerName_.text;
      // A provider whose access points all have usage "wap" has both lists empty and is dropped.
      if (!provider_.name.empty() && (!provider_.dataApns.empty() || !provider_.mmsApns.empty()))
        country_.providers.push_back(std::move(provider_));
      inProvider_ = false;
    } else if (level == 4 && name == "name" && inProvider_ && !inGsm_) {
      providerName_.Take(text, hasLanguage);
    } else if (level == 4 && inGsm_) {
      inGsm_ = false;
    } else if (level == 5 && inApn_) {
      apn_.label = apnLabel_.text;
      // Filed only at the closing tag, because usages, label and login may stand in any order
      // inside the element.
      FileApn();
      inApn_ = false;
    } else if (level == 6 && inApn_) {
      if (name == "name")
        apnLabel_.Take(text, hasLanguage);
      else if (name == "username")
        apn_.username = text;
      else if (name == "password")
        apn_.password = text;
      else if (name == "mmsc")
        apn_.mmsc = text;
      else if (name == "mmsproxy")
        SplitProxy(text, apn_);
    }
    text_.clear();
    --depth_;
  }

  void Text(std::string_view text) {
    if (skipDepth_ != 0) return;
    if (text.size() > kLongestText - std::min(kLongestText, text_.size())) {
      refusal = TooLongText();
      return;
    }
    if (Taken(text.size())) text_.append(text);
  }

 private:
  // Counts `size` more bytes of text taken; false, with the refusal, past the bound.
  bool Taken(std::size_t size) {
    taken_ += size;
    if (taken_ <= kMostText) return true;
    refusal = "more than " + std::to_string(kMostText) + " bytes of text in all";
    return false;
  }

  std::string Attribute(const XML_Char** attributes, std::string_view key) {
    for (std::size_t i = 0; attributes[i] != nullptr; i += 2) {
      if (key != attributes[i]) continue;
      const std::string_view value = attributes[i + 1];
      if (value.size() > kLongestText) {
        refusal = TooLongText();
        return {};
      }
      return Taken(value.size()) ? std::string(value) : std::string();
    }
    return {};
  }

  // Names: of a country (level 3), of a provider (level 4).
  bool IsTextElement(std::size_t level, std::string_view name) const {
    return name == "name" && ((level == 3 && inCountry_ && !inProvider_) || (level == 4 && inProvider_ && !inGsm_));
  }

  // The first name without a language wins; a translated one stands in only
  // until there is one.
  struct Name {
    std::string text;
    bool translated = false;
    // For example, "Allemagne" with a language, then "Deutschland" and "Germany" without: the
    // second replaces the first and the third is ignored. Among translated names alone, the first
    // stays.
    void Take(const std::string& candidate, bool hasLanguage) {
      if (candidate.empty() || !(text.empty() || (translated && !hasLanguage))) return;
      text = candidate;
      translated = hasLanguage;
    }
  };

  // An access point serves data without a usage or with usage "internet"
  // (also the combined kinds); MMS with any usage that names "mms". "wap" and
  // "ia" (the network's attach point) are neither.
  struct Usage {
    bool given = false, data = false, mms = false;
    void Take(std::string_view type) {
      given = true;
      data = data || type == "internet" || type.starts_with("mms-internet");
      mms = mms || type.starts_with("mms");
    }
  };
  void FileApn() {
    if (apn_.apn.empty()) return;
    if (!usage_.given || usage_.data) provider_.dataApns.push_back(apn_);
    if (usage_.mms) provider_.mmsApns.push_back(apn_);
  }

  int depth_ = 0;
  int skipDepth_ = 0;  // the level of the element being skipped, 0 for none
  bool inCountry_ = false, inProvider_ = false, inGsm_ = false, inApn_ = false;
  std::string text_;
  ProviderCountry country_;
  Provider provider_;
  ProviderApn apn_;
  Usage usage_;
  std::size_t entries_ = 0;
  std::size_t taken_ = 0;  // bytes of text and attribute values taken so far
  Name countryName_, providerName_, apnLabel_;
};

bool HasLanguage(const XML_Char** attributes) {
  for (std::size_t i = 0; attributes[i] != nullptr; i += 2)
    if (std::string_view(attributes[i]) == "xml:lang") return true;
  return false;
}

struct ParseState {
  XML_Parser parser = nullptr;
  Reader reader;
  std::vector<bool> languages;  // per open element: whether it carries xml:lang
  XML_Size refusedLine = 0;     // where the reader refused, 0 while it reads on

  // After a refusal expat may still report what it had in hand: none of it counts.
  bool Refused() const { return refusedLine != 0; }
  // Stops the parse once the reader has refused.
  void Check() {
    if (reader.refusal.empty() || Refused()) return;
    refusedLine = XML_GetCurrentLineNumber(parser);
    XML_StopParser(parser, XML_FALSE);
  }
};

void XMLCALL OnStart(void* user, const XML_Char* name, const XML_Char** attributes) {
  auto* state = static_cast<ParseState*>(user);
  if (state->Refused()) return;
  state->languages.push_back(HasLanguage(attributes));
  state->reader.Start(name, attributes);
  state->Check();
}

void XMLCALL OnEnd(void* user, const XML_Char* name) {
  auto* state = static_cast<ParseState*>(user);
  if (state->Refused()) return;
  const bool hasLanguage = !state->languages.empty() && state->languages.back();
  if (!state->languages.empty()) state->languages.pop_back();
  state->reader.End(name, hasLanguage);
}

void XMLCALL OnText(void* user, const XML_Char* text, int length) {
  auto* state = static_cast<ParseState*>(user);
  if (state->Refused()) return;
  state->reader.Text(std::string_view(text, std::size_t(length)));
  state->Check();
}

#if !EXPAT_BOUNDS_EXPANSION
// An expat without a bound on entity expansion: a declared entity, which no
// real database has, is refused.
void XMLCALL OnEntityDeclaration(void* user, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                 const XML_Char*, const XML_Char*, const XML_Char*) {
  auto* state = static_cast<ParseState*>(user);
  if (state->reader.refusal.empty()) state->reader.refusal = "an entity declaration";
  state->Check();
}
#endif

// Gives UTF-8 whatever the platform's own path encoding is; the copy turns char8_t into plain
// char.
std::string PathText(const std::filesystem::path& path) {
  const auto u8 = path.u8string();
  return std::string(u8.begin(), u8.end());
}

}  // namespace

namespace {

// One parse, fed a piece at a time.
class Parse {
 public:
  explicit Parse(const std::filesystem::path& origin) : origin_(origin) {
    // Expat reads no external DTD or entity (the file's DOCTYPE names one), so
    // a crafted file cannot make it fetch anything.
    state_.parser = XML_ParserCreate("UTF-8");
    if (state_.parser == nullptr) return;
#ifdef __EMSCRIPTEN__
    // Expat seeds its hash tables from /dev/urandom, which WebAssembly
    // without a file system has not: the seed comes from the browser's random
    // source instead. (A zero seed would make expat gather one itself.)
    unsigned long salt = 0;
    while (salt == 0)
      if (getentropy(&salt, sizeof salt) != 0) salt = 1;
    XML_SetHashSalt(state_.parser, salt);
#endif
    XML_SetUserData(state_.parser, &state_);
    XML_SetElementHandler(state_.parser, OnStart, OnEnd);
    XML_SetCharacterDataHandler(state_.parser, OnText);
#if EXPAT_BOUNDS_EXPANSION
    XML_SetBillionLaughsAttackProtectionActivationThreshold(state_.parser, kAmplificationFrom);
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(state_.parser, kMostAmplification);
#else
    XML_SetEntityDeclHandler(state_.parser, OnEntityDeclaration);
#endif
  }
  ~Parse() {
    if (state_.parser != nullptr) XML_ParserFree(state_.parser);
  }
  Parse(const Parse&) = delete;
  Parse& operator=(const Parse&) = delete;

  // False once the parse has failed: Result() says why.
  bool Feed(std::string_view bytes, bool last) {
    if (state_.parser == nullptr || failed_) return false;
    failed_ = XML_Parse(state_.parser, bytes.data(), int(bytes.size()), last ? XML_TRUE : XML_FALSE) != XML_STATUS_OK;
    return !failed_;
  }

  ProviderLoad Result() {
    ProviderLoad load;
    load.path = origin_;
    if (state_.parser == nullptr) {
      load.error = "Not enough memory to read the mobile provider database.";
    } else if (state_.Refused()) {
      load.error = Refusal(state_.refusedLine, state_.reader.refusal);
    } else if (failed_ && XML_GetErrorCode(state_.parser) == XML_ERROR_AMPLIFICATION_LIMIT_BREACH) {
      static_assert(kMostAmplification == static_cast<float>(static_cast<int>(kMostAmplification)));
      load.error = Refusal(XML_GetCurrentLineNumber(state_.parser),
                           "entities that expand to more than " + std::to_string(static_cast<int>(kMostAmplification)) +
                               " times the file's text");
    } else if (failed_) {
      load.error = "The mobile provider database " + PathText(origin_) + " is damaged (line " +
                   std::to_string(XML_GetCurrentLineNumber(state_.parser)) + ": " +
                   XML_ErrorString(XML_GetErrorCode(state_.parser)) + ").";
    } else if (state_.reader.rootName != "serviceproviders") {
      load.error = "The file " + PathText(origin_) + " is no mobile provider database (it holds <" +
                   state_.reader.rootName + ">, not <serviceproviders>).";
    } else if (state_.reader.data.countries.empty()) {
      load.error = "The mobile provider database " + PathText(origin_) + " lists no provider with an access point.";
    } else {
      load.data = std::move(state_.reader.data);
    }
    return load;
  }

 private:
  std::string Refusal(XML_Size line, const std::string& reason) const {
    return "The mobile provider database " + PathText(origin_) + " is refused (line " + std::to_string(line) + ": " +
           reason + ", far beyond a real one).";
  }

  std::filesystem::path origin_;
  ParseState state_;
  bool failed_ = false;
};

}  // namespace

namespace {

std::string TooLarge(const std::filesystem::path& path) {
  return "The file " + PathText(path) + " is too large to be a mobile provider database (over " +
         std::to_string(kLargestDatabase / kMiB) + " MiB).";
}

}  // namespace

std::string UnreadableDatabaseMessage(const std::filesystem::path& path, std::string_view reason) {
  return "The mobile provider database " + PathText(path) + " cannot be read" +
         (reason.empty() ? std::string() : ": " + std::string(reason)) + ".";
}

ProviderLoad ParseProviderDatabase(std::string_view xml, const std::filesystem::path& origin) {
  if (xml.size() > kLargestDatabase) return {std::nullopt, TooLarge(origin), origin};
  // In one piece: expat 2.5 scans an unfinished token again with every further
  // piece, so a long one fed in small pieces would cost time by its square.
  Parse parse(origin);
  parse.Feed(xml, true);
  return parse.Result();
}

ProviderLoad LoadProviderDatabase(const std::filesystem::path& path) {
  ProviderLoad load;
  load.path = path;
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) {
    load.error = UnreadableDatabaseMessage(path, error.message());
    return load;
  }
  if (size > kLargestDatabase) {
    load.error = TooLarge(path);
    return load;
  }
  // Read to its end, which may lie further than its size said a moment ago,
  // but not past the bound.
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  bytes.reserve(std::size_t(size));
  std::array<char, std::size_t{64} * 1024> piece{};
  while (in && bytes.size() <= kLargestDatabase) {
    in.read(piece.data(), std::streamsize(piece.size()));
    bytes.append(piece.data(), std::size_t(in.gcount()));
  }
  if (!in && !in.eof()) {
    load.error = UnreadableDatabaseMessage(path);
    return load;
  }
  return ParseProviderDatabase(bytes, path);
}

// An explicit path or else the environment variable gives exactly one candidate, with no fallback
// to the usual places. Otherwise those places are listed in order of preference.
std::vector<std::filesystem::path> ProviderDatabaseCandidates(const ProviderSearch& search) {
  if (!search.explicitPath.empty()) return {search.explicitPath};
  // A variable set to nothing counts as unset.
  if (const char* named = std::getenv(kProviderDatabaseVariable); named != nullptr && *named != '\0')
    return {std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(named)))};
  std::vector<std::filesystem::path> candidates;
#ifndef _WIN32
  // Windows has no such folder: the name would be a folder of the current drive.
  candidates.push_back(kSystemProviderDatabase);
#endif
  if (!search.programDir.empty()) {
    const std::filesystem::path& dir = search.programDir;
    candidates.push_back(dir / "serviceproviders.xml");                               // Windows: beside the program
    candidates.push_back(dir / ".." / "Resources" / "serviceproviders.xml");          // macOS: in the bundle
    candidates.push_back(dir / ".." / "share" / "camtune" / "serviceproviders.xml");  // a prefix install
  }
  return candidates;
}

// The first call does the work and keeps its result, failures included, so later calls return the
// same object without touching the disk.
const ProviderLoad& ProviderDatabase::Get() {
  if (load_) return *load_;
  const auto candidates = ProviderDatabaseCandidates(search_);
  // A lone candidate is loaded without a look first, so a named file that is missing is reported
  // by its own path and not with the general advice below.
  if (candidates.size() == 1) {
    load_ = LoadProviderDatabase(candidates.front());
    return *load_;
  }
  for (const auto& candidate : candidates) {
    std::error_code error;
    // The first regular file decides: if it proves damaged, its error is returned and later places
    // are not tried.
    if (std::filesystem::is_regular_file(candidate, error)) {
      load_ = LoadProviderDatabase(candidate);
      return *load_;
    }
  }
  load_.emplace();
  load_->path = candidates.front();
  load_->error =
      "No mobile provider database was found. Install the package mobile-broadband-provider-info, or name "
      "the file serviceproviders.xml in " +
      std::string(kProviderDatabaseVariable) + ".";
  return *load_;
}

}  // namespace camtune
