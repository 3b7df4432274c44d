#!/usr/bin/env bash
# Builds the browser version: the libraries from Debian's sources (cached, see build-prefix.sh), then the
# page build/web/tavrin.html (with tavrin.js, tavrin.wasm, tavrin.data) and the node build tavrin-node.js.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/web/env.sh
prefix=$(tools/web/build-prefix.sh | tail -1)
# A new prefix (new package versions) invalidates what the last configure found.
fresh=""
[ "$(cat build/web/.prefix 2>/dev/null)" = "$prefix" ] || fresh=--fresh
cmake --preset web $fresh -DTAVRIN_WEB_PREFIX="$prefix" >/dev/null
echo "$prefix" > build/web/.prefix
cmake --build --preset web -- -j "${JOBS:-$(nproc)}"
