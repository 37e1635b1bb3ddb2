#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ in the clang sanitizer build (build/sanitize, shared with
# ./test --sanitize) and runs each for a fixed time from its seed corpus.
# Fails on any crash, sanitizer report or leak. Usage: scripts/fuzz.sh [SECONDS per target, default 25]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-25}"
if ! command -v clang++ >/dev/null 2>&1; then
  # scripts/setup.sh installs clang, so in CI a missing compiler is a fault, not a reason to skip.
  echo "fuzz: clang++ not found; run scripts/setup.sh" >&2
  [ -n "${CI:-}" ] && exit 1
  exit 0
fi
build="$("$here/scripts/configure.sh" sanitize)"
if ! grep -q '^GAME_FUZZ:BOOL=ON' "$build/CMakeCache.txt"; then
  echo "fuzz: $build was configured without the fuzz targets (not by clang?); remove it and run again" >&2
  exit 1
fi
cmake --build "$build" --target fuzz_all

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
passed=0
for target in script profile questjson skeleton; do
  corpus="$here/fuzz/corpus/${target%json}"
  # New inputs go to a scratch directory; the seed corpus in the tree is only read.
  mkdir -p "$work/$target"
  echo "fuzz: $target for ${seconds}s"
  if (cd "$work" && "$build/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=0 "$work/$target" "$corpus" >"$work/$target.log" 2>&1); then
    passed=$((passed + 1))
    grep -E "^#[0-9]+.*DONE" "$work/$target.log" | tail -1 || true
  else
    failed=$((failed + 1))
    echo "fuzz: $target FAILED; the end of its log:" >&2
    tail -60 "$work/$target.log" >&2
    mkdir -p "$here/build/fuzz-crashes"
    cp "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$here/build/fuzz-crashes/" 2>/dev/null || true
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
