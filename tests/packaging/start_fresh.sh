#!/usr/bin/env bash
# start_fresh.sh <root>: starts <root>/usr/bin/Zlatkor offscreen on a new program folder in a
# scratch home, and checks that it came up and seeded the folder from <root>/usr/share/zlatkor.
set -euo pipefail
root=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset ZLATKOR_TEMPLATE ZLATKOR_HOME
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_DATA_HOME=$scratch/home/.local/share
export QT_QPA_PLATFORM=offscreen ZLATKOR_MEASURE_STARTUP=1
mkdir -p "$HOME"
out=$(timeout 60 "$root/usr/bin/Zlatkor" 2>"$scratch/stderr") || {
  echo "the installed program failed to start:"; cat "$scratch/stderr"; exit 1; }
grep -q '^startup-ms ' <<<"$out" || { echo "no main window: $out"; cat "$scratch/stderr"; exit 1; }
folder=$XDG_DATA_HOME/Zlatkor
[ -f "$folder/Zlatkor.ini" ] || { echo "program folder not seeded: $folder"; exit 1; }
[ ! -e "$folder/template-manifest.txt" ] || { echo "the template's manifest was copied"; exit 1; }
listed=$(grep -c . "$root/usr/share/zlatkor/template-manifest.txt")
seeded=$(find "$folder" -type f | wc -l)
[ "$seeded" -ge "$listed" ] || { echo "seeded $seeded files of $listed"; exit 1; }
echo "started: $out; seeded $seeded files"
