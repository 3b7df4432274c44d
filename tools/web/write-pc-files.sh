#!/usr/bin/env bash
# Writes the pkg-config files of the static web prefix: each names its archives by full path, since
# Emscripten turns some -l names (-lSDL2_mixer) into a request for its online ports.
set -euo pipefail
prefix=$1
pc=$prefix/lib/pkgconfig
rm -rf "$pc"
mkdir -p "$pc"

# name version "requires" "cflags" archives...
write_pc() {
  local name=$1 version=$2 requires=$3 cflags=$4; shift 4
  local libs="" a
  for a in "$@"; do libs="$libs \${libdir}/$a"; done
  cat > "$pc/$name.pc" <<PC
prefix=\${pcfiledir}/../..
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name, static, for the web build
Version: $version
Requires: $requires
Cflags: $cflags
Libs:$libs
PC
}

write_pc zlib 1.2.13 "" "-I\${includedir}" libz.a
write_pc libpng 1.6.39 "zlib" "-I\${includedir}/libpng16" libpng16.a
write_pc ogg 1.3.5 "" "-I\${includedir}" libogg.a
write_pc vorbis 1.3.7 "ogg" "-I\${includedir}" libvorbis.a
write_pc vorbisfile 1.3.7 "vorbis" "-I\${includedir}" libvorbisfile.a
write_pc freetype2 24.1.18 "zlib" "-I\${includedir}/freetype2" libfreetype.a
write_pc sdl2 2.26.5 "" "-I\${includedir}/SDL2 -D_REENTRANT" libSDL2.a
write_pc SDL2_image 2.6.3 "sdl2 libpng" "-I\${includedir}/SDL2" libSDL2_image.a
write_pc SDL2_mixer 2.6.2 "sdl2 vorbisfile" "-I\${includedir}/SDL2" libSDL2_mixer.a
for f in "$pc"/*.pc; do
  lib=$(sed -n 's|^Libs: *\${libdir}/||p' "$f")
  [ -f "$prefix/lib/$lib" ] || { echo "write-pc-files: $prefix/lib/$lib is missing" >&2; exit 1; }
done
