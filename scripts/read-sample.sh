#!/usr/bin/env bash
# The main job: the symbol reader wvorn locates and reads the symbol of a bundled
# sample image with nobody at the screen (`wvorn IMAGE /cp=661,603 /dc+`), in a
# scratch folder of its own, compares it with the sample's reference symbol file
# and appends its line to the reading report. Prints that line and the symbol
# read, saves a picture of the final screen, and ends with a non-zero status when
# the reading failed or differed from the reference.
#
#   scripts/read-sample.sh [samples/IMAGE.img] [screen.png]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
sample=$(realpath "${1:-samples/a1n06c23.img}")
screenshot=$(realpath -m "${2:-build/read-sample.png}")
name=$(basename "$sample")
stem=${name%.*}
reference="$(dirname "$sample")/$stem.smb"

scripts/install-packages.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF >/dev/null
cmake --build "$build" --target wvorn
wvorn="$root/$build/reader/wvorn"

# A scratch folder is the program's Windows directory and current folder: its INI
# file, the line list, the report and the hand-over of the corners stay there.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$sample" "$scratch/"
[ -f "$reference" ] && cp "$reference" "$scratch/"
# The INI file is single-byte (Windows-1252): "\xe7" is "ç".
printf '[options]\r\ntra\xe7age=0\r\nruban=0\r\nsauvegarde automatique=0\r\n[localisations]\r\nrapports=report.txt\r\nsymboles=.\r\n' \
  >"$scratch/wvorn.ini"

run() {
  (cd "$scratch" && WINDIR="$scratch" SUITE_HEADLESS=1 "$@")
}
# The job itself; the boxes nobody answered are on its standard error.
status=0
run timeout 300 "$wvorn" "$name" /cp=661,603 /dc+ || status=$?
if [ "$status" -ne 0 ]; then
  echo "wvorn ended with status $status" >&2
  exit "$status"
fi
# The same reading once more, left on the screen for its picture.
run env SUITE_EXIT_WHEN_IDLE=1 SUITE_SCREENSHOT="$screenshot" timeout 300 "$wvorn" "$name" /cp=661 /dc+ >/dev/null

report="$scratch/report.txt"
if [ ! -s "$report" ]; then
  echo "no report was written" >&2
  exit 1
fi
line=$(tail -n 1 "$report" | tr -d '\r' | iconv -f CP1252 -t UTF-8)
echo "$line"
echo "screen: $screenshot"
case "$line" in
  *XXXXXXXXXXXXXX*)
    echo "the symbol was not read" >&2
    exit 1
    ;;
  *"Symboles identiques"*)
    # Identical: the symbol read is the reference's matrix, dark modules as '#'.
    echo "symbol read:"
    awk '{ sub(/\r$/, "") } /^MAT$/ { on = 1; getline; next } on && $0 == "" { exit }
         on { gsub(/X/, "#"); gsub(/ /, "."); print }' "$reference"
    ;;
  *)
    echo "the symbol read differs from its reference" >&2
    exit 1
    ;;
esac
