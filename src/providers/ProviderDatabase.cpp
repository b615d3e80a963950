/*
 * Finds, reads and searches the list of mobile providers. ProviderDatabase::Get chooses a file,
 * LoadProviderDatabase reads it into memory and ParseProviderDatabase feeds it to expat, whose
 * callbacks drive a Reader that builds countries, providers and access points. File and parse
 * errors come back as text in ProviderLoad::error. The finders return pointers or positions into
 * the data they are given, so that data must outlive the results and stay unchanged.
 */
#include "providers/ProviderDatabase.h"

#include <expat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace camtune {
namespace {

// Far above any real database (about 360 kB today): a file this large is not one.
constexpr std::uintmax_t kLargestDatabase = 32u * 1024 * 1024;

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string Trimmed(std::string_view text) {
  while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// Changes only A to Z, whatever the locale, so the other bytes of a UTF-8 name must match exactly.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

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
class Reader {
 public:
  ProviderData data;
  std::string rootName;

  // Recognises an element by its level together with the flags of its open parents: country is
  // level 2, provider 3, gsm 4, apn 5 and the fields of an access point 6. That is how the same
  // tag "name" can serve three kinds of record.
  void Start(std::string_view name, const XML_Char** attributes) {
    // Counted before the skip test, and End counts down on both of its paths, so the level stays
    // right inside skipped elements.
    ++depth_;
    // A child element discards the text before it, so a field keeps only what follows its last
    // child.
    text_.clear();
    if (skipDepth_ != 0) return;
    const std::size_t level = std::size_t(depth_);
    if (level == 1) {
      rootName = name;
      // Skips the whole document; rootName lets ParseProviderDatabase say what was found instead.
      if (name != "serviceproviders") skipDepth_ = depth_;
      return;
    }
    if (level == 2 && name == "country") {
      country_ = ProviderCountry{AsciiUpper(Attribute(attributes, "code")), {}, {}};
      // Without this reset, Take would hold on to the previous country's name.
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
      usages_.clear();
      inApn_ = true;
    } else if (level == 6 && inApn_ && name == "usage") {
      usages_.push_back(Attribute(attributes, "type"));
    } else if (!IsTextElement(level, name) && !(level == 6 && inApn_)) {
      // Unknown children of an access point are not skipped here, as End ignores names it does not
      // know; anything deeper is.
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
    // Expat may deliver one run of text in several calls; the pieces are joined here and trimmed
    // in End.
    if (skipDepth_ == 0) text_.append(text);
  }

 private:
  // Expat passes names and values alternately in one array closed by a null pointer. A missing
  // attribute reads as empty.
  static std::string Attribute(const XML_Char** attributes, std::string_view key) {
    for (std::size_t i = 0; attributes[i] != nullptr; i += 2)
      if (key == attributes[i]) return attributes[i + 1];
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
  void FileApn() {
    if (apn_.apn.empty()) return;
    bool forData = usages_.empty();
    bool forMms = false;
    for (const std::string& usage : usages_) {
      forData = forData || usage == "internet" || usage.starts_with("mms-internet");
      forMms = forMms || usage.starts_with("mms");
    }
    // One entry can go into both lists: "mms-internet" sets both flags, "mms" only the second.
    if (forData) provider_.dataApns.push_back(apn_);
    if (forMms) provider_.mmsApns.push_back(apn_);
  }

  int depth_ = 0;
  int skipDepth_ = 0;  // the level of the element being skipped, 0 for none
  // Each flag is set only while its parent's is, so inApn_ implies the other three.
  bool inCountry_ = false, inProvider_ = false, inGsm_ = false, inApn_ = false;
  std::string text_;
  ProviderCountry country_;
  Provider provider_;
  ProviderApn apn_;
  std::vector<std::string> usages_;
  Name countryName_, providerName_, apnLabel_;
};

bool HasLanguage(const XML_Char** attributes) {
  for (std::size_t i = 0; attributes[i] != nullptr; i += 2)
    if (std::string_view(attributes[i]) == "xml:lang") return true;
  return false;
}

// Expat gives attributes only with the opening tag, but names are taken at the closing one. The
// stack carries the language mark from one to the other.
struct ParseState {
  Reader reader;
  std::vector<bool> languages;  // per open element: whether it carries xml:lang
};

void XMLCALL OnStart(void* user, const XML_Char* name, const XML_Char** attributes) {
  auto* state = static_cast<ParseState*>(user);
  // Pushed for skipped elements as well, to stay in step with the pop in OnEnd.
  state->languages.push_back(HasLanguage(attributes));
  state->reader.Start(name, attributes);
}

void XMLCALL OnEnd(void* user, const XML_Char* name) {
  auto* state = static_cast<ParseState*>(user);
  const bool hasLanguage = !state->languages.empty() && state->languages.back();
  if (!state->languages.empty()) state->languages.pop_back();
  state->reader.End(name, hasLanguage);
}

void XMLCALL OnText(void* user, const XML_Char* text, int length) {
  // Expat's text has no terminating null, so the length must bound it.
  static_cast<ParseState*>(user)->reader.Text(std::string_view(text, std::size_t(length)));
}

// Gives UTF-8 whatever the platform's own path encoding is; the copy turns char8_t into plain
// char.
std::string PathText(const std::filesystem::path& path) {
  const auto u8 = path.u8string();
  return std::string(u8.begin(), u8.end());
}

}  // namespace

// The label is left out, so entries that differ only in their shown name count as the same.
bool SameSettings(const ProviderApn& a, const ProviderApn& b) {
  return a.apn == b.apn && a.username == b.username && a.password == b.password && a.mmsc == b.mmsc &&
         a.proxyHost == b.proxyHost && a.proxyPort == b.proxyPort;
}

namespace {

// The entries whose name (one of `names(entry)`) is exactly `given`, else
// those whose name is `given` ignoring case.
template <class Entry, class Names>
std::vector<const Entry*> FindByName(const std::vector<Entry>& entries, std::string_view given, Names names) {
  std::vector<const Entry*> found;
  // The second pass runs only if the first found nothing. With "Alpha" and "ALPHA" in the list,
  // "Alpha" finds one entry and "alpha" finds both.
  for (const bool ignoringCase : {false, true}) {
    for (const Entry& entry : entries) {
      for (const std::string& name : names(entry)) {
        if (ignoringCase ? SameIgnoringCase(name, given) : name == given) {
          found.push_back(&entry);
          // One hit per entry: a country whose code and name both match must not look like two
          // matches to OnlyOne.
          break;
        }
      }
    }
    if (!found.empty()) break;
  }
  return found;
}

template <class Entry>
const Entry* OnlyOne(const std::vector<const Entry*>& found) {
  // Null means either no match or several; a caller that must tell them apart needs the full list.
  return found.size() == 1 ? found.front() : nullptr;
}

}  // namespace

std::vector<const ProviderCountry*> FindCountries(const ProviderData& data, std::string_view codeOrName) {
  return FindByName(data.countries, codeOrName, [](const ProviderCountry& c) {
    return std::array<std::string, 2>{c.code, c.name};
  });
}

std::vector<const Provider*> FindProviders(const ProviderCountry& country, std::string_view name) {
  return FindByName(country.providers, name, [](const Provider& p) { return std::array<std::string, 1>{p.name}; });
}

const ProviderCountry* ProviderData::FindCountry(std::string_view codeOrName) const {
  return OnlyOne(FindCountries(*this, codeOrName));
}

const Provider* FindProvider(const ProviderCountry& country, std::string_view name) {
  return OnlyOne(FindProviders(country, name));
}

// Unlike FindByName this makes a single pass, in the case mode the caller asks for, and returns
// positions in `apns`.
std::vector<std::size_t> FindApns(const std::vector<ProviderApn>& apns, std::string_view apnOrName, bool ignoringCase) {
  std::vector<std::size_t> found;
  const auto same = [&](const std::string& text) {
    return ignoringCase ? SameIgnoringCase(text, apnOrName) : text == apnOrName;
  };
  // The label counts only when there is one, so an empty search text does not hit every entry
  // without a label.
  for (std::size_t i = 0; i < apns.size(); ++i)
    if (same(apns[i].apn) || (!apns[i].label.empty() && same(apns[i].label))) found.push_back(i);
  return found;
}

ProviderLoad ParseProviderDatabase(std::string_view xml, const std::filesystem::path& origin) {
  ProviderLoad load;
  load.path = origin;
  // Expat reads no external DTD or entity (the file's DOCTYPE names one) and
  // limits entity expansion, so a crafted file cannot make it fetch or balloon.
  XML_Parser parser = XML_ParserCreate("UTF-8");
  if (parser == nullptr) {
    load.error = "Not enough memory to read the mobile provider database.";
    return load;
  }
  ParseState state;
  // Expat hands this address back to the callbacks, so `state` must stay in place until the parse
  // is over.
  XML_SetUserData(parser, &state);
  XML_SetElementHandler(parser, OnStart, OnEnd);
  XML_SetCharacterDataHandler(parser, OnText);
  // XML_TRUE marks the text as complete, so an element left open is an error. The length is passed
  // as an int; the size limit in LoadProviderDatabase keeps files at 33554432 bytes or fewer, well
  // inside its range.
  const bool parsed = XML_Parse(parser, xml.data(), int(xml.size()), XML_TRUE) == XML_STATUS_OK;
  // Line number and error code belong to the parser, so the message has to be built before
  // XML_ParserFree.
  std::string failure;
  if (!parsed) {
    std::ostringstream out;
    out << "The mobile provider database " << PathText(origin) << " is damaged (line "
        << XML_GetCurrentLineNumber(parser) << ": " << XML_ErrorString(XML_GetErrorCode(parser)) << ").";
    failure = out.str();
  }
  XML_ParserFree(parser);
  if (!parsed) {
    load.error = failure;
  } else if (state.reader.rootName != "serviceproviders") {
    load.error = "The file " + PathText(origin) + " is no mobile provider database (it holds <" +
                 state.reader.rootName + ">, not <serviceproviders>).";
  } else if (state.reader.data.countries.empty()) {
    load.error = "The mobile provider database " + PathText(origin) + " lists no provider with an access point.";
  } else {
    // Handed over only on success, so a damaged file does not yield the part read before the
    // damage.
    load.data = std::move(state.reader.data);
  }
  return load;
}

ProviderLoad LoadProviderDatabase(const std::filesystem::path& path) {
  ProviderLoad load;
  load.path = path;
  // With an error_code, a missing file is reported through `error` instead of an exception.
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) {
    load.error = "The mobile provider database " + PathText(path) + " cannot be read: " + error.message() + ".";
    return load;
  }
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (size > kLargestDatabase) {
    load.error = "The file " + PathText(path) + " is too large to be a mobile provider database.";
    return load;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(std::size_t(size), '\0');
  // read() fails if fewer bytes arrive than file_size announced, so a file that shrank meanwhile
  // is reported and not parsed with zeros at its end.
  if (!in || !in.read(bytes.data(), std::streamsize(bytes.size()))) {
    load.error = "The mobile provider database " + PathText(path) + " cannot be read.";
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
