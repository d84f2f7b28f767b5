#!/usr/bin/env bash
# The installed game as a player's machine gets it: an install into a temporary prefix, started
# from another folder with a home of its own (it finds its assets and writes nothing under the
# prefix), its menu entry and AppStream record validated; then the Debian package, its files and
# dependencies listed, unpacked and started the same way.
set -euo pipefail
build=$1
app_id=net.puzzlepair.PuzzlePair
# Outside any checkout: a program found above a checkout's assets would hide a missing install.
work=$(mktemp -d /tmp/pp-install.XXXXXX)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts an installed program from a folder of its own; its home and the log go to $work/run-$2.
run_installed() {
  local program=$1 name=$2
  shift 2
  local run=$work/run-$name
  mkdir -p "$run/cwd" "$run/home"
  (cd "$run/cwd" && env -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$run/home" \
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$program" --log "$run/log.txt" "$@") ||
    fail "$program $* exited with status $?"
  grep -q 'Cannot read asset' "$run/log.txt" && fail "$name: assets missing: $(grep 'Cannot read' "$run/log.txt" | head -3)"
  [ -f "$run/home/.local/share/puzzlepair/prefs.sqlite" ] || fail "$name: no progress store in the player's data folder"
  [ -z "$(ls -A "$run/cwd")" ] || fail "$name: wrote into the working folder: $(ls -A "$run/cwd")"
}

listing() { (cd "$1" && find . -printf '%p %s %T@\n' | sort); }

# The install.
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/puzzlepair share/puzzlepair/settings.json share/puzzlepair/fonts/DejaVuSans.ttf \
  share/puzzlepair/levels/ball/World_0/Level_0.json share/puzzlepair/art/board.svg \
  share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$app_id.svg share/icons/hicolor/48x48/apps/$app_id.png \
  share/icons/hicolor/256x256/apps/$app_id.png share/doc/puzzlepair/LICENSE-DejaVu.txt \
  share/doc/puzzlepair/LICENSES.md; do
  [ -f "$prefix/$f" ] || fail "the install lacks $f"
done
ls "$prefix"/share/puzzlepair/art-seed/*.raster >/dev/null 2>&1 || fail "the install lacks the first screens' rasterised art"
[ "$(ls "$prefix/bin")" = puzzlepair ] || fail "the install holds more programs than the game: $(ls "$prefix/bin")"
desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
  fail "the AppStream record is not valid: $(appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml")"

before=$(listing "$prefix")
run_installed "$prefix/bin/puzzlepair" window --frames 40
run_installed "$prefix/bin/puzzlepair" editor --headless --frames 20 --scene Editor
run_installed "$prefix/bin/puzzlepair" ball --headless --frames 20 --scene BallPlay
[ "$(listing "$prefix")" = "$before" ] || fail "the game wrote under its install prefix: $(diff <(echo "$before") <(listing "$prefix") | head -5)"
[ -d "$work/run-window/home/.cache/puzzlepair" ] || fail "the window's caches are not in the player's cache folder"

# The Debian package.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >/dev/null
deb=$(ls "$work"/pkg/puzzlepair_*.deb)
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/puzzlepair ./usr/share/puzzlepair/settings.json ./usr/share/applications/$app_id.desktop \
  ./usr/share/icons/hicolor/scalable/apps/$app_id.svg ./usr/share/doc/puzzlepair/LICENSE-DejaVu.txt; do
  grep -qx -- "$f" <<<"$files" || fail "the package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for d in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libnettle8 librsvg2-2 libsdl2-mixer-2.0-0 libc6; do
  grep -q "$d" <<<"$depends" || fail "the package does not depend on $d: $depends"
done
echo "package $(basename "$deb"): $(grep -c . <<<"$files") entries"
echo "depends: $depends"
dpkg -x "$deb" "$work/unpacked"
run_installed "$work/unpacked/usr/bin/puzzlepair" package --headless --frames 20
echo "install and package: ok"
