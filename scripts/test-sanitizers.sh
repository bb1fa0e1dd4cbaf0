#!/usr/bin/env bash
# The portable, command-line and Cairo suites built with AddressSanitizer and
# UndefinedBehaviorSanitizer (the debug preset). Any report fails the run. Leak checks
# stay on; only fontconfig's configuration, kept until exit, is suppressed by name
# (tests/cairo/lsan.supp).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$(nproc)" --target veshtar_tests veshtar_cli_tests veshtar_cairo_tests veshtar
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# print_suppressions=0: the tests read the programs' stderr, which must stay theirs.
export LSAN_OPTIONS=suppressions=$PWD/tests/cairo/lsan.supp:print_suppressions=0
for suite in tests/veshtar_tests tests/cli/veshtar_cli_tests tests/cairo/veshtar_cairo_tests; do
  echo "== $suite under ASan and UBSan"
  build/debug/$suite --gtest_brief=1
done
