#!/bin/sh
# Runs the benchmarks against a build folder (default: build) and prints the numbers.
#   bench/run.sh [BUILD]
# Loading: each input (KML, and a GPX track) is loaded into the tree by kml_load_bench and
# parsed by `xmllint --noout --huge` (the parse-only floor); the best of three runs of each
# is shown with the ratio, and the peak resident memory of the load.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
out="$here/out"
runs=3

if [ ! -f "$out/line_1m.kml" ] || [ ! -f "$out/line_1m.kmz" ] || [ ! -f "$out/placemarks_100k.kml" ] ||
    [ ! -f "$out/track_1m.gpx" ]; then
    python3 "$here/make_inputs.py" "$out"
fi
cmake --build "$build" --target kml_load_bench trailbeam-convert >/dev/null
cmake --build "$build" --target app_open_bench app_list_bench sdf_bench preview_bench \
    app_preview_bench >/dev/null 2>&1 || true

# best_of CMD...: prints "seconds peak_kb" of the fastest of $runs runs.
best_of() {
    best=""
    i=0
    while [ $i -lt $runs ]; do
        /usr/bin/time -f "%e %M" -o "$out/.time" "$@" >/dev/null
        line=$(cat "$out/.time")
        if [ -z "$best" ] || [ "$(echo "$line $best" | awk '{print ($1 < $3)}')" = 1 ]; then
            best=$line
        fi
        i=$((i + 1))
    done
    rm -f "$out/.time"
    echo "$best"
}

printf '%-22s %12s %12s %8s %14s\n' input "xmllint s" "load s" ratio "load peak MB"
# The GPX track's targets: 12x, and a peak under 300 MB.
for file in "$out/line_1m.kml" "$out/placemarks_100k.kml" "$out/track_1m.gpx"; do
    name=$(basename "$file")
    floor=$(best_of xmllint --noout --huge "$file")
    load=$(best_of "$build/bench/kml_load_bench" "$file")
    echo "$name $floor $load" | awk '{printf "%-22s %12.2f %12.2f %7.1fx %14.0f\n", $1, $2, $4, ($2 > 0 ? $4 / $2 : 0), $5 / 1024}'
done
"$build/bench/kml_load_bench" "$out/line_1m.kml"

# Archives: the same million points deflated into a KMZ, next to the plain KML (target 1.3x).
plain=$(best_of "$build/bench/kml_load_bench" "$out/line_1m.kml")
kmz=$(best_of "$build/bench/kml_load_bench" "$out/line_1m.kmz")
echo "line_1m.kmz $kmz $plain" | awk '{printf "%-22s %12s %12.2f %7.2fx %14.0f   (ratio to the plain KML load)\n", $1, "", $2, ($4 > 0 ? $2 / $4 : 0), $3 / 1024}'

# End to end: the million points converted to a track SDF by trailbeam-convert, next to
# xmllint (targets 20x and 450 MB for the KML, 15x for the GPX track).
for input in line_1m.kml track_1m.gpx; do
    floor=$(best_of xmllint --noout --huge "$out/$input")
    conv=$(best_of "$build/src/cli/trailbeam-convert" --track --start 2026-12-14T10:15:38 \
        "$out/$input" -o "$out/convert.sdf")
    echo "convert_track:$input $floor $conv" | awk '{printf "%-22s %12.2f %12.2f %7.1fx %14.0f\n", $1, $2, $4, ($2 > 0 ? $4 / $2 : 0), $5 / 1024}'
done
rm -f "$out/convert.sdf"

if [ -x "$build/bench/sdf_bench" ]; then
    "$build/bench/sdf_bench"
fi

# The preview of the output list: the first showing, a change, the drawing, and the redraw
# after a change against its targets.
if [ -x "$build/bench/preview_bench" ]; then
    "$build/bench/preview_bench"
fi

# The window, offscreen: opening and expanding the million-point file, and the waypoint list
# with its million points (add all, save as track, delete all), each as ratios to the
# command-line figures of the same file.
if [ -x "$build/bench/app_open_bench" ]; then
    QT_QPA_PLATFORM=offscreen "$build/bench/app_open_bench" "$out/line_1m.kml"
fi
if [ -x "$build/bench/app_list_bench" ]; then
    QT_QPA_PLATFORM=offscreen "$build/bench/app_list_bench" "$out/line_1m.kml"
fi
if [ -x "$build/bench/app_preview_bench" ]; then
    QT_QPA_PLATFORM=offscreen "$build/bench/app_preview_bench" "$out/line_1m.kml"
fi
