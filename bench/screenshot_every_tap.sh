#!/usr/bin/env bash
# Peak memory of a headless Stage 1 walkthrough that takes a screenshot after every tap
# (the off-screen renderer and its caches under the longest run they see).
# Usage: bench/screenshot_every_tap.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/shots"
awk '{ print } /^(tap|tap-at|reach) / { printf "screenshot shot%04d.png\n", ++n }' \
  "$root/tests/walkthrough/stage1.script" > "$work/every_tap.script"
cd "$work/shots"
/usr/bin/time -v "$build/apps/deguchi/deguchi" --headless --data-dir "$work/data" --script "$work/every_tap.script" \
  > "$work/run.log" 2> "$work/time.log" || { tail -5 "$work/run.log"; exit 1; }
shots=$(ls "$work/shots" | wc -l)
peak_kb=$(awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$work/time.log")
echo "screenshots: $shots  peak memory: $((peak_kb / 1024)) MB"
