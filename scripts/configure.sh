#!/usr/bin/env bash
# Configures a build directory the first time it is needed; every script that builds goes through here, so
# ./play, ./test, scripts/gallery and scripts/fuzz.sh share one configuration per directory.
#   scripts/configure.sh release|sanitize   (prints the build directory)
# Both builds use clang when it is installed (scripts/setup.sh installs it): it compiles the optimised build in
# about a quarter less CPU than GCC and the unoptimised sanitized code in half the time, and the fuzz targets the
# sanitizer build carries need it. A directory once configured keeps its compiler; CXX=... chooses another for a
# new one (CXX=g++ scripts/configure.sh release in a fresh clone builds the game with GCC).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
case "${1:-}" in
  release) build="$here/build/release"; args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) build="$here/build/sanitize"; args=(-DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BENCH=OFF) ;;
  *) echo "usage: scripts/configure.sh release|sanitize" >&2; exit 2 ;;
esac
if [ ! -f "$build/build.ninja" ]; then
  if [ -z "${CXX:-}" ] && command -v clang++ >/dev/null 2>&1; then export CXX=clang++; fi
  cmake -S "$here" -B "$build" -G Ninja "${args[@]}" >&2
fi
echo "$build"
