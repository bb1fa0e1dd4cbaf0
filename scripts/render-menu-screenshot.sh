#!/usr/bin/env bash
# Makes docs/menu.png, the README's picture of the widget with its menu open: one frame
# drawn by `veshtar render --menu` over a plain blue desktop, at a fixed date and time so
# that the picture changes only when the drawing does. Builds the release programs first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release -j4 --target veshtar veshtar-render >/dev/null
build/release/cli/veshtar render --date 2026-12-18 --time 20:30:00 --menu --background '#3a6ea5' \
  -o docs/menu.png
echo "wrote docs/menu.png"
