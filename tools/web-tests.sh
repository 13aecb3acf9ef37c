#!/usr/bin/env bash
# Builds the browser version and runs its tests in Debian's Chromium: the Stage 1
# walkthrough through the page's harness, a touch pick-up kept over a reload, refused and
# damaged saves, the first wall against the desktop's picture, a second visit offline,
# and the advertisement modes. Usage: tools/web-tests.sh [--bench]
#   DEGUCHI_DESKTOP  the desktop program for the picture comparison (default
#                    build/apps/deguchi/deguchi; that test is skipped when it is missing)
#   --bench          also prints the benchmark: page load to first frame, frame times on
#                    Stage 1 and what a start downloads
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
./web/build.sh build-web
export DEGUCHI_WEB_SITE="$PWD/build-web/site"
node --test web/test/browser.test.mjs
if [ "${1:-}" = "--bench" ]; then node web/bench.mjs; fi
