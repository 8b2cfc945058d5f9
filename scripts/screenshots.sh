#!/usr/bin/env bash
# screenshots.sh [FOLDER]: pictures of the game window, the settings dialog and the About box,
# taken under Xvfb from the release build with a fresh home (default gamepack, default settings).
# Needs xvfb, xdotool and imagemagick (scripts/install-deps.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/screenshots}")
game=$PWD/build/release/bin/kelvaro
[[ -x $game ]] || { echo "build the release preset first: scripts/build.sh release" >&2; exit 1; }
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

cat >"$home/take.sh" <<'INNER'
set -euo pipefail
out=$1 game=$2
"$game" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=
for _ in $(seq 50); do
  window=$(xdotool search --onlyvisible --name '^Kelvaro!$' 2>/dev/null | head -1) && [[ -n $window ]] && break
  sleep 0.2
done
[[ -n $window ]] || { echo "the game window did not appear" >&2; exit 1; }
sleep 1.5  # a few frames of the first level
shot() {  # shot NAME WINDOW-NAME
  local id
  id=$(xdotool search --onlyvisible --name "$2" | tail -1)
  import -window "$id" "$out/$1.png"
}
shot game '^Kelvaro!$'
xdotool key --window "$window" ctrl+t; sleep 1
shot settings '^Game settings$'
xdotool key Escape; sleep 0.5
xdotool key --window "$window" alt+F1; sleep 1
shot about '^About$'
xdotool key Escape
INNER
XDG_RUNTIME_DIR=$home HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 800x600x24" bash "$home/take.sh" "$out" "$game"
echo "screenshots in $out: game.png settings.png about.png"
