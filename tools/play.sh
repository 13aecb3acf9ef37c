#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game.
# With --web [PORT] it builds the browser version instead and serves it on this machine at
# the printed address (port 8080 unless given).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--web" ]; then
  ./tools/install-deps.sh
  ./web/build.sh build-web
  exec node web/serve.mjs build-web/site "${2:-8080}"
fi
./tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target deguchi
exec ./build/apps/deguchi/deguchi "$@"
