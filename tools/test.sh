#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: unit tests, scenario scripts and content checks.
# Usage: tools/test.sh [preset]   (release by default; ci adds warnings-as-errors; debug and ci-sanitize
# build with AddressSanitizer and UndefinedBehaviorSanitizer)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
tools/setup.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --preset "$preset"
