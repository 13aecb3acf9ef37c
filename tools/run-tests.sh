#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite: unit tests,
# harness scripts (walkthroughs, relaunch runs, screenshots), the generated content's
# checks (tools/check-content.sh), a build of the engine core
# with clang and libc++ (the toolchain of the browser build), and a short run of the
# reliability suite (tools/reliability.sh), and the browser version's tests in Chromium
# (tools/web-tests.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh

# Generated content is what its generators write, the rooms' layouts and the pictures pass
# their checks, and every harness script is up to date with its play order.
./tools/check-content.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDEGUCHI_WERROR=ON -DDEGUCHI_BUILD_BENCH=ON >/dev/null
cmake --build build -j "$jobs"

CC=clang-14 CXX=clang++-14 CXXFLAGS="-stdlib=libc++" LDFLAGS="-stdlib=libc++" \
  cmake -S . -B build-clang-core -G Ninja -DDEGUCHI_CORE_ONLY=ON -DDEGUCHI_BUILD_TESTS=OFF -DDEGUCHI_WERROR=ON >/dev/null
cmake --build build-clang-core -j "$jobs"

ctest --test-dir build -j "$jobs" --output-on-failure

# The save under kills at random moments, damaged saves, read-only places and full disks.
./tools/reliability.sh --build build

# The browser version built with emscripten and played in Chromium (two or three minutes).
DEGUCHI_WEB_JOBS="$jobs" DEGUCHI_DESKTOP="$PWD/build/apps/deguchi/deguchi" ./tools/web-tests.sh
