#!/usr/bin/env bash
# Checks the generated content without touching the tree: every generator is run on a
# copy of the repository's tools/, content/ and tests/, and what it writes must be what is
# committed (content is never edited by hand). Then the generators' own checks run: the
# rooms' layout checks, the pictures' checks, the shared library's tests, and that every
# harness script is what its play order writes.
set -euo pipefail
cd "$(dirname "$0")/.."

generators=(
  tools/art_shell/main.py
  tools/art_stage1/main.py
  tools/art_remote_room/main.py
  tools/art_stage2/rooms_draw.py
  tools/art_stage2/ui_main.py
  tools/art_stage3/island_main.py
  tools/art_stage3/ui_main.py
  tools/scene_stage1/build_room.py
  tools/scene_stage1/root/build_root.py
  tools/scene_remote_room/build_scene.py
  tools/scene_stage2/build_room.py
  tools/scene_stage2/build_root.py
  tools/scene_stage3/build_room.py
  tools/scene_stage3/build_root.py
)
checks=(
  tools/scene_stage1/check_room.py
  tools/scene_stage2/check_room.py
  tools/scene_stage3/check_room.py
  tools/art_stage2/rooms_check.py
  tools/art_stage3/island_check.py
  tools/art_remote_room/test_text_contrast.py
  tools/content_lib/album_check.py
)
# Every play-order writer (tools/*/play_*.py) knows whether its scripts are up to date.
mapfile -t players < <(ls tools/*/play_*.py)

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
git ls-files -z -- tools content tests | xargs -0 cp --parents -t "$copy"

status=0
for g in "${generators[@]}"; do
  if ! (cd "$copy" && python3 "$g" >"$copy/.out" 2>&1); then
    echo "content check: $g failed:"; cat "$copy/.out"; status=1
  fi
done
for dir in content tests; do
  if ! changed=$(diff -rq "$dir" "$copy/$dir" 2>&1); then
    echo "content check: the generators write something else than what is committed in $dir/:"
    echo "$changed" | head -20
    status=1
  fi
done
for c in "${checks[@]}"; do
  python3 "$c" >/dev/null || { echo "content check: $c found problems (run it for the list)"; status=1; }
done
for p in "${players[@]}"; do
  python3 "$p" --check || { echo "content check: $p: the committed scripts are out of date"; status=1; }
done
python3 -m unittest discover -s tools/content_lib -t tools -q 2>"$copy/.unit" || {
  echo "content check: the content library's tests failed:"; tail -20 "$copy/.unit"; status=1; }
[ $status -eq 0 ] && echo "content check: generated content, layouts and scripts are up to date"
exit $status
