#!/usr/bin/env bash
# Builds the web version, runs every scenario script under node with it, then plays it in headless
# Chromium (web/test/smoke.mjs). Prints how long each step took.
set -euo pipefail
cd "$(dirname "$0")/../.."
t0=$(date +%s)
tools/web/setup.sh
tools/web/build.sh
t1=$(date +%s)
source tools/web/env.sh
ctest --preset web
t2=$(date +%s)
if [ ! -d web/test/node_modules/puppeteer-core ]; then
  (cd web/test && npm ci --no-audit --no-fund --loglevel=error)
fi
node web/test/smoke.mjs build/web build/web/smoke-win.png
t3=$(date +%s)
echo "web: build $((t1 - t0)) s, scenarios under node $((t2 - t1)) s, browser smoke test $((t3 - t2)) s"
