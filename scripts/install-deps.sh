#!/usr/bin/env bash
# Installs what the app needs on a Debian 12 machine, in three groups:
#
#   scripts/install-deps.sh run     what running the app and the account server needs
#   scripts/install-deps.sh build   the above, and what building them needs (make run)
#   scripts/install-deps.sh [all]   the above, and what the tests and the packages' checks need (make test)
#
# Idempotent: packages already present are skipped; npm ci runs only when
# node_modules does not match the committed lockfile.
set -euo pipefail
cd "$(dirname "$0")/.."
GROUP=${1:-all}

# Running: the shared libraries of the two programs (the .deb files get
# them as Depends), and the programs and plugins the app uses as it runs.
RUN_PACKAGES=(
  libgtk-3-0 libwebkit2gtk-4.1-0 libsoup-3.0-0 libglib2.0-0 libbrotli1 libsqlite3-0
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good   # the app's sounds
  espeak-ng alsa-utils                                  # French speech (espeak-ng | aplay)
  locales
)
# Building: compiler, CMake, the libraries' headers, GoogleTest and Google
# Benchmark (the default build makes the test and benchmark programs too).
BUILD_PACKAGES=(
  build-essential cmake pkg-config ninja-build git
  libgtk-3-dev libwebkit2gtk-4.1-dev libsoup-3.0-dev libglib2.0-dev
  libbrotli-dev brotli nlohmann-json3-dev libsqlite3-dev sqlite3
  libgtest-dev googletest libbenchmark-dev
)
# Testing and packaging: the fuzzer's compiler, Chromium, the real window's
# WebDriver and X tools, the packages' builders and checkers, the art tools.
TEST_PACKAGES=(
  clang libclang-rt-14-dev
  chromium
  webkit2gtk-driver xvfb xauth x11-utils x11-apps xdotool wmctrl openbox
  dpkg-dev lintian desktop-file-utils appstream libgtk-3-bin python3-gi gir1.2-gtk-3.0
  librsvg2-bin sox libsox-fmt-mp3 lame
  curl procps
)
case $GROUP in
  run)   APT_PACKAGES=("${RUN_PACKAGES[@]}") ;;
  build) APT_PACKAGES=("${RUN_PACKAGES[@]}" "${BUILD_PACKAGES[@]}") ;;
  all)   APT_PACKAGES=("${RUN_PACKAGES[@]}" "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *)     echo "usage: $0 [run|build|all]" >&2; exit 2 ;;
esac

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
# Node.js comes with the machine; Debian's is the fall-back.
[ "$GROUP" = run ] || command -v npm >/dev/null 2>&1 || APT_PACKAGES+=(nodejs npm)
for p in "${APT_PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$p")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "install-deps: apt-get install ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# French locale for the language checks in the real window.
if ! locale -a 2>/dev/null | grep -qi '^fr_FR.utf8$'; then
  $SUDO sed -i 's/^# *fr_FR.UTF-8 UTF-8/fr_FR.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^fr_FR.UTF-8 UTF-8' /etc/locale.gen || echo 'fr_FR.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi

[ "$GROUP" != run ] || exit 0

# Front-end libraries and test tools, pinned by the committed lockfile.
stamp=node_modules/.package-lock.json
if [ ! -f "$stamp" ] || ! cmp -s package-lock.json "$stamp.src" 2>/dev/null; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json "$stamp.src"
fi
