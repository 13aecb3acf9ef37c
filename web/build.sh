#!/usr/bin/env bash
# Builds the browser version of the game into a folder that any static web server can
# serve (default build-web/site):
#   the game compiled to WebAssembly with Debian's emscripten, its scenes and settings
#   packed into one data file; the SVG art as files the browser draws itself; the sounds
#   as Opus; a subset of Noto Sans CJK JP with only the characters the game shows, as
#   WOFF2; the page, its service worker and its manifest.
# Usage: web/build.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(mkdir -p "${1:-$root/build-web}" && cd "${1:-$root/build-web}" && pwd)"
site="$build/site"
packed="$build/packed"
jobs="${DEGUCHI_WEB_JOBS:-4}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
# Debian's python has the font tools; a python on PATH from elsewhere may not.
fonttools_python=/usr/bin/python3
[ -x "$fonttools_python" ] || fonttools_python=python3
mkdir -p "$site" "$packed"

# --- sounds: made by the game's own generator, compressed for the web ---------------
gen="$build/generated"
if [ ! -f "$gen/sounds/.generated" ] || [ "$root/tools/gen_sounds" -nt "$gen/sounds/.generated" ]; then
  echo "web: generating sounds"
  g++ -std=c++20 -O2 -pthread -I "$root/tools/gen_sounds" \
    "$root"/tools/gen_sounds/{catalogue,effects,generate,music,gen_sounds}.cpp -o "$build/gen_sounds"
  "$build/gen_sounds" "$gen" >/dev/null
  touch "$gen/sounds/.generated"
fi
find "$gen/sounds" -name '*.wav' -print0 | while IFS= read -r -d '' wav; do
  rel="${wav#"$gen"/}"
  ogg="$site/${rel%.wav}.ogg"
  if [ ! -f "$ogg" ] || [ "$wav" -nt "$ogg" ]; then
    mkdir -p "$(dirname "$ogg")"
    opusenc --quiet --bitrate 48 "$wav" "$ogg"
  fi
done

# --- content: scenes and settings packed; art served as files -----------------------
# The packed tree holds each picture's opening tag only (the game reads a picture's size
# from it) and an empty file per sound: the browser fetches the real files when drawn.
rm -rf "$packed" && mkdir -p "$packed/content" "$packed/generated"
(cd "$root/content" && find . -maxdepth 1 -name '*.json' -exec cp {} "$packed/content/" \;)
cp -r "$root/content/scenes" "$root/content/videos" "$packed/content/"
"$fonttools_python" - "$root/content/art" "$packed/content/art" "$site/art" <<'PY'
import os, re, shutil, sys
src, heads, served = sys.argv[1:4]
for folder, _, files in os.walk(src):
    for name in files:
        path = os.path.join(folder, name)
        rel = os.path.relpath(path, src)
        for out in (os.path.join(heads, rel), os.path.join(served, rel)):
            os.makedirs(os.path.dirname(out), exist_ok=True)
        target = os.path.join(served, rel)
        if not os.path.exists(target) or os.path.getmtime(target) < os.path.getmtime(path):
            shutil.copyfile(path, target)
        with open(path, 'rb') as f:
            head = f.read(4096)
        if name.endswith('.svg'):
            m = re.search(rb'<svg[^>]*>', head)
            head = m.group(0) if m else b''
        with open(os.path.join(heads, rel), 'wb') as f:
            f.write(head)
PY
(cd "$site" && find sounds -name '*.ogg') | while read -r ogg; do
  mkdir -p "$packed/generated/$(dirname "$ogg")" && : > "$packed/generated/$ogg"
done

# --- the font: only the characters the game can show ---------------------------------
font_src=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
chars="$build/font-chars.txt"
"$fonttools_python" - "$chars" "$root/content" "$root/src" <<'PY'
import os, sys
out, *folders = sys.argv[1:]
seen = set(chr(c) for c in range(0x20, 0x7f))
seen.update('　、。「」『』（）！？・…ー〜')
for folder in folders:
    for base, _, files in os.walk(folder):
        if '/design' in base:
            continue
        for name in files:
            if name.endswith(('.json', '.cpp', '.h')):
                with open(os.path.join(base, name), encoding='utf-8', errors='ignore') as f:
                    seen.update(ch for ch in f.read() if ord(ch) >= 0x80 and ch.isprintable())
text = ''.join(sorted(seen))
try:
    with open(out, encoding='utf-8') as f:
        unchanged = f.read() == text
except OSError:
    unchanged = False
if not unchanged:
    with open(out, 'w', encoding='utf-8') as f:
        f.write(text)
PY
if [ ! -f "$site/font.woff2" ] || [ "$chars" -nt "$site/font.woff2" ]; then
  echo "web: making the font subset ($(wc -m < "$chars") characters)"
  # Face 0 of the collection is the Japanese one.
  "$fonttools_python" -m fontTools.subset "$font_src" --font-number=0 --text-file="$chars" \
    --layout-features='*' --output-file="$build/font.otf"
  woff2_compress "$build/font.otf" >/dev/null
  mv "$build/font.woff2" "$site/font.woff2"
fi

