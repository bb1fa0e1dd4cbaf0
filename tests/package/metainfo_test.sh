#!/usr/bin/env bash
# The AppStream metadata with and without the packager's web addresses:
#   metainfo_test.sh SOURCE_DIR BUILD_DIR
# packaging/linux/metainfo.cmake run alone as the build runs it: given an address and a
# picture's, <url type="homepage"> and <screenshots> name them (escaped for XML); given
# none (the default package, which the build made), neither is there. appstreamcli
# validates each, pedantic tags included, without the network.
set -euo pipefail
source_dir=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake -DVESHTAR_APPSTREAM_ID=org.veshtar.veshtar -DPROJECT_VERSION=0.1.0 -DVESHTAR_RELEASE_DATE=2027-01-01 \
    -DVESHTAR_HOMEPAGE='https://veshtar.example/?lang=zh&page=1' \
    -DVESHTAR_SCREENSHOT_URL=https://veshtar.example/screenshot.png \
    -DMETAINFO="$work/linked.xml" -P "$source_dir/packaging/linux/metainfo.cmake"
appstreamcli validate --no-net --pedantic "$work/linked.xml" || fail "appstreamcli rejects the metainfo with addresses"
grep -qF '<url type="homepage">https://veshtar.example/?lang=zh&amp;page=1</url>' "$work/linked.xml" ||
    fail "no homepage <url>: $(cat "$work/linked.xml")"
grep -qF '<image type="source">https://veshtar.example/screenshot.png</image>' "$work/linked.xml" ||
    fail "no screenshot: $(cat "$work/linked.xml")"

default=$build/packaging/org.veshtar.veshtar.metainfo.xml
appstreamcli validate --no-net --pedantic "$default" || fail "appstreamcli rejects the default metainfo"
! grep -qE '^ *<(url|screenshots)' "$default" || fail "the default metainfo names an address"
echo "ok"
