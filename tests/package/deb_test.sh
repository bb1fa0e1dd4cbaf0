#!/usr/bin/env bash
# The Debian package: deb_test.sh BUILD_DIR VERSION
#   made afresh from the build by cpack; lintian finds nothing, down to its pedantic
#   and informational tags; it holds exactly the expected files; its control fields;
#   apt would install it here; installed with dpkg into a fresh root (as root only),
#   its programs run there in a chroot and its removal leaves none of its files.
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
root=$work/root
cleanup() {
    mountpoint -q "$root/proc" 2>/dev/null && umount "$root/proc"
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT
trap "exit 1" INT TERM  # the EXIT trap unmounts /proc first

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >/dev/null
arch=$(dpkg --print-architecture)
deb=$work/out/veshtar_${version}_${arch}.deb
[[ -f $deb ]] || fail "no $(basename "$deb") made: $(ls "$work/out")"

echo "== lintian"
status=0
lintian --fail-on error,warning,info,pedantic --display-level '>=pedantic' --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[[ $status == 0 ]] || fail "lintian reports tags"

echo "== files"
listing=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|' | sort)
expected=$(sort <<'FILES'
/usr/bin/veshtar
/usr/bin/veshtar-widget
/usr/libexec/veshtar/veshtar-render
/usr/share/applications/veshtar-widget.desktop
/usr/share/bash-completion/completions/veshtar
/usr/share/bash-completion/completions/veshtar-widget
/usr/share/fish/vendor_completions.d/veshtar-widget.fish
/usr/share/fish/vendor_completions.d/veshtar.fish
/usr/share/locale/zh_CN/LC_MESSAGES/veshtar.mo
/usr/share/doc/veshtar/changelog.gz
/usr/share/doc/veshtar/copyright
/usr/share/icons/hicolor/128x128/apps/veshtar.png
/usr/share/icons/hicolor/16x16/apps/veshtar.png
/usr/share/icons/hicolor/24x24/apps/veshtar.png
/usr/share/icons/hicolor/256x256/apps/veshtar.png
/usr/share/icons/hicolor/32x32/apps/veshtar.png
/usr/share/icons/hicolor/48x48/apps/veshtar.png
/usr/share/icons/hicolor/64x64/apps/veshtar.png
/usr/share/icons/hicolor/scalable/apps/veshtar.svg
/usr/share/man/man1/veshtar-widget.1.gz
/usr/share/man/man1/veshtar.1.gz
/usr/share/metainfo/org.veshtar.veshtar.metainfo.xml
/usr/share/zsh/vendor-completions/_veshtar
/usr/share/zsh/vendor-completions/_veshtar-widget
FILES
)
echo "$listing"
[[ $listing == "$expected" ]] || fail "file list differs from the expected one: $(diff <(echo "$expected") <(echo "$listing"))"

echo "== control"
field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == veshtar && $(field Version) == "$version" && $(field Section) == x11 ]] ||
    fail "control: $(field Package) $(field Version) $(field Section)"
depends=$(field Depends)
echo "Depends: $depends"
for library in libc6 libcairo2 libpangocairo-1.0-0 libx11-6 libxext6 libgdk-pixbuf-2.0-0; do
    grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library (shlibdeps)"
done
# What `apt install ./veshtar_*.deb` would do on this system: its dependencies resolve.
apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
    fail "apt cannot install the package: $(tail -n 5 "$work/apt.log")"

echo "== installed into a fresh root"
if [[ $(id -u) != 0 ]]; then
    echo "(skipped: installing into a root and the chroot need root rights)"
    exit 0
fi
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/home/user"
: >"$root/var/lib/dpkg/status"
# The root has no libraries; their packages are the host's, which apt resolved above.
dpkg --root="$root" --force-depends --install "$deb" >"$work/dpkg.log" 2>&1 ||
    fail "dpkg --install: $(cat "$work/dpkg.log")"
