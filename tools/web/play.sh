#!/usr/bin/env bash
# Installs what the web build needs, builds it and serves the page on this machine. Usage:
# tools/web/play.sh [PORT]   (8080 by default; open http://127.0.0.1:PORT/tavrin.html)
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/web/setup.sh
tools/web/build.sh
exec node web/serve.mjs build/web "${1:-8080}"
