// camtune-cli: inspect, create and check camera configuration files from a shell.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "cli/CatalogueListing.h"
#include "cli/ConfigReport.h"
#include "cli/HashPassword.h"
#include "config/ConfigFile.h"

namespace {

using namespace camtune;

constexpr int kExitOk = 0;
constexpr int kExitProblems = 1;
constexpr int kExitFileError = 2;

constexpr const char* kExitStatuses =
    "Exit status:\n"
    "  0  success (check: the camera can take the file)\n"
    "  1  check found problems (one line per problem on standard output)\n"
    "  2  the file is missing, unreadable or shorter than 1792 bytes, it could not be written, or the\n"
    "     command line is wrong (a message on standard error)\n";

void PrintLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) std::cout << line << "\n";
}

// Loads FILE for show and check; they only ever read it.
std::optional<CameraConfig> Load(const std::string& path) {
  CameraConfig config;
  const LoadResult r = LoadConfigFile(path, config);
  switch (r.status) {
    case LoadStatus::Ok:
      if (r.hasTrailingBytes())
        std::cerr << "warning: " << path << " is " << r.fileSize
                  << " bytes long; the camera reads only its first 1792 bytes\n";
      return config;
    case LoadStatus::TooShort:
      std::cerr << "error: " << path << " is " << r.fileSize
                << " bytes long; a configuration file has 1792 bytes\n";
      return std::nullopt;
    case LoadStatus::CannotOpen:
      std::cerr << "error: cannot open " << r.error << "\n";
      return std::nullopt;
  }
  return std::nullopt;
}

int RunNew(const std::string& path, bool force) {
  std::error_code ignored;
  if (!force && std::filesystem::exists(path, ignored)) {
    std::cerr << "error: " << path << " already exists (use --force to replace it)\n";
    return kExitFileError;
  }
  const SaveResult r = SaveConfigFile(path, FactoryDefaultConfig());
  if (!r.ok) {
    std::cerr << "error: cannot write " << r.error << "\n";
    return kExitFileError;
  }
  return kExitOk;
}

int RunShow(const std::string& path, bool json, bool reveal) {
  const auto config = Load(path);
  if (!config) return kExitFileError;
  const cli::ShowOptions options{reveal};
  if (json) {
    std::cout << cli::ShowJson(*config, options).dump(2) << "\n";
  } else {
    PrintLines(cli::ShowLines(*config, options));
  }
  return kExitOk;
}

int RunCheck(const std::string& path) {
  const auto config = Load(path);
  if (!config) return kExitFileError;
  const auto problems = cli::CheckProblems(*config);
  PrintLines(problems);
  for (const std::string& warning : cli::CheckWarnings(*config)) std::cerr << "warning: " << warning << "\n";
  return problems.empty() ? kExitOk : kExitProblems;
}

int RunCarriers(const std::string& country, bool json) {
  std::optional<std::size_t> only;
  if (!country.empty()) {
    only = cli::FindCountry(country);
    if (!only) {
      std::cerr << "error: no country \"" << country << "\" in the catalogue (see camtune-cli carriers)\n";
      return kExitFileError;
    }
  }
  if (json)
    std::cout << cli::CarriersJson(only).dump(2) << "\n";
  else
    PrintLines(only ? cli::CarrierLines(*only) : cli::CountryLines());
  return kExitOk;
}

int RunPresets(bool json) {
  if (json)
    std::cout << cli::PresetsJson().dump(2) << "\n";
  else
    PrintLines(cli::PresetLines());
  return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"camtune-cli: inspect, create and check trail-camera configuration files (1792 bytes)."};
  app.footer(kExitStatuses);
  app.require_subcommand(1);

  std::string file;
  bool force = false, json = false, reveal = false;

  auto* cmdNew = app.add_subcommand("new", "Write the factory-default configuration file.");
  cmdNew->add_option("FILE", file, "file to write")->required();
  cmdNew->add_flag("--force", force, "replace FILE if it exists");
  cmdNew->footer(kExitStatuses);

  auto* cmdShow = app.add_subcommand("show", "Print every setting of a configuration file.");
  cmdShow->add_option("FILE", file, "configuration file")->required();
  cmdShow->add_flag("--json", json, "print one JSON object keyed by field name");
  cmdShow->add_flag("--reveal", reveal, "print passwords in the clear");
  cmdShow->footer(kExitStatuses);

  auto* cmdCheck = app.add_subcommand("check", "Check that the camera can take a configuration file.");
  cmdCheck->add_option("FILE", file, "configuration file")->required();
  cmdCheck->footer(kExitStatuses);

  std::string country;
  auto* cmdCarriers = app.add_subcommand("carriers", "List the built-in carrier catalogue: countries, or one country's carriers.");
  cmdCarriers->add_option("COUNTRY", country, "country index or name");
  cmdCarriers->add_flag("--json", json, "print JSON");
  cmdCarriers->footer(kExitStatuses);

  auto* cmdPresets = app.add_subcommand("presets", "List the built-in mail-provider presets.");
  cmdPresets->add_flag("--json", json, "print JSON");
  cmdPresets->footer(kExitStatuses);

  auto* cmdHashPassword = app.add_subcommand("hash-password", cli::kHashPasswordSummary);
  cmdHashPassword->footer(cli::kHashPasswordFooter);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return kExitFileError;
  }

  if (*cmdNew) return RunNew(file, force);
  if (*cmdShow) return RunShow(file, json, reveal);
  if (*cmdCheck) return RunCheck(file);
  if (*cmdCarriers) return RunCarriers(country, json);
  if (*cmdPresets) return RunPresets(json);
  if (*cmdHashPassword) return cli::RunHashPassword();
  return kExitFileError;
}
