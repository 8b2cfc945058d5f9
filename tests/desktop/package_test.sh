#!/usr/bin/env bash
# package_test.sh BUILD: makes the Debian package of the build, checks it with lintian, unpacks it
# into a temporary root, and runs the unpacked programs from there: kvx on every shipped pack,
# and the game on the offscreen platform, which must find its shipped packs from where it lies.
set -uo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; exit 1; }
deb=$(echo "$work"/out/kelvaro_*.deb)
[[ -f $deb ]] || { fail "no package made"; exit 1; }
# Made again a second later: byte for byte the same package.
sleep 1
cpack -G DEB -B "$work/again" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack, a second time"; }
cmp -s "$deb" "$(echo "$work"/again/kelvaro_*.deb)" || fail "two packages of the same build differ"
dpkg-deb -f "$deb" Depends | grep -q fonts-liberation2 || fail "the package does not depend on fonts-liberation2"
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the package's section is not games"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the dependencies were not computed"
if command -v lintian >/dev/null; then
  tags=$(lintian "$deb" 2>&1 | grep -v "running with root privileges")
  [[ -z $tags ]] || { echo "$tags"; fail "lintian reports tags"; }
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
packs=$root/usr/share/games/kelvaro/gamepacks
# The game among the games, the tool where every PATH (root's too) finds it.
for program in usr/games/kelvaro usr/bin/kvx usr/libexec/kelvaro/kvx-play; do
  [[ -x $root/$program ]] || fail "no $program in the package"
done
[[ -f $root/usr/share/man/man1/kvx.1.gz && -f $root/usr/share/man/man6/kelvaro.6.gz ]] ||
  fail "the man pages are not kvx(1) and kelvaro(6)"
grep -qx "Exec=/usr/games/kelvaro %f" "$root/usr/share/applications/"*.desktop ||
  fail "the desktop entry does not start /usr/games/kelvaro"
env -i PATH=/usr/bin:/bin "$root/usr/bin/kvx" --version >/dev/null || fail "kvx --version with root's PATH"
for pack in default sunday night-shift; do
  "$root/usr/bin/kvx" info "$packs/$pack.kvx" >"$work/info.txt" 2>&1 ||
    { cat "$work/info.txt"; fail "kvx info on the shipped $pack.kvx"; }
done
zcat "$root/usr/share/man/man6/kelvaro.6.gz" | grep -q '/usr/share/games/kelvaro/gamepacks' ||
  fail "kelvaro(6) does not name the installed gamepack folder"

# The game, with a fresh home and a working folder without packs: it has to find default.kvx
# in the unpacked root. A pack it can't load would leave it waiting in a message box, which the
# time limit ends with a failure; a loaded one runs until SIGTERM closes it like Exit.
run_game() {  # run_game NAME [PACK]
  local home=$work/home-$1
  mkdir -p "$home/work"
  (cd "$home/work" && HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
     XDG_RUNTIME_DIR=$home QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
     exec timeout 60 "$root/usr/games/kelvaro" "${@:2}") >"$work/game.log" 2>&1 &
  local pid=$!
  sleep 2
  kill -TERM "$pid" 2>/dev/null
  wait "$pid"
  local code=$?
  [[ $code == 0 ]] || { cat "$work/game.log"; fail "the unpacked game ($1) ended with $code"; }
  grep -qx "GamepackName=default.kvx" "$home/config/Dornhall/Kelvaro.ini" 2>/dev/null ||
    fail "the unpacked game ($1) did not save default.kvx as its gamepack"
}
chmod 700 "$work"
run_game saved
run_game given "$packs/night-shift.kvx"
exit $status
