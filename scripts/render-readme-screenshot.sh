#!/usr/bin/env bash
# Makes docs/screenshot.png, the picture at the top of the README: the widget on a
# desktop, drawn by `veshtar render --background` over the part of a wallpaper under
# it and set back into that wallpaper where the widget stands. The wallpaper (a dawn
# sky over hills, ImageMagick's drawing) and the date and time are fixed, so that the
# picture changes only when the drawing does. Builds the release programs first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release -j4 --target veshtar veshtar-render >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The desktop, 800 x 520, with the widget 30 pixels from its top right corner.
width=800 height=520 left=440 top=32
convert -size ${width}x${height} gradient:'#f6c28b'-'#3b5b8c' \
  \( -size ${width}x${height} xc:none \
     -fill '#2e4a6b' -draw 'ellipse 150,560 420,200 0,360' \
     -fill '#24405e' -draw 'ellipse 650,600 480,230 0,360' \
     -fill '#1b3149' -draw 'ellipse 400,700 700,260 0,360' -blur 0x2 \) -composite \
  -fill '#fff3d6' -draw 'circle 210,170 210,128' "$work/wallpaper.png"
convert "$work/wallpaper.png" -crop 330x455+$left+$top +repage "$work/under.png"
# 春节 of 2027: festivals, a solar term, the holiday's days off and three rules.
build/release/cli/veshtar render --date 2027-02-06 --time 09:30:00 --background "$work/under.png" \
  -o "$work/frame.png"
convert "$work/wallpaper.png" "$work/frame.png" -geometry +$left+$top -composite -depth 8 -strip \
  -define png:exclude-chunks=date,time docs/screenshot.png
echo "wrote docs/screenshot.png"
