#!/usr/bin/env bash
# Every message that the code of veshtar and veshtar-widget passes to Translated or
# TranslatedText as a literal, and every pattern that the layers below say (Say, in
# calendar/message.h), has its Chinese in po/zh_CN.po (xgettext finds them, msgcmp
# holds them against the catalogue), so that a new message is not English under zh_CN.
#   messages_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$source_dir"
xgettext --language=C++ --from-code=UTF-8 --keyword=Translated --keyword=TranslatedText --keyword=Say \
    -o "$work/code.pot" cli/*.cpp platform/*/*.cpp widget/*.cpp holidays/*.cpp
status=0
msgcmp po/zh_CN.po "$work/code.pot" 2>"$work/msgcmp.log" || status=$?
# Not said: the messages of the catalogue that reach the code through a constant.
grep -v 'this message is not used' "$work/msgcmp.log" || true
exit "$status"
