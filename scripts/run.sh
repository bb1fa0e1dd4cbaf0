#!/usr/bin/env bash
# The main job: installs what the build needs, builds the release programs and starts
# the widget on the desktop: on a Wayland session ($WAYLAND_DISPLAY) or on $DISPLAY;
# the widget itself picks the window system. Without a display that answers, it says
# so, shows today's almanac page and month on the terminal and writes today's widget
# frame to a PNG.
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
# A Wayland display answers where its socket is: $WAYLAND_DISPLAY names it in
# $XDG_RUNTIME_DIR, or is its absolute path.
wayland_socket=${WAYLAND_DISPLAY:-}
[[ -n $wayland_socket && $wayland_socket != /* ]] && wayland_socket=${XDG_RUNTIME_DIR:-}/$wayland_socket
if [[ -n ${WAYLAND_DISPLAY:-} && -S $wayland_socket ]] || { [[ -n ${DISPLAY:-} ]] && xdpyinfo >/dev/null 2>&1; }; then
  # On X11 the widget takes its window icon from detail.ico in the current folder.
  cd res
  exec "$bin/platform/linux/veshtar-widget"
fi

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  echo "No display (neither WAYLAND_DISPLAY nor DISPLAY is set): today's almanac instead of the widget."
elif [[ -n ${WAYLAND_DISPLAY:-} && -z ${DISPLAY:-} ]]; then
  echo "The Wayland display $WAYLAND_DISPLAY does not answer: today's almanac instead of the widget."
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
