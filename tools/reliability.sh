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
    --long) kills=1000; sanitize=1; fuzz_seconds=600; content_fuzz_seconds=600; soak_seconds=1800 ;;
    --soak) soak_seconds="$2"; shift ;;
    --fuzz) fuzz_seconds="$2"; content_fuzz_seconds="$2"; shift ;;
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

# Runs the libFuzzer target $2 (named $1 in reports) for $4 seconds on the corpus folder $3,
# which the caller made in a temporary folder; keeps that folder when the target fails.
run_fuzzer() {
  local label=$1 target=$2 corpus=$3 seconds=$4 folder
  folder=$(dirname "$corpus")
  if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$folder/" "$corpus" >"$folder/out.txt" 2>&1; then
    echo "$label: ok, $(grep -o 'Done [0-9]* runs' "$folder/out.txt") in $seconds s"
    rm -rf "$folder"
  else
    echo "$label: FAILED; the input and output are in $folder"
    grep -E "$label:|SUMMARY" "$folder/out.txt" | head -5 || true
    status=1
  fi
}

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
    rm -rf "$fuzz/seed"
    : >"$fuzz/corpus/empty"
    run_fuzzer "save fuzz" build-fuzz/save_file_fuzz "$fuzz/corpus" "$fuzz_seconds"
  else
    echo "save fuzz: skipped, clang's libFuzzer cannot be built here (see build-fuzz/compile.txt)"
  fi

  # Scene files and scripts on the whole game, built once in build-fuzz/game with clang.
  # (clang 14's UndefinedBehaviorSanitizer cannot build the engine's coroutines, so these
  # two run under AddressSanitizer alone.)
  game_fuzz_seconds=${content_fuzz_seconds:-10}
  if CXX=clang++-14 CC=clang-14 cmake -S . -B build-fuzz/game -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
       -DDEGUCHI_BUILD_TESTS=OFF -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer" \
       >build-fuzz/game-configure.txt 2>&1 &&
     cmake --build build-fuzz/game -j 4 --target deguchi_game >build-fuzz/game-build.txt 2>&1; then
    for target in scene_fuzz script_fuzz; do
      if ! clang++-14 -std=c++20 -O1 -g -fsanitize=fuzzer,address -Isrc "tests/reliability/$target.cpp" \
             build-fuzz/game/src/libdeguchi_game.a build-fuzz/game/src/platform/libdeguchi_platform.a \
             -lsqlite3 -lpthread -o "build-fuzz/$target" 2>"build-fuzz/$target-compile.txt"; then
        echo "${target/_/ }: FAILED to build (see build-fuzz/$target-compile.txt)"
        status=1
        continue
      fi
      fuzz=$(mktemp -d)
      mkdir "$fuzz/corpus"
      if [[ $target == scene_fuzz ]]; then
        find content/scenes -name '*.json' -size -64k -exec cp --backup=numbered -t "$fuzz/corpus" {} +
      else
        find tests -name '*.script' -size -64k -exec cp --backup=numbered -t "$fuzz/corpus" {} +
      fi
      run_fuzzer "${target/_/ }" "build-fuzz/$target" "$fuzz/corpus" "$game_fuzz_seconds"
    done
  else
    echo "scene and script fuzz: skipped, the game cannot be built with clang here (see build-fuzz/game-build.txt)"
  fi
else
  echo "save fuzz, scene fuzz and script fuzz: skipped, clang++-14 is not installed"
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
