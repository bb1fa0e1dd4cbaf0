#!/usr/bin/env bash
# The programs travel alone: every DLL they import is one that Windows itself has. And
# each starts the right way: the widget as a window program (no console window comes
# up with it), the command line as a console program.
#   imports_test.sh OBJDUMP PROGRAM:gui|console...
set -euo pipefail
objdump=$1
shift
system_dlls='^(kernel32|user32|gdi32|gdiplus|shell32|ole32|oleaut32|advapi32|msvcrt|ucrtbase|api-ms-win-crt-[a-z0-9-]+)\.dll$'
status=0
for entry in "$@"; do
    program=${entry%:*}
    kind=${entry##*:}
    headers=$("$objdump" -p "$program")
    case $kind in
    gui) subsystem="Windows GUI" ;;
    console) subsystem="Windows CUI" ;;
    esac
    grep -q "^Subsystem.*($subsystem)" <<<"$headers" || { echo "FAIL: $(basename "$program") is not a $kind program" >&2; status=1; }
    imports=$(awk '/DLL Name:/ {print tolower($3)}' <<<"$headers")
    [[ -n $imports ]] || { echo "FAIL: no imports read from $program" >&2; status=1; }
    while read -r dll; do
        [[ -z $dll || $dll =~ $system_dlls ]] && continue
        echo "FAIL: $(basename "$program") needs $dll" >&2
        status=1
    done <<<"$imports"
    echo "$(basename "$program"): $(tr '\n' ' ' <<<"$imports")"
done
exit "$status"
