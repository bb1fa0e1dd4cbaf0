#!/usr/bin/env bash
# Regenerates the skin's PNG images and the two icons from their SVG sources in res/.
# Needs rsvg-convert (librsvg2-bin) and icotool (icoutils). The outputs are committed,
# so the build itself never runs this.
set -euo pipefail
cd "$(dirname "$0")/../res"

# The skin images of the manifest, each drawn at the size its SVG declares.
mapfile -t skin < <(sed -n 's/^SKIN_IMAGE([^,]*, *[0-9]*, *"\([a-z-]*\)".*/\1/p' ../ui/skin_images.def)
(( ${#skin[@]} > 0 )) || { echo "render-skin.sh: no images in ui/skin_images.def" >&2; exit 1; }
for name in "${skin[@]}"; do
  rsvg-convert --format=png --output="$name.png" "$name.svg"
done

# Icons: each size rendered straight from the drawing rather than scaled down.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 16 32 48 256; do
  rsvg-convert --format=png --width="$size" --height="$size" --output="$work/$size.png" veshtar.svg
done
icotool --create --output=veshtar.ico "$work/16.png" "$work/32.png" "$work/48.png" --raw="$work/256.png"
icotool --create --output=detail.ico "$work/16.png" "$work/32.png" "$work/48.png"
