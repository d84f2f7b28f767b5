#!/usr/bin/env bash
# Makes the Debian package of the game (an optimised build without tests, then CPack) in
# build/package; with --install, installs it with apt, which brings its dependencies.
set -euo pipefail
cd "$(dirname "$0")/../.."
install=0
case "${1:-}" in
  "") ;;
  --install) install=1 ;;
  *)
    echo "usage: $0 [--install]" >&2
    exit 2
    ;;
esac
tools/setup/install-deps.sh
dir=build/package
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPP_TESTS=OFF -DPP_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)" --target puzzlepair desktop_icons
rm -f "$dir"/puzzlepair_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$PWD/$dir"/puzzlepair_*.deb)
echo "$deb"
[ "$install" -eq 1 ] || exit 0
if [ "$(id -u)" -eq 0 ]; then
  apt-get install -y "$deb"
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get install -y "$deb"
else
  echo "Please run as root: apt-get install -y $deb" >&2
  exit 1
fi
