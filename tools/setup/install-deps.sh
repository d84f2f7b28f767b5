#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing (the icon drawer
# among them: the menu's and the page's icons are drawn from SVG). With --web also those of the
# browser build (Emscripten, Node and npm); with --web-test, what the whole test run needs: the
# browser that its test drives, and the checkers of the install and its Debian package.
set -euo pipefail

packages=(
  g++ clang libclang-rt-dev lld cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsqlite3-dev nettle-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev librsvg2-dev libvorbis-dev libxxhash-dev
  librsvg2-bin
)
# fonttools (with brotli for WOFF2) makes the page's fonts.
web=(emscripten nodejs fonttools python3-brotli)
# A Node from elsewhere brings its own npm (and Debian's npm would want Debian's Node).
command -v npm >/dev/null 2>&1 || web+=(npm)
case "${1:-}" in
  "") ;;
  --web) packages+=("${web[@]}") ;;
  --web-test) packages+=("${web[@]}" chromium desktop-file-utils appstream dpkg-dev) ;;
  *)
    echo "usage: $0 [--web | --web-test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
else
  echo "Please run as root: apt-get install -y ${missing[*]}" >&2
  exit 1
fi
