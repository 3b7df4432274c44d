#!/usr/bin/env bash
# Rasterises the hand-drawn icons in assets-src/icons into assets/Icons/<Name>.png, the rank badges of
# assets-src/ranks into assets/Ranks and the avatars of assets-src/avatars into assets/Avatars.
# Each SVG's width/height attributes give its output size (128, 256 for the logo, 64 for UI shapes).
# Usage: tools/make-icons.sh [--sheet OUT.png]   (the sheet shows every icon at 64 px and full size)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
src="$root/assets-src/icons"
out="$root/assets/Icons"
mkdir -p "$out"

# Pixel size written in the root element, e.g. width="128".
size_of() {
  sed -n 's/.*<svg[^>]* width="\([0-9]*\)".*/\1/p' "$1" | head -n 1
}

render() {
  local svg=$1 out=${2:-$out} name size
  name=$(basename "$svg" .svg)
  size=$(size_of "$svg")
  [ -n "$size" ] || { echo "make-icons: no width in $svg" >&2; return 1; }
  rsvg-convert -w "$size" -h "$size" -f png -o "$out/$name.png" "$svg"
}

# Contact sheet: one row per icon on cream, orange and indigo backgrounds.
sheet() {
  local target=$1 svg="" y=0 name data
  for png in "$out"/*.png; do
    name=$(basename "$png" .png)
    data="data:image/png;base64,$(base64 -w 0 "$png")"  # librsvg refuses outside file paths
    svg+="<text x='8' y='$((y + 40))' font-family='sans-serif' font-size='14'>$name</text>"
    local x=140
    for bg in '#FEF5E7' '#FFA633' '#25174F'; do
      svg+="<rect x='$x' y='$y' width='208' height='136' fill='$bg'/>"
      svg+="<image x='$((x + 4))' y='$((y + 36))' width='64' height='64' href='$data'/>"
      svg+="<image x='$((x + 76))' y='$((y + 4))' width='128' height='128' href='$data'/>"
      x=$((x + 212))
    done
    y=$((y + 140))
  done
  printf "<svg xmlns='http://www.w3.org/2000/svg' width='780' height='%d'><rect width='100%%' height='100%%' fill='#fff'/>%s</svg>" \
    "$y" "$svg" | rsvg-convert -f png -o "$target"
}

for svg in "$src"/*.svg; do render "$svg"; done
echo "make-icons: wrote $(find "$src" -name '*.svg' | wc -l) icons to $out"
for kind in ranks:Ranks avatars:Avatars; do
  mkdir -p "$root/assets/${kind#*:}"
  for svg in "$root/assets-src/${kind%%:*}"/*.svg; do render "$svg" "$root/assets/${kind#*:}"; done
done
if [ "${1:-}" = "--sheet" ]; then sheet "${2:-/tmp/tavrin-icons.png}"; fi
