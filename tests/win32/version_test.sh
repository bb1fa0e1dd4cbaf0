#!/usr/bin/env bash
# Both programs carry a version resource that Windows reads back (through the probe's
# GetFileVersionInfoW), with the project's one version and each program's own name:
#   version_test.sh SESSION_DIR PROBE_EXE VERSION PROGRAM...
set -euo pipefail
session=$1
probe=$2
version=$3
shift 3
# shellcheck source-path=SCRIPTDIR source=wine_lib.sh
source "$(dirname "$0")/wine_lib.sh"
status=0
value() { sed -n "s/^$1=//p" <<<"$info"; }
expect() {
    [[ $(value "$1") == "$2" ]] || { echo "FAIL: $name: $1 is '$(value "$1")', expected '$2'" >&2; status=1; }
}
for program in "$@"; do
    name=$(basename "$program")
    info=$(wine_run "$probe" "$(winepath -w "$program" 2>/dev/null)") ||
        { echo "FAIL: $name: no version resource read back" >&2; status=1; continue; }
    echo "== $name"
    echo "$info"
    expect FILEVERSION "$version.0"
    expect PRODUCTVERSION "$version.0"
    expect ProductVersion "$version"
    expect FileVersion "$version"
    expect CompanyName "The Veshtar developers"
    expect OriginalFilename "$name"
    expect ProductName Veshtar
    [[ $(value LegalCopyright) == *"The Veshtar developers"* ]] || { echo "FAIL: $name: no LegalCopyright" >&2; status=1; }
    [[ -n $(value FileDescription) ]] || { echo "FAIL: $name: no FileDescription" >&2; status=1; }
done
exit "$status"
