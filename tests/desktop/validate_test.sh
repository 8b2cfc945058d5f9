#!/usr/bin/env bash
# validate_test.sh RESOURCES APP_ID VERSION SOURCE: the desktop entry, the metainfo and the MIME
# type pass their validators, and the release notes carry the project's version.
set -uo pipefail
resources=$1 id=$2 version=$3 source=$4
status=0
fail() { echo "FAIL: $*"; status=1; }

desktop=$resources/$id.desktop
output=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $output"
[[ -z $output ]] || fail "desktop-file-validate says: $output"
# The game by its full path, so that it starts where games/ is not on the session's PATH.
grep -qx "Exec=/.*/games/kelvaro %f" "$desktop" || fail "the desktop entry does not open a file with the game's full path and %f"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
# Gamepacks, and pictures as an "Open with" choice: the entry lists them, and nothing of ours
# makes the game the default for pictures.
grep -qx "MimeType=application/x-kelvaro-gamepack;image/jpeg;image/png;" "$desktop" ||
  fail "the desktop entry does not take gamepacks, JPEG and PNG pictures"
find "$resources" "$source/packaging" -name 'mimeapps.list' -o -name 'defaults.list' | grep -q . &&
  fail "a default application list is shipped"

output=$(appstreamcli validate --no-net --pedantic "$resources/$id.metainfo.xml" 2>&1) ||
  fail "appstreamcli validate: $output"
grep -q "^[EWIP]: " <<<"$output" && fail "appstreamcli validate says: $output"
newest=$(grep -o '<release version="[^"]*"' "$resources/$id.metainfo.xml" | head -1 | cut -d'"' -f2)
[[ $newest == "$version" ]] || fail "the newest release of the metainfo is $newest, the project is $version"
changelog=$(head -1 "$source/packaging/changelog" | sed -n 's/^kelvaro (\([^)]*\)).*/\1/p')
[[ $changelog == "$version" ]] || fail "the changelog's newest version is $changelog, the project is $version"

# The MIME package as the desktop's database reads it: *.kvx is a gamepack.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mime=$data/mime
mkdir -p "$mime/packages"
cp "$resources/$id.xml" "$mime/packages/"
output=$(XDG_DATA_DIRS=$data update-mime-database "$mime" 2>&1)
[[ -z $output ]] || fail "update-mime-database says: $output"
grep -q ":application/x-kelvaro-gamepack:\*\.kvx" "$mime/globs2" || fail "no glob *.kvx in the MIME database"
grep -qx "application/x-kelvaro-gamepack:$id" "$mime/icons" 2>/dev/null ||
  fail "the MIME type's icon is not $id"
exit $status
