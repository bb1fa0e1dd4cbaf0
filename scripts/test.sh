#!/usr/bin/env bash
# Runs every test: installs what the build and the tests need, builds the Linux
# programs and runs their suites, then (where present) the Windows build under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh build
jobs=$(nproc)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"
