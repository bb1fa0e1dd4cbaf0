#!/usr/bin/env bash
# One round of the lock_of_another_user case of widget_test.sh, run as root in a mount
# namespace of its own with a private /tmp (the X server on $DISPLAY is still reached
# through its abstract socket): the user veshtar-test plants what the round names,
# eight copies of the widget start at the same instant without XDG_RUNTIME_DIR, and the
# number of widget windows left after they settle is printed, then the number of
# copies that ended with status 0.
#   planted_lock.sh old_lock_file|other_users_folder|open_folder WIDGET
set -euo pipefail
planted=$1 widget=$2
mount --make-rprivate /
mount -t tmpfs tmpfs /tmp
uid=$(id -u)
helpers=()
case $planted in
  old_lock_file)  # where the lock file lay before the private folder, held by its maker
    runuser -u veshtar-test -- flock "/tmp/veshtar-widget-$uid-$DISPLAY.lock" sleep 60 >/dev/null 2>&1 &
    helpers+=($!)
    for _ in $(seq 100); do [[ -e /tmp/veshtar-widget-$uid-$DISPLAY.lock ]] && break; sleep 0.05; done ;;
  other_users_folder) runuser -u veshtar-test -- mkdir -m 0700 "/tmp/veshtar-$uid" ;;
  open_folder) mkdir "/tmp/veshtar-$uid" && chmod 0755 "/tmp/veshtar-$uid" ;;
esac
mkdir /tmp/config
copies=()
for _ in $(seq 8); do
  (cd / && exec env -u XDG_RUNTIME_DIR XDG_CONFIG_HOME=/tmp/config "$widget" >/dev/null 2>&1) &
  copies+=($!)
done
# Until the second copies have ended (at most 12 s on a loaded machine), and a moment
# more for any copy that would wrongly stay.
running() { local n=0 copy; for copy in "${copies[@]}"; do kill -0 "$copy" 2>/dev/null && n=$((n + 1)); done; echo $n; }
for _ in $(seq 240); do [[ $(running) -le 1 ]] && break; sleep 0.05; done
sleep 0.5
xdotool search --classname '^veshtar-widget$' 2>/dev/null | wc -l
ended=0
for copy in "${copies[@]}"; do
  if kill -0 "$copy" 2>/dev/null; then kill "$copy"; wait "$copy" 2>/dev/null || true; continue; fi
  wait "$copy" && ended=$((ended + 1))
done
echo "$ended"
for helper in "${helpers[@]}"; do kill "$helper" 2>/dev/null || true; done
wait 2>/dev/null || true
