#!/usr/bin/env bash
# make-photographs.sh: cuts the pictures of the photographs gamepack from Debian's
# plasma-workspace-wallpapers package into gamepacks/photographs/*.jpg.
#
# Each picture is a square cut from one wallpaper at a fixed place (chosen so that every tile of
# a 4 x 4 board can be told from every other), scaled to 640 x 640 and saved as a JPEG without
# the source's metadata. The results are committed, so the build never needs the package; run
# this only to remake them. Installs the package (and ImageMagick) when missing. Before cutting,
# the author and licence in each wallpaper's metadata.json are checked against the ones
# recorded here and in gamepacks/CREDITS, so that a changed package is noticed.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
out="$here/gamepacks/photographs"
wallpapers=/usr/share/wallpapers
side=640
quality=90

# output name | wallpaper | source image | crop (WIDTHxHEIGHT+LEFT+TOP) | author | licence
pictures=(
  "evening-glow|EveningGlow|2560x1600.jpg|1600x1600+480+0|Ian Hex|LGPLv3"
  "colorful-cups|ColorfulCups|2560x1600.jpg|1600x1600+480+0|Dmitri Popov|LGPLv3"
  "fallen-leaf|FallenLeaf|2560x1600.jpg|1000x1000+1400+400|Martin Klapetek|LGPLv3"
  "by-the-water|BytheWater|2560x1600.jpg|1360x1360+1200+180|Maciej Wiklo|LGPLv3"
  "one-stands-out|OneStandsOut|2560x1600.jpg|1000x1000+1100+450|Risto Saukonpää|LGPLv3"
  "colorful-cups-close|ColorfulCups|2560x1600.jpg|900x900+0+0|Dmitri Popov|LGPLv3"
  "red-leaf|FallenLeaf|2560x1600.jpg|1100x1100+0+200|Martin Klapetek|LGPLv3"
  "path|Path|2560x1600.jpg|560x560+496+650|Risto Saukonpää|LGPLv3"
  "grey|Grey|2560x1600.jpg|1600x1600+480+0|Sigi Sagi|LGPLv3"
  "grey-close|Grey|2560x1600.jpg|1000x1000+0+600|Sigi Sagi|LGPLv3"
)

needed=()
dpkg-query -W -f='${Status}' plasma-workspace-wallpapers 2>/dev/null | grep -q 'install ok installed' ||
  needed+=(plasma-workspace-wallpapers)
command -v convert >/dev/null 2>&1 || needed+=(imagemagick)
command -v python3 >/dev/null 2>&1 || needed+=(python3)
if [ ${#needed[@]} -gt 0 ]; then
  echo "Installing ${needed[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${needed[@]}"
fi

# Prints "AUTHOR|LICENCE" from a wallpaper's metadata.json.
author_and_licence() {
  python3 - "$1" <<'PY'
import json, sys
with open(sys.argv[1], encoding="utf-8") as f:
    plugin = json.load(f)["KPlugin"]
print(", ".join(a["Name"] for a in plugin.get("Authors", [])) + "|" + plugin.get("License", ""))
PY
}

mkdir -p "$out"
for entry in "${pictures[@]}"; do
  IFS='|' read -r name wallpaper image crop author licence <<<"$entry"
  source="$wallpapers/$wallpaper/contents/images/$image"
  found=$(author_and_licence "$wallpapers/$wallpaper/metadata.json")
  if [ "$found" != "$author|$licence" ]; then
    echo "make-photographs: $wallpaper is now credited \"$found\", not \"$author|$licence\";" \
         "check its licence and gamepacks/CREDITS first" >&2
    exit 1
  fi
  convert -quiet "$source" -crop "$crop" +repage -resize "${side}x${side}!" -strip \
    -sampling-factor 4:2:0 -quality "$quality" "$out/$name.jpg.part"
  mv "$out/$name.jpg.part" "$out/$name.jpg"
  echo "$out/$name.jpg: $wallpaper $crop, by $author ($licence)"
done
