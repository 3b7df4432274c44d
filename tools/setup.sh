#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the content checks need, only when missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libfreetype-dev libpng-dev nlohmann-json3-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libhunspell-dev hunspell-en-us hunspell-ro wordnet-base
  fonts-quicksand fonts-lato
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
