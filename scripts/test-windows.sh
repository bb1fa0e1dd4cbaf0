#!/usr/bin/env bash
# The Windows build and its tests: cross-builds both programs and the test programs
# with mingw-w64, makes the zip package and runs the Windows suites under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh build windows  # build: the Linux command line the Windows one is held against
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)"
cmake --build --preset windows --target package
ctest --preset windows -j "$(nproc)"
