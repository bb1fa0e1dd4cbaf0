#!/usr/bin/env bash
# Regenerates the skin's PNG images, the two icons and the Linux menu icon's sizes
# from their SVG sources in res/.
# Needs rsvg-convert (librsvg2-bin) and icotool (icoutils). The outputs are committed,
# so the build itself never runs this.
set -euo pipefail
cd "$(dirname "$0")/../res"

# The skin images of the manifest, in every set of it: the 1x set at the size each SVG
# declares, in res/, and each other set drawn from the same SVG at its scale, in its
# folder. Sizes are rounded to whole pixels.
mapfile -t skin < <(sed -n 's/^SKIN_IMAGE([^,]*, *[0-9]*, *"\([a-z-]*\)".*/\1/p' ../widget/skin_images.def)
mapfile -t sets < <(sed -n 's/^SKIN_SET( *\([0-9.]*\), *"\([0-9.x]*\)".*/\1 \2/p' ../widget/skin_images.def)
(( ${#skin[@]} > 0 )) || { echo "render-skin.sh: no images in widget/skin_images.def" >&2; exit 1; }
(( ${#sets[@]} > 0 )) || { echo "render-skin.sh: no sets in widget/skin_images.def" >&2; exit 1; }
for set in "${sets[@]}"; do
  read -r scale folder <<<"$set"
  if [[ -n $folder ]]; then mkdir -p "$folder"; fi
  for name in "${skin[@]}"; do
    rsvg-convert --format=png --zoom="$scale" --output="${folder:+$folder/}$name.png" "$name.svg"
  done
done

# Icons: each size rendered straight from the drawing rather than scaled down.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 16 32 48 256; do
  rsvg-convert --format=png --width="$size" --height="$size" --output="$work/$size.png" veshtar.svg
done
icotool --create --output=veshtar.ico "$work/16.png" "$work/32.png" "$work/48.png" --raw="$work/256.png"
icotool --create --output=detail.ico "$work/16.png" "$work/32.png" "$work/48.png"

# The menu icon of the Linux package, in the hicolor theme's usual sizes.
mkdir -p icons
for size in 16 24 32 48 64 128 256; do
  rsvg-convert --format=png --width="$size" --height="$size" --output="icons/veshtar-$size.png" veshtar.svg
done
