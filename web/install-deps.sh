#!/usr/bin/env bash
# Installs what the browser version needs to build and be tested, when missing: Debian's
# emscripten, Chromium, the font tools and Opus encoder, and the npm packages pinned in
# web/test/package-lock.json.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(emscripten chromium python3-fonttools woff2 fonts-noto-cjk opus-tools g++ ninja-build nlohmann-json3-dev)
# A machine may have a Node.js and npm of its own instead of Debian's.
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -d web/test/node_modules/playwright-core ] || [ web/test/package-lock.json -nt web/test/node_modules/.package-lock.json ]; then
  (cd web/test && npm ci --no-audit --no-fund --loglevel=error)
fi
