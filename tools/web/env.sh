# Sourced by the web scripts: runs Debian's Emscripten with Debian's python and node whatever the PATH
# prefers, and says where the library prefix is cached.
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs
export EM_NODE_JS=${EM_NODE_JS:-$(command -v node)}
export TAVRIN_WEB_CACHE=${TAVRIN_WEB_CACHE:-${XDG_CACHE_HOME:-${HOME:-/var/tmp}/.cache}/tavrin-web}
# The libraries the game links, as Debian source package names.
TAVRIN_WEB_SOURCES=(zlib libpng1.6 libogg libvorbis freetype libsdl2 libsdl2-image libsdl2-mixer)

# The prefix's folder: one per set of package versions and build recipe, so an upgrade rebuilds it.
tavrin_web_prefix() {
  local here key
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  key=$( { for p in "${TAVRIN_WEB_SOURCES[@]}"; do apt-cache showsrc "$p" 2>/dev/null | grep '^Version:'; done
           cat "$here"/build-prefix.sh "$here"/write-pc-files.sh "$here"/sdl2-checks-*.cmake; emcc --version | head -1; } | sha256sum | cut -c1-16)
  echo "$TAVRIN_WEB_CACHE/prefix-$key"
}
