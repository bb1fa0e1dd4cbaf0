#!/usr/bin/env bash
# The programs travel alone: every DLL they import is one that Windows itself has.
#   imports_test.sh OBJDUMP PROGRAM...
set -euo pipefail
objdump=$1
shift
system_dlls='^(kernel32|user32|gdi32|gdiplus|shell32|ole32|oleaut32|advapi32|msvcrt|ucrtbase|api-ms-win-crt-[a-z0-9-]+)\.dll$'
status=0
for program in "$@"; do
    imports=$("$objdump" -p "$program" | awk '/DLL Name:/ {print tolower($3)}')
    [[ -n $imports ]] || { echo "FAIL: no imports read from $program" >&2; status=1; }
    while read -r dll; do
        [[ -z $dll || $dll =~ $system_dlls ]] && continue
        echo "FAIL: $(basename "$program") needs $dll" >&2
        status=1
    done <<<"$imports"
    echo "$(basename "$program"): $(tr '\n' ' ' <<<"$imports")"
done
exit "$status"
