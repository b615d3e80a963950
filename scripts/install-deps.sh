#!/usr/bin/env bash
# Installs what camtune needs to build, test, package and run on Debian 12.
# With --program, only what configuring the shared tree (preset "default") and
# building and starting the desktop program need (scripts/run.sh): no wine, no
# cross compiler, no checkers; --program-headless adds the virtual X server
# that starts it without a display (scripts/run.sh --headless). Packages already present are left alone; apt-get
# runs only when something is missing. Run as root, or as a desktop user:
# apt-get then runs through sudo, after a line that says so.
set -euo pipefail

program=(
  build-essential cmake ninja-build pkg-config
  # a compiler cache shared by every preset and clone (CMakeLists.txt)
  ccache
  qt6-base-dev libgl-dev
  # the translations: lupdate/lrelease with their CMake package, and Qt's own
  # translations of its buttons and file dialogs (built into the program)
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libcli11-dev nlohmann-json3-dev libsodium-dev
  # the mobile provider database and the XML library that reads it (src/providers)
  mobile-broadband-provider-info libexpat1-dev
  # configuring the shared tree also finds the test and benchmark libraries
  libgtest-dev libgmock-dev libbenchmark-dev
  # the faces the windows' Latin and Chinese texts are drawn with
  fonts-wqy-microhei fonts-dejavu-core
)
# a virtual screen for the windows where there is no display
display=(xvfb xauth)
rest=(
  # the package test: Debian's checker, the AppStream and desktop-entry validators,
  # the MIME database's compiler
  lintian appstream desktop-file-utils shared-mime-info
  # scripts/check-atspi.sh: the accessibility bus and a screen reader's view of it,
  # then Orca itself (speaking through speech-dispatcher), driven by xdotool
  at-spi2-core dbus-daemon python3-pyatspi orca speech-dispatcher xdotool
  # and, in German, a German locale of its own made from glibc's sources (localedef)
  locales
  # camtune-cli's completion test: bash's completion package, and the other two shells
  bash-completion zsh fish
  # bench/peak-memory.sh reads the peak memory from GNU time
  time
  # the fuzz targets: clang and its runtime libraries (libFuzzer, the sanitizers)
  clang libclang-rt-14-dev
  # scripts/check-style.sh: the house format and the static checks
  clang-format clang-tidy
  # the Windows build (scripts/test-windows.sh): mingw-w64, wine to run its tests,
  # GoogleTest's sources, and what builds libsodium from Debian's source package
  g++-mingw-w64-x86-64-posix wine wine64 googletest
  debian-archive-keyring dpkg-dev autoconf automake libtool make
  # the Windows desktop program (scripts/test-windows-desktop.sh): the static Qt
  # for Windows is built from Debian's source with the host's own Qt tools of
  # the same version; NSIS makes the installer; the smoke test
  # (scripts/windows-smoke.sh) finds, clicks and photographs windows
  qt6-base-dev-tools nsis xdotool x11-apps netpbm
  # the core as WebAssembly (scripts/test-web.sh): Debian's emscripten, whose
  # linker needs acorn, and node, which runs the tests
  emscripten node-acorn nodejs
  # the page's browser test (tests/web): Debian's headless chromium, driven
  # through its driver by python's selenium
  chromium chromium-driver python3-selenium
)
# npm, which installs the browser test's axe-core (tests/web/package-lock.json,
# with `npm ci`): Debian's nodejs comes without it, a node that carries its own
# needs no package.
command -v npm >/dev/null || rest+=(npm)

packages=("${program[@]}")
case "${1:-}" in
  --program) ;;
  --program-headless) packages+=("${display[@]}") ;;
  "") packages+=("${display[@]}" "${rest[@]}") ;;
  *)
    echo "usage: bash scripts/install-deps.sh [--program | --program-headless]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Installing packages needs root, and sudo is not available: run this script as root once." >&2
      exit 1
    fi
    echo "Installing packages needs root: apt-get runs through sudo, which may ask for your password."
    as_root=(sudo)
  fi
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
