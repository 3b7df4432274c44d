#!/usr/bin/env bash
# Installs what the web build needs, only when missing: Debian's Emscripten and Chromium, the tools that
# build the libraries from Debian source packages, and a deb-src entry so that `apt-get source` works.
set -euo pipefail

packages=(
  emscripten node-acorn binaryen cmake ninja-build make pkg-config dpkg-dev autotools-dev
  python3 chromium fonts-quicksand fonts-lato
)

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

# Source entries mirror the binary ones; added here only, so the desktop set-up never changes apt's lists.
srclist=/etc/apt/sources.list.d/tavrin-web-src.sources
updated=""
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "setup-web: adding deb-src entries to $srclist"
  tmp=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed 's/^Types: deb$/Types: deb-src/' "$f" >> "$tmp"
    echo >> "$tmp"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > "${tmp}.list" || true
  fi
  [ -s "$tmp" ] && $sudo cp "$tmp" "$srclist"
  [ -s "${tmp}.list" ] && $sudo cp "${tmp}.list" /etc/apt/sources.list.d/tavrin-web-src.list
  rm -f "$tmp" "${tmp}.list"
  $sudo apt-get update -qq
  updated=1
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# The machine's node may bring its own npm; Debian's is needed only where it does not.
if ! command -v npm >/dev/null; then missing+=(npm); fi

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup-web: all packages present"
  exit 0
fi
echo "setup-web: installing ${missing[*]}"
[ -n "$updated" ] || $sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
