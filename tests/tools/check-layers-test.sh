#!/usr/bin/env bash
# The layer check passes a tree that keeps to the layers and names every wrong include of one that does not.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/../../tools/check-layers.py"
status=0

if ! out="$(python3 "$check" "$here/layers/clean")"; then
  echo "clean tree was rejected:"; echo "$out"; status=1
fi

out="$(python3 "$check" "$here/layers/wrong")"
rc=$?
if [ "$rc" -ne 1 ]; then
  echo "wrong tree: expected status 1, got $rc"; status=1
fi
if ! diff -u "$here/layers/wrong.expected" <(printf '%s\n' "$out"); then
  echo "wrong tree: the violations differ from the expected list"; status=1
fi
exit $status
