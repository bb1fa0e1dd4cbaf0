#!/usr/bin/env bash
# The main job: installs what the build needs, builds the release programs and starts
# the widget on $DISPLAY. Without a display that answers, it says so, shows today's
# almanac page and month on the terminal and writes today's widget frame to a PNG.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh build
log=$(mktemp)
# Quiet while it works; the whole build output when it fails.
if ! { cmake --preset release && cmake --build --preset release -j "$(nproc)" --target veshtar veshtar-widget; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "The build failed; its output is above." >&2
  rm -f "$log"
  exit 1
fi
rm -f "$log"

bin=$PWD/build/release
if [[ -n ${DISPLAY:-} ]] && xdpyinfo >/dev/null 2>&1; then
  # The widget takes its window icon from detail.ico in the current folder.
  cd res
  exec "$bin/platform/x11/veshtar-widget"
fi

if [[ -z ${DISPLAY:-} ]]; then
  echo "No X display (DISPLAY is not set): today's almanac instead of the widget."
else
  echo "The X display $DISPLAY does not answer: today's almanac instead of the widget."
fi
"$bin/cli/veshtar" day
echo
"$bin/cli/veshtar" month
frame=$bin/veshtar-today.png
"$bin/cli/veshtar" render -o "$frame"
echo
echo "Today's widget frame: $frame"
