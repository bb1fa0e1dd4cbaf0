#!/usr/bin/env bash
# The zip package holds both programs, the README and the licences.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G ZIP -B "$out" >/dev/null
zips=("$out"/*.zip)
[[ -f ${zips[0]} ]] || { echo "FAIL: no zip made" >&2; exit 1; }
listing=$(unzip -Z1 "${zips[0]}")
echo "$listing"
for wanted in veshtar-widget.exe veshtar.exe README.md LICENSE LICENSE-holidays; do
    grep -qE "(^|/)$wanted\$" <<<"$listing" || { echo "FAIL: $wanted missing from $(basename "${zips[0]}")" >&2; exit 1; }
done