# --- the game: compiled with a small ninja file of our own --------------------------
objects="$build/obj"
mkdir -p "$objects" "$build/include"
ln -sfn /usr/include/nlohmann "$build/include/nlohmann"
sources=()
for f in "$root"/src/platform/*.cpp; do [ "$(basename "$f")" = kv_store_sqlite.cpp ] || sources+=("$f"); done
for d in shell framework stage1 remote_room stage2 stage3 harness; do
  while IFS= read -r f; do sources+=("$f"); done < <(find "$root/src/$d" -name '*.cpp' | sort)
done
sources+=("$root/apps/desktop/line_break.cpp" "$root/apps/desktop/letterbox.cpp" "$root"/web/src/*.cpp)
version="$(sed -n 's/^project(deguchi VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
{
  echo "cxxflags = -std=c++20 -O2 -fexceptions -Wall -Wextra -Wno-missing-field-initializers -Wno-deprecated-experimental-coroutine" \
       "-I$root/src -I$root/apps -isystem $build/include" \
       "-DDEGUCHI_CONTENT_DIR=\\\"/content\\\" -DDEGUCHI_GENERATED_DIR=\\\"/generated\\\"" \
       "-DDEGUCHI_VERSION=\\\"$version\\\""
  echo "rule cxx"
  echo "  command = em++ \$cxxflags -MMD -MF \$out.d -c \$in -o \$out"
  echo "  depfile = \$out.d"
  echo "  deps = gcc"
  echo "  description = em++ \$in"
  echo "rule link"
  echo "  command = em++ -O2 -fexceptions \$in -o \$out -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB" \
       "-sEXPORTED_FUNCTIONS=_main,_web_loaded_int,_web_loaded_string,_web_start,_web_frame,_web_tap,_web_set_paused,_web_scene_name,_web_run_script,_web_object_state,_web_store_value,_web_loaded_picture" \
       "-sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString -sENVIRONMENT=web" \
       "--preload-file $packed/content@/content --preload-file $packed/generated@/generated"
  echo "  description = linking \$out"
  objs=()
  for f in "${sources[@]}"; do
    rel="${f#"$root"/}"
    obj="$objects/${rel//\//_}.o"
    objs+=("$obj")
    echo "build $obj: cxx $f"
  done
  echo "build $site/deguchi.js | $site/deguchi.wasm $site/deguchi.data: link ${objs[*]} | $build/packed.stamp"
} > "$build/build.ninja.new"
cmp -s "$build/build.ninja.new" "$build/build.ninja" || mv "$build/build.ninja.new" "$build/build.ninja"
rm -f "$build/build.ninja.new"
# The data file is remade whenever the packed content differs from the last build's.
(cd "$packed" && find . -type f -print0 | sort -z | xargs -0 sha1sum | sha1sum) > "$build/packed.sum.new"
cmp -s "$build/packed.sum.new" "$build/packed.sum" || { mv "$build/packed.sum.new" "$build/packed.sum"; touch "$build/packed.stamp"; }
rm -f "$build/packed.sum.new"
if ! ninja -C "$build" -j "$jobs" > "$build/ninja.log" 2>&1; then
  grep -v '^\[' "$build/ninja.log" | tail -40 >&2
  echo "web: the build failed (all of it in $build/ninja.log)" >&2
  exit 1
fi

# --- the page ----------------------------------------------------------------------
cp "$root"/web/site/*.html "$root"/web/site/*.js "$root"/web/site/*.webmanifest "$root"/web/site/*.svg "$site/"
"$fonttools_python" - "$site" "$root/content" Boot Opening TitleScene Stage1 <<'PY'
# The service worker's list of the files every start needs, with a version that changes
# whenever one of them does, so an old cache is replaced.
import hashlib, json, os, sys
site, content_dir, *start_scenes = sys.argv[1:]
core = ['./', 'index.html', 'front.js', 'store.js', 'sound.js', 'deguchi.js', 'deguchi.wasm', 'deguchi.data',
        'font.woff2', 'manifest.webmanifest', 'icon.svg']
# The pictures and sounds of the scenes a start goes through (and their included parts),
# found as the names the scene files give them, so that a start with no network shows them.
scenes_dir = os.path.join(content_dir, 'scenes')
def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for v in value.values(): yield from strings(v)
    elif isinstance(value, list):
        for v in value: yield from strings(v)
wanted, queue, seen = set(), [f'{name}.json' for name in start_scenes], set()
while queue:
    rel = queue.pop()
    if rel in seen or not os.path.exists(os.path.join(scenes_dir, rel)):
        continue
    seen.add(rel)
    with open(os.path.join(scenes_dir, rel), encoding='utf-8') as f:
        for text in strings(json.load(f)):
            if text.endswith('.json'):
                queue.append(text)
            for candidate in (f'art/{text}.svg', f'art/{text}.png', f'sounds/{text}.ogg'):
                if os.path.exists(os.path.join(site, candidate)):
                    wanted.add(candidate)
core += sorted(wanted)
digest = hashlib.sha1()
for name in core[1:11]:
    with open(os.path.join(site, name), 'rb') as f:
        digest.update(f.read())
for base, _, files in os.walk(os.path.join(site, 'art')):
    for name in sorted(files):
        st = os.stat(os.path.join(base, name))
        digest.update(f'{name}{st.st_size}{st.st_mtime_ns}'.encode())
with open(os.path.join(site, 'files.js'), 'w') as f:
    f.write('// Written by web/build.sh.\n')
    f.write(f'self.DEGUCHI_FILES = {json.dumps(core)};\n')
    f.write(f'self.DEGUCHI_VERSION = {json.dumps(digest.hexdigest()[:12])};\n')
size = sum(os.path.getsize(os.path.join(site, name)) for name in core[1:])
print(f'web: a start from the title to Stage 1 downloads {len(core) - 1} files, {size / 1e6:.1f} MB')
PY
echo "web: built $site ($(du -sh "$site" | cut -f1) in all)"
