#include "app/GraphicalSession.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

namespace camtune {

#if defined(_WIN32) || defined(__APPLE__)

bool GraphicalSessionFound(std::span<char* const>, const EnvironmentLookup&) { return true; }

#else

namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

// Qt takes its options with one dash or two ("-platform", "--platform").
bool IsOption(std::string_view argument, std::string_view name) {
  if (argument.starts_with("--")) argument.remove_prefix(1);
  return argument.size() == name.size() + 1 && argument.front() == '-' && argument.substr(1) == name;
}

// The value of the last "-NAME VALUE" among the arguments, nullptr if none.
const char* OptionValue(std::span<char* const> arguments, std::string_view name) {
  const char* value = nullptr;
  for (std::size_t i = 1; i + 1 < arguments.size(); ++i)
    if (arguments[i] != nullptr && IsOption(arguments[i], name)) value = arguments[i + 1];
  return value;
}

}  // namespace

bool GraphicalSessionFound(std::span<char* const> arguments, const EnvironmentLookup& environment) {
  const bool x11 = IsSet(environment("DISPLAY")) || IsSet(OptionValue(arguments, "display"));
  const char* runtime = environment("XDG_RUNTIME_DIR");
  std::error_code ignored;
  const bool wayland =
      IsSet(environment("WAYLAND_DISPLAY")) || IsSet(environment("WAYLAND_SOCKET")) ||
      (IsSet(runtime) && std::filesystem::exists(std::filesystem::path(runtime) / "wayland-0", ignored));

  const char* chosen = OptionValue(arguments, "platform");
  if (!IsSet(chosen)) chosen = environment("QT_QPA_PLATFORM");
  // Without a choice Qt takes the session's window system: X11 or Wayland.
  if (!IsSet(chosen)) return x11 || wayland;
  // "wayland;xcb": tried in turn; "offscreen:fontengine=freetype": a name and its options.
  std::string_view list = chosen;
  while (!list.empty()) {
    const std::size_t end = list.find(';');
    std::string_view name = list.substr(0, std::min(end, list.find(':')));
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (name.empty()) continue;
    if (name == "xcb") {
      if (x11) return true;
    } else if (name.starts_with("wayland")) {
      if (wayland) return true;
    } else {
      return true;
    }
  }
  return false;
}

#endif

}  // namespace camtune
