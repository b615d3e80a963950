// The desktop's mobile broadband provider database (serviceproviders.xml, the
// list that network managers use): countries, their providers and each
// provider's data and MMS access points. Read-only, no Qt.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace camtune {

// One access point of a provider. Texts are UTF-8 as the file holds them,
// white space at both ends removed.
struct ProviderApn {
  std::string apn;
  std::string label;  // the database's own name for it ("Prepaid", "Mobiland Click!"), may be empty
  std::string username;
  std::string password;
  std::string mmsc;
  std::string proxyHost;
  std::string proxyPort;  // digits, empty when the database gives none
};

// The same settings (the database's own name for an access point aside).
bool SameSettings(const ProviderApn& a, const ProviderApn& b);

struct Provider {
  std::string name;
  std::vector<ProviderApn> dataApns;
  std::vector<ProviderApn> mmsApns;
};

struct ProviderCountry {
  std::string code;  // ISO 3166 alpha-2, upper case ("GB")
  std::string name;  // the database's English name, else the code
  std::vector<Provider> providers;
};

// A whole database: countries in the file's order (by code), providers in the
// file's order. Providers without any data or MMS access point (CDMA-only
// entries) are left out.
struct ProviderData {
  std::vector<ProviderCountry> countries;

  // The country that a code or name names, nullptr when none or several do.
  const ProviderCountry* FindCountry(std::string_view codeOrName) const;
};
const Provider* FindProvider(const ProviderCountry& country, std::string_view name);

// Entries found by a name as a user gives it: those of exactly that name,
// else those of that name ignoring case. More than one is for the caller to
// narrow or refuse: the database has, for example, three providers "Mineo"
// in Japan.
std::vector<const ProviderCountry*> FindCountries(const ProviderData& data, std::string_view codeOrName);
std::vector<const Provider*> FindProviders(const ProviderCountry& country, std::string_view name);
// Positions of the access points whose APN or whose name is `apnOrName`.
std::vector<std::size_t> FindApns(const std::vector<ProviderApn>& apns, std::string_view apnOrName, bool ignoringCase);

// The country the provider chooser opens on: that of `catalogueCode` (the
// country the MMS / 4G dialog's catalogue shows), else that of `localeCode`
// (the user's locale's country), each an ISO 3166 alpha-2 code matched
// ignoring case; nullptr when the database has neither, and for an empty code.
const ProviderCountry* StartingCountry(const ProviderData& data, std::string_view catalogueCode,
                                       std::string_view localeCode);

// One entry a provider search shows: the provider and its country.
struct ProviderMatch {
  const ProviderCountry* country = nullptr;
  const Provider* provider = nullptr;
  bool operator==(const ProviderMatch&) const = default;
};

// What a search for `search` shows, white space at its ends aside: with no
// search, every provider of `chosen`; else those of `chosen` whose name holds
// the search, ignoring case (of ASCII letters); where `chosen` has none (or is
// nullptr), those of every country of `countries`, in that order. A user who
// types "Vodafone" in a country without one finds each country's Vodafone.
std::vector<ProviderMatch> MatchProviders(std::span<const ProviderCountry* const> countries,
                                          const ProviderCountry* chosen, std::string_view search);

// Either the data or the message that says why there is none.
struct ProviderLoad {
  std::optional<ProviderData> data;
  std::string error;           // set when data is empty
  std::filesystem::path path;  // the file read (or tried last)
};

// Parses a database held in memory; `origin` names it in messages. What a
// file may make the reader keep is bounded (its size, the length of a text and
// of all of them, the number of entries, the nesting, how far entities expand),
// each bound far above a real database: past one, the error names it and the
// line where the reader stopped.
ProviderLoad ParseProviderDatabase(std::string_view xml, const std::filesystem::path& origin);

// The message for a database that could not be read at all: "The mobile
// provider database PATH cannot be read: REASON." (without a reason, ends
// after "read").
std::string UnreadableDatabaseMessage(const std::filesystem::path& path, std::string_view reason = {});

// Reads and parses one file, refusing one larger than a database can be
// before reading it.
ProviderLoad LoadProviderDatabase(const std::filesystem::path& path);

// Where a database is looked for, first match wins:
//   1. `explicitPath` (a command-line option) or else the environment variable
//      CAMTUNE_PROVIDER_DATABASE: a file the user names is used or reported
//      missing, never replaced by another;
//   2. the system's copy, /usr/share/mobile-broadband-provider-info/serviceproviders.xml;
//   3. a copy installed with the program, beside or above `programDir`.
struct ProviderSearch {
  std::filesystem::path explicitPath;
  std::filesystem::path programDir;  // empty: no install-relative copy
};
inline constexpr const char* kProviderDatabaseVariable = "CAMTUNE_PROVIDER_DATABASE";
inline constexpr const char* kSystemProviderDatabase = "/usr/share/mobile-broadband-provider-info/serviceproviders.xml";
std::vector<std::filesystem::path> ProviderDatabaseCandidates(const ProviderSearch& search);

// The database read once, on first use, then kept: nothing is read before
// someone asks.
class ProviderDatabase {
 public:
  explicit ProviderDatabase(ProviderSearch search) : search_(std::move(search)) {}
  const ProviderLoad& Get();
  bool Loaded() const { return load_.has_value(); }

 private:
  ProviderSearch search_;
  std::optional<ProviderLoad> load_;
};

}  // namespace camtune
