// Whether the desktop program can open its windows at all. On Linux and the
// other systems of X11 and Wayland, Qt ends a program that finds no display by
// aborting it with its own message; the program asks first, before the
// application object exists, and says what is missing instead.
#pragma once

#include <functional>
#include <span>

namespace camtune {

// A variable of the program's environment, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// False when the window systems Qt would try can all be seen to be missing:
// those named by the -platform option, else by QT_QPA_PLATFORM, else the
// session's own (X11 or Wayland). X11 needs DISPLAY (or -display); Wayland
// needs WAYLAND_DISPLAY, WAYLAND_SOCKET or the default socket wayland-0 in
// XDG_RUNTIME_DIR. A platform that needs no display (offscreen, minimal) or one
// this check does not know is taken as usable. Always true on Windows and macOS.
bool GraphicalSessionFound(std::span<char* const> arguments, const EnvironmentLookup& environment);

}  // namespace camtune
