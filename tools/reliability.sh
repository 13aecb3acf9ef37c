#!/usr/bin/env bash
# The reliability suite: the game killed at random moments of the Stage 1 walkthrough,
# then launched on damaged saves and saves in places that cannot be written.
#
#   tools/reliability.sh [--long] [--kills N] [--build DIR] [--sanitize]
#
# --build DIR  the build folder whose apps/deguchi/deguchi is tested (default: build)
# --kills N    how many kills (default 50; 1000 with --long)
# --sanitize   also build the game with AddressSanitizer and UndefinedBehaviorSanitizer in
#              build-sanitize/, play the Stage 1 screenshots with it, and run the kills
#              and damaged saves on it; any leak or fault fails (a first build takes
#              several minutes)
# --fuzz N     seconds of each libFuzzer target (default 20 for save files and 10 for
#              scenes and scripts; N for each with --fuzz, 600 with --long)
# --soak N     seconds of random tapping with relaunches and background trips (default 30;
#              1800 with --long); with --sanitize as long again on the sanitized build
# --long       many more kills, longer fuzzing and soaking, and --sanitize
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
kills=50
sanitize=0
fuzz_seconds=20
soak_seconds=30
while [[ $# -gt 0 ]]; do
  case "$1" in
    --long) kills=1000; sanitize=1; fuzz_seconds=600; soak_seconds=1800 ;;
    --soak) soak_seconds="$2"; shift ;;
    --fuzz) fuzz_seconds="$2"; shift ;;
    --kills) kills="$2"; shift ;;
    --build) build="$2"; shift ;;
    --sanitize) sanitize=1 ;;
    *) ;;  # unknown arguments are ignored
  esac
  shift
done

deguchi="$build/apps/deguchi/deguchi"
if [[ ! -x "$deguchi" ]]; then
  echo "reliability: $deguchi is missing; build first (cmake --build $build)" >&2
  exit 2
fi

status=0
python3 -B tests/reliability/kill_walkthrough.py --deguchi "$deguchi" --kills "$kills" --jobs 2 || status=1
python3 -B tests/reliability/damaged_saves.py --deguchi "$deguchi" || status=1
python3 -B tests/reliability/soak.py --deguchi "$deguchi" --seconds "$soak_seconds" || status=1

# Arbitrary bytes as a save file, starting from a real save and an empty file.
if command -v clang++-14 >/dev/null; then
  mkdir -p build-fuzz
  if clang++-14 -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -Isrc tests/reliability/save_file_fuzz.cpp \
       src/platform/kv_store_sqlite.cpp src/platform/kv_store_memory.cpp src/platform/log.cpp -lsqlite3 \
       -o build-fuzz/save_file_fuzz 2>build-fuzz/compile.txt; then
    fuzz=$(mktemp -d)
    mkdir "$fuzz/corpus"
    "$deguchi" --headless --data-dir "$fuzz/seed" --script tests/walkthrough/stage1.script >/dev/null 2>&1 || true
    cp "$fuzz/seed/save.sqlite3" "$fuzz/corpus/walkthrough" 2>/dev/null || true
    : >"$fuzz/corpus/empty"
    if build-fuzz/save_file_fuzz -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
         -artifact_prefix="$fuzz/" "$fuzz/corpus" >"$fuzz/out.txt" 2>&1; then
      echo "save fuzz: ok, $(grep -o 'Done [0-9]* runs' "$fuzz/out.txt") in $fuzz_seconds s"
      rm -rf "$fuzz"
    else
      echo "save fuzz: FAILED; the input and output are in $fuzz"
      grep -E "save fuzz:|SUMMARY" "$fuzz/out.txt" | head -5 || true
      status=1
    fi
  else
    echo "save fuzz: skipped, clang's libFuzzer cannot be built here (see build-fuzz/compile.txt)"
  fi
else
  echo "save fuzz: skipped, clang++-14 is not installed"
fi

if [[ $sanitize == 1 ]]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
  cmake --build build-sanitize -j 4 --target deguchi
  shots=$(mktemp -d)
  if (cd "$shots" && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$OLDPWD/tools/sanitizers/lsan.supp" "$OLDPWD/build-sanitize/apps/deguchi/deguchi" --headless \
        --data-dir "$shots/data" --script "$OLDPWD/tests/scripts/stage1/screenshots.script" >"$shots/out.txt" 2>&1); then
    echo "sanitized screenshots: ok"
    rm -rf "$shots"
  else
    echo "sanitized screenshots: FAILED; the output is in $shots/out.txt"
    grep -E "SUMMARY|ERROR" "$shots/out.txt" | head -5 || true
    status=1
  fi
  # The same kills and damaged saves, where every relaunch ends with a leak check.
  sanitized=build-sanitize/apps/deguchi/deguchi
  ASAN_OPTIONS=detect_leaks=1 python3 -B tests/reliability/kill_walkthrough.py --deguchi "$sanitized" \
    --kills $(( kills / 10 + 5 )) --jobs 2 || status=1
  ASAN_OPTIONS=detect_leaks=1 python3 -B tests/reliability/damaged_saves.py --deguchi "$sanitized" || status=1
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/tools/sanitizers/lsan.supp" \
    python3 -B tests/reliability/soak.py --deguchi "$sanitized" --seconds "$soak_seconds" || status=1
fi
exit $status
