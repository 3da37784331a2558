#!/bin/sh
# Bakes one SVG into a PNG through a cache shared by every build folder and checkout, so a
# picture already baked anywhere on the machine (or restored into the cache by CI) is copied,
# not drawn again. The cache key is the source's SHA-256 and a salt naming the tools, so a
# changed source or tool never reuses an old picture.
#
#   bake.sh SALT SRC.svg OUT.png                          # a plain picture
#   bake.sh SALT SRC.svg OUT.png TRIMMER FULL.png TRIM.json  # a character layer, cut by TRIMMER
#
# The cache folder is $TINSELLE_ART_CACHE, else $XDG_CACHE_HOME/tinselle-art, else
# ~/.cache/tinselle-art; set TINSELLE_ART_CACHE=off to bake without it.
set -eu
salt=$1 src=$2 out=$3
rsvg=${RSVG_CONVERT:-rsvg-convert}
mkdir -p "$(dirname "$out")"
cache=${TINSELLE_ART_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/tinselle-art}
key=""
if [ "$cache" != off ] && mkdir -p "$cache" 2>/dev/null; then
  key=$(sha256sum "$src" | cut -c1-64)-$salt
fi

if [ $# -eq 3 ]; then
  if [ -n "$key" ] && cp "$cache/$key.png" "$out.tmp" 2>/dev/null; then
    mv -f "$out.tmp" "$out"
    exit 0
  fi
  "$rsvg" --format=png --output="$out" "$src"
  if [ -n "$key" ]; then cp "$out" "$cache/$key.png.$$" && mv -f "$cache/$key.png.$$" "$cache/$key.png" || true; fi
  exit 0
fi

trimmer=$4 full=$5 trim=$6
mkdir -p "$(dirname "$full")" "$(dirname "$trim")"
if [ -n "$key" ] && cp "$cache/$key.trim.png" "$out.tmp" 2>/dev/null && cp "$cache/$key.trim.json" "$trim.tmp" 2>/dev/null; then
  mv -f "$out.tmp" "$out"
  mv -f "$trim.tmp" "$trim"
  exit 0
fi
rm -f "$out.tmp" "$trim.tmp"
"$rsvg" --format=png --output="$full" "$src"
"$trimmer" "$full" "$out" "$trim"
if [ -n "$key" ]; then
  cp "$out" "$cache/$key.trim.png.$$" && mv -f "$cache/$key.trim.png.$$" "$cache/$key.trim.png" || true
  cp "$trim" "$cache/$key.trim.json.$$" && mv -f "$cache/$key.trim.json.$$" "$cache/$key.trim.json" || true
fi
