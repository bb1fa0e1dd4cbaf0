#!/usr/bin/env bash
# Chinese text in a fresh prefix without the 黑体 mapping that the test session sets:
# the widget's fonts fall back to an installed Chinese face, so its texts are glyphs,
# not boxes, with about the ink they have where 黑体 is mapped.
#   chinese_faces_test.sh SESSION_DIR SUITE.exe
set -euo pipefail
session=$1
suite=$2
here=$(cd "$(dirname "$0")" && pwd)
plain=$(mktemp -d "${TMPDIR:-/tmp}/veshtar-plain-session.XXXXXX")
trap '"$here/wine-session.sh" stop "$plain"; rm -rf "$plain"' EXIT
"$here/wine-session.sh" start "$plain" plain >/dev/null

ink() { "$here/wine-run.sh" "$1" "$suite" --gtest_filter='ChineseText.*' | tr -d '\r' | tee "$plain/run.log" |
        sed -n 's/^ink of the lunar line: \([0-9]*\)$/\1/p'; }
mapped=$(ink "$session")
unmapped=$(ink "$plain") || { cat "$plain/run.log"; exit 1; }
grep -q '^face ' "$plain/run.log" && echo "without the mapping: $(grep '^face ' "$plain/run.log")"
[[ -n $mapped && -n $unmapped ]] || { echo "FAIL: no ink measured (mapped '$mapped', unmapped '$unmapped')"; exit 1; }
echo "ink of the lunar line: $mapped with 黑体 mapped, $unmapped without"
# Boxes or a face without the glyphs would differ by far more than two faces do.
(( unmapped * 2 >= mapped && unmapped <= 2 * mapped )) || { echo "FAIL: the ink differs too much"; exit 1; }
