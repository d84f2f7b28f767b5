#!/usr/bin/env bash
# Builds the browser version into DIR/site (default build/web): the page's npm packages from the
# lockfile when they are missing or older than it, then Emscripten's build. Quiet when the
# build is up to date. The Debian packages come from tools/setup/install-deps.sh --web.
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=${1:-build/web}
jobs=${PP_JOBS:-$(nproc)}
# Debian's Emscripten finds its own JavaScript packages (acorn) there.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  echo "Installing the page's npm packages (npm ci)" >&2
  npm ci --no-audit --no-fund --loglevel=error >&2
fi
if [ ! -f "$dir/build.ninja" ]; then
  echo "Building the browser version for the first time; this takes a few minutes." >&2
  emcmake cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
# The two lines ninja prints when there is nothing to do are dropped.
cmake --build "$dir" -j "$jobs" |
  { grep -v -e '^\[0/2\] Re-checking globbed directories\.\.\.$' -e '^ninja: no work to do\.$' || true; } >&2
