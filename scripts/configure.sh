#!/usr/bin/env bash
# Configures a build directory the first time it is needed; every script that builds goes through here, so
# ./play, ./test, scripts/gallery and scripts/fuzz.sh share one configuration per directory.
#   scripts/configure.sh release|sanitize   (prints the build directory)
# The sanitizer build uses clang when it is installed (scripts/setup.sh installs it): it compiles the unoptimised
# sanitized code in half the time GCC takes, and the fuzz targets the build carries need it. The optimised build
# keeps the system compiler (GCC): clang compiles it in a quarter less CPU, but its battle frame drew about a
# third slower. A directory once configured keeps its compiler; CXX=... chooses another for a new one.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
case "${1:-}" in
  release) build="$here/build/release"; args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) build="$here/build/sanitize"; args=(-DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BENCH=OFF) ;;
  *) echo "usage: scripts/configure.sh release|sanitize" >&2; exit 2 ;;
esac
if [ ! -f "$build/build.ninja" ]; then
  if [ "$1" = sanitize ] && [ -z "${CXX:-}" ] && command -v clang++ >/dev/null 2>&1; then export CXX=clang++; fi
  cmake -S "$here" -B "$build" -G Ninja "${args[@]}" >&2
fi
echo "$build"
