#!/usr/bin/env bash
# Runs every test: installs what the builds and the tests need, builds the Linux
# programs and runs their suites, the same suites under the sanitizers, the parsers'
# fuzz targets, then the Windows build and its suites under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
lists=(build)
for extra in test windows; do
  [[ -f scripts/packages/$extra.txt ]] && lists+=("$extra")
done
bash scripts/install-packages.sh "${lists[@]}"
jobs=$(nproc)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"
bash scripts/test-sanitizers.sh
bash scripts/test-fuzz.sh
if [[ -f scripts/test-windows.sh ]]; then
  bash scripts/test-windows.sh
fi
