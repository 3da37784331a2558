#!/usr/bin/env bash
# Runs one scenario script against the game, headless and repeatable, in a fresh data folder.
# usage: run-scenario.sh TINSELLE SCRIPT OUTPUT_DIR
# TINSELLE_SCENARIO_GAME, when set, names the game binary to play instead of TINSELLE (the
# scenario tests of a build then play another build of the game, e.g. the sanitizer one).
#
# Two lines are the runner's own, not the game's:
#   restart              ends this run of the game; the next lines play in a new run that
#                        keeps the same data folder (a player quitting and coming back)
#   same-shots A B       after every run: the screenshots A and B must be byte-identical
#   truncate-data F N    between two runs (place it after "restart"): cuts the data folder's
#                        file F to N bytes, as a crash of the device might
#   data-dir-suffix S    the next run (place it after "restart") is given the same data folder
#                        spelled with S added, e.g. "/" for a trailing slash
set -euo pipefail
game="${TINSELLE_SCENARIO_GAME:-$1}" script="$2" out="$3"
rm -rf "$out"
mkdir -p "$out/data" "$out/shots" "$out/parts"

# Split the script at each "restart" line and collect the comparisons.
awk -v dir="$out/parts" '
  BEGIN { part = 1; file = sprintf("%s/part%02d.txt", dir, part); printf "" > file }
  /^[ \t]*restart[ \t]*$/ { close(file); part++; file = sprintf("%s/part%02d.txt", dir, part); printf "" > file; next }
  /^[ \t]*same-shots[ \t]/ { print $2, $3 >> (dir "/compare.txt"); next }
  /^[ \t]*truncate-data[ \t]/ { print $2, $3 >> (file ".pre"); next }
  /^[ \t]*data-dir-suffix[ \t]/ { print $2 > (file ".dir"); next }
  { print >> file }
' "$script"

for part in "$out"/parts/part*.txt; do
  if [[ -f "$part.pre" ]]; then
    while read -r name size; do truncate -s "$size" "$out/data/$name"; done < "$part.pre"
  fi
  data="$out/data"
  if [[ -f "$part.dir" ]]; then data="$out/data$(cat "$part.dir")"; fi
  "$game" --headless --fixed-dt 0.0166667 --seed 1 --data-dir "$data" --shots "$out/shots" --script "$part"
done

if [[ -f "$out/parts/compare.txt" ]]; then
  while read -r a b; do
    if ! cmp -s "$out/shots/$a" "$out/shots/$b"; then
      echo "same-shots: $a and $b differ" >&2
      exit 1
    fi
    echo "same-shots: $a equals $b"
  done < "$out/parts/compare.txt"
fi