[[ $(dpkg-query --root="$root" -W -f='${Status} ${Version}' veshtar) == "install ok installed $version" ]] ||
    fail "the package is not installed in the root"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.veshtar.veshtar.metainfo.xml" ||
    fail "appstreamcli rejects the metainfo"
grep -qx 'TryExec=veshtar-widget' "$root/usr/share/applications/veshtar-widget.desktop" ||
    fail "the menu entry has no TryExec"
grep -q '^Keywords\[zh_CN\]=.*农历' "$root/usr/share/applications/veshtar-widget.desktop" ||
    fail "the menu entry has no Chinese keywords"
zcat "$root/usr/share/man/man1/veshtar-widget.1.gz" | grep -q 'autostart' || fail "the widget's man page lacks --autostart"
zcat "$root/usr/share/man/man1/veshtar.1.gz" | grep -q '^\.SS ics' || fail "the man page lacks the options of ics"

# The installed programs run in a chroot holding the libraries they load, with /proc
# for the widget's own path.
for program in "$root"/usr/bin/* "$root"/usr/libexec/veshtar/*; do ldd "$program" | grep -o '/[^ ]*'; done | sort -u |
    while read -r library; do cp -L --parents "$library" "$root"; done
mkdir -p "$root/proc"
mount --bind /proc "$root/proc" || fail "cannot mount /proc in the root"
in_root() { HOME=/home/user LC_ALL=C.UTF-8 chroot "$root" "$@"; }
[[ $(in_root /usr/bin/veshtar --version) == "veshtar $version" ]] || fail "veshtar --version"
[[ $(in_root /usr/bin/veshtar-widget --version) == "veshtar-widget $version" ]] || fail "veshtar-widget --version"
page=$(in_root /usr/bin/veshtar day 2026-02-17) || fail "veshtar day failed"
echo "$page"
grep -q '春节' <<<"$page" || fail "veshtar day 2026-02-17 does not name the Spring Festival"
# The installed catalogue gives the Chinese help (the root gets the C.UTF-8 locale of the
# system, as a system has it, so that LANGUAGE counts).
cp -r --parents /usr/lib/locale/C.utf8 "$root"
help=$(LANGUAGE=zh_CN in_root /usr/bin/veshtar --help)
[[ $help == 用法:* ]] || fail "veshtar --help is not Chinese under zh_CN: $help"
[[ $(LANGUAGE=zh_CN in_root /usr/bin/veshtar render --help) == 用法:* ]] || fail "veshtar render --help is not Chinese"
# render runs its own program from the package's private folder: a bad date is its answer.
status=0
in_root /usr/bin/veshtar render --date 2026-13-01 -o /tmp/frame.png 2>"$work/render.log" || status=$?
[[ $status == 2 ]] && grep -q 'date' "$work/render.log" ||
    fail "veshtar render did not reach veshtar-render: status $status, $(cat "$work/render.log")"
in_root /usr/bin/veshtar-widget --autostart on || fail "--autostart on"
entry=$root/home/user/.config/autostart/veshtar-widget.desktop
grep -qx 'Exec="/usr/bin/veshtar-widget"' "$entry" || fail "the autostart entry does not start /usr/bin/veshtar-widget"
# Once the package is gone, the session skips the entry rather than fail at every login.
grep -qx 'TryExec=/usr/bin/veshtar-widget' "$entry" || fail "the autostart entry does not try /usr/bin/veshtar-widget"
[[ $(in_root /usr/bin/veshtar-widget --autostart status) == on ]] || fail "--autostart status"
if mountpoint -q "$root/proc"; then umount "$root/proc"; fi

echo "== removed"
dpkg --root="$root" --purge veshtar >"$work/dpkg.log" 2>&1 || fail "dpkg --purge: $(cat "$work/dpkg.log")"
while read -r path; do
    [[ ! -e $root$path ]] || fail "$path is left after the removal"
done <<<"$expected"
echo "ok"
