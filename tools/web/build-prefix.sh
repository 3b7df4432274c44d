#!/usr/bin/env bash
# Builds the game's libraries for the browser from Debian source packages, as static libraries in one
# prefix cached outside the repository (see env.sh); a prefix already built for the same package versions
# is reused. Prints the prefix folder on its last line. JOBS sets the parallel jobs (default: every core).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/env.sh"
jobs=${JOBS:-$(nproc)}
prefix=$(tavrin_web_prefix)
if [ -f "$prefix/.complete" ]; then
  echo "build-prefix: using the cached $prefix"
  echo "$prefix"
  exit 0
fi

mkdir -p "$TAVRIN_WEB_CACHE"
work=$(mktemp -d "$TAVRIN_WEB_CACHE/work.XXXXXX")
stage="$prefix.partial"
rm -rf "$stage"
mkdir -p "$stage"
log="$work/build.log"
# A failed step shows the end of its log and keeps the work folder for a look.
set -E
trap 'echo "build-prefix: failed; see $log; its end:" >&2; tail -30 "$log" >&2; trap - EXIT' ERR
trap 'rm -rf "$work"' EXIT
started=$(date +%s)
# No debug info and -O2: the prefix is built on every fresh CI machine.
export CFLAGS="-O2 -g0" CXXFLAGS="-O2 -g0"
export PKG_CONFIG_LIBDIR="$stage/lib/pkgconfig" PKG_CONFIG_PATH=""

# The newest source version that the archive still serves (a security update's source may be gone).
fetch() {
  local pkg=$1 v
  if (cd "$work" && apt-get source -qq "$pkg" >>"$log" 2>&1); then return; fi
  for v in $(apt-cache showsrc "$pkg" | sed -n 's/^Version: //p' | sort -r -V); do
    if (cd "$work" && apt-get source -qq "$pkg=$v" >>"$log" 2>&1); then return; fi
  done
  echo "build-prefix: cannot fetch the source of $pkg (is there a deb-src entry? run tools/web/setup.sh)" >&2
  exit 1
}
srcdir() { find "$work" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }
step() { echo "build-prefix: $1 ($(($(date +%s) - started)) s)"; }

cmake_build() {
  local dir=$1; shift
  emcmake cmake -S "$dir" -B "$dir/web-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$stage" -DCMAKE_PREFIX_PATH="$stage" -DCMAKE_FIND_ROOT_PATH="$stage" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >>"$log" 2>&1
  cmake --build "$dir/web-build" -j "$jobs" >>"$log" 2>&1
  cmake --install "$dir/web-build" >>"$log" 2>&1
}

autotools_build() {
  local dir=$1; shift
  cp /usr/share/misc/config.sub /usr/share/misc/config.guess "$dir/"
  (cd "$dir" && emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$stage" \
     --cache-file="$work/config.cache" --disable-shared --enable-static "$@" >>"$log" 2>&1 &&
   emmake make -j "$jobs" >>"$log" 2>&1 && emmake make install >>"$log" 2>&1)
}

build_zlib() {
  local d; d=$(srcdir zlib)
  (cd "$d" && CHOST= emconfigure ./configure --static --prefix="$stage" >>"$log" 2>&1 &&
   emmake make -j "$jobs" libz.a >>"$log" 2>&1 && emmake make install >>"$log" 2>&1)
}

build_all() {
  step "fetching sources"
  for p in "${TAVRIN_WEB_SOURCES[@]}"; do fetch "$p"; done
  step "zlib"; build_zlib
  step "libpng"; cmake_build "$(srcdir libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$stage" -DM_LIBRARY=""
  step "libogg"; autotools_build "$(srcdir libogg)"
  step "libvorbis"; autotools_build "$(srcdir libvorbis)" --disable-oggtest --disable-docs --disable-examples \
    --with-ogg="$stage"
  step "freetype"; cmake_build "$(srcdir freetype)" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DZLIB_ROOT="$stage"
  step "SDL2"; cmake_build "$(srcdir libsdl2)" $(sdl_checks) -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
  step "SDL2_image"; cmake_build "$(srcdir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON $(image_formats_off)
  step "SDL2_mixer"; cmake_build "$(srcdir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=VORBISFILE \
    -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_WAVE=ON
  step "pkg-config files"; "$here/write-pc-files.sh" "$stage"
}

# SDL2's checks, answered beforehand for the Emscripten version that they were taken from.
sdl_checks() {
  local seed="$here/sdl2-checks-emscripten-$(emcc -dumpversion).cmake"
  [ -f "$seed" ] && echo "-C $seed"
  return 0
}

# The game loads only PNG pictures.
image_formats_off() {
  for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do echo "-DSDL2IMAGE_$f=OFF"; done
}

build_all
touch "$stage/.complete"
rm -rf "$prefix"
mv "$stage" "$prefix"
step "done"
echo "$prefix"
