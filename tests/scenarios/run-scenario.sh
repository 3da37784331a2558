#!/usr/bin/env bash
# Runs one scenario script against the game, headless and repeatable, in a fresh data folder.
# usage: run-scenario.sh TINSELLE SCRIPT OUTPUT_DIR
set -euo pipefail
game="$1" script="$2" out="$3"
rm -rf "$out"
mkdir -p "$out/data" "$out/shots"
exec "$game" --headless --fixed-dt 0.0166667 --seed 1 --data-dir "$out/data" --shots "$out/shots" --script "$script"
