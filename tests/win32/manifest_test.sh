#!/usr/bin/env bash
# The widget declares its DPI awareness: its resources hold an application manifest
# (RT_MANIFEST, id 1) asking for Per-Monitor-V2, with the per-monitor and system-aware
# forms for older systems, so that Windows never stretches its frames.
#   manifest_test.sh WINDRES PROGRAM
set -euo pipefail
windres=$1 program=$2
resources=$("$windres" -i "$program" -J coff -O rc)
fail() { echo "FAIL: $*" >&2; exit 1; }
grep -q '^1 24 ' <<<"$resources" || fail "no RT_MANIFEST resource of id 1 in $(basename "$program")"
grep -q '<dpiAwareness[^>]*>PerMonitorV2, PerMonitor</dpiAwareness>' <<<"$resources" ||
    fail "the manifest does not ask for Per-Monitor-V2 awareness"
grep -q '<dpiAware[^>]*>true/pm</dpiAware>' <<<"$resources" ||
    fail "the manifest has no per-monitor and system-aware fallback"
echo "ok: $(basename "$program") declares Per-Monitor-V2 awareness"
