#!/bin/sh
# Runs the benchmarks against a build folder (default: build) and prints the numbers.
#   bench/run.sh [BUILD] [REFERENCE]
# REFERENCE: a trailbeam-convert built before a change; the track SDF and the --tree listing
# of every input must then come out byte for byte as it writes them.
# Loading: each input (KML, and a GPX track) is loaded into the tree by kml_load_bench and
# parsed by `xmllint --noout --huge` (the parse-only floor); the best of three runs of each
# is shown with the ratio, and the peak resident memory of the load.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
reference=${2:-}
out="$here/out"
runs=3

inputs="line_1m.kml line_1m.kmz placemarks_100k.kml track_1m.gpx gx_track_1m.kml"
for input in $inputs; do
    if [ ! -f "$out/$input" ]; then
        python3 "$here/make_inputs.py" "$out"
        break
    fi
done
cmake --build "$build" --target kml_load_bench trailbeam-convert >/dev/null
cmake --build "$build" --target app_open_bench app_list_bench sdf_bench preview_bench \
    app_preview_bench app_thin_bench route_bench formats_bench list_edit_bench >/dev/null 2>&1 || true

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

# Each figure is measured once, into $out/.m/KIND.INPUT, and read back where it is shown.
measured="$out/.m"
mkdir -p "$measured"
measure() {
    name=$1
    shift
    best_of "$@" >"$measured/$name"
}
for input in line_1m.kml placemarks_100k.kml track_1m.gpx gx_track_1m.kml; do
    measure "floor.$input" xmllint --noout --huge "$out/$input"
done
for input in $inputs; do
    measure "load.$input" "$build/bench/kml_load_bench" "$out/$input"
done
for input in line_1m.kml gx_track_1m.kml track_1m.gpx; do
    measure "convert.$input" "$build/src/cli/trailbeam-convert" --track \
        --start 2026-12-14T10:15:38 "$out/$input" -o "$out/convert.sdf"
    measure "tree.$input" "$build/src/cli/trailbeam-convert" --tree "$out/$input"
done
m() { cat "$measured/$1"; }

printf '%-22s %12s %12s %8s %14s\n' input "xmllint s" "load s" ratio "load peak MB"
# The GPX track's targets: 12x, and a peak under 300 MB.
for input in line_1m.kml placemarks_100k.kml track_1m.gpx; do
    echo "$input $(m "floor.$input") $(m "load.$input")" | awk '{printf "%-22s %12.2f %12.2f %7.1fx %14.0f\n", $1, $2, $4, ($2 > 0 ? $4 / $2 : 0), $5 / 1024}'
done
"$build/bench/kml_load_bench" "$out/line_1m.kml"

# Archives: the same million points deflated into a KMZ, next to the plain KML (target 1.3x).
echo "line_1m.kmz $(m load.line_1m.kmz) $(m load.line_1m.kml)" | awk '{printf "%-22s %12s %12.2f %7.2fx %14.0f   (ratio to the plain KML load)\n", $1, "", $2, ($4 > 0 ? $2 / $4 : 0), $3 / 1024}'

# Recorded tracks: the LineString's million points as a gx:Track with a time each. Loading
# into the tree (target 1.5x the LineString), and adding every point plus saving the track,
# taken as the track conversion's time less the load's (target 1.3x).
echo "gx_track_1m.kml $(m load.gx_track_1m.kml) $(m load.line_1m.kml)" | awk '{printf "%-22s %12s %12.2f %7.2fx %14.0f   (load, ratio to the LineString)\n", $1, "", $2, ($4 > 0 ? $2 / $4 : 0), $3 / 1024}'
echo "gx_track_1m.kml $(m convert.gx_track_1m.kml) $(m load.gx_track_1m.kml) $(m convert.line_1m.kml) $(m load.line_1m.kml)" | awk '{gx = $2 - $4; line = $6 - $8; printf "%-22s %12s %12.2f %7.2fx %14.0f   (add all + save, ratio to the LineString)\n", $1, "", gx, (line > 0 ? gx / line : 0), $3 / 1024}'

# End to end: the million points converted to a track SDF by trailbeam-convert, and listed
# by --tree, next to xmllint's parse of the same file. Goals: the conversion within 10x the
# parse and 150 MB, the listing within 12x.
printf '%-22s %12s %12s %8s %14s %s\n' "end to end" "xmllint s" "s" ratio "peak MB" goal
for input in line_1m.kml gx_track_1m.kml track_1m.gpx; do
    echo "convert_track:$input $(m "floor.$input") $(m "convert.$input")" | awk '{printf "%-22s %12.2f %12.2f %7.1fx %14.0f   10x, 150 MB\n", $1, $2, $4, ($2 > 0 ? $4 / $2 : 0), $5 / 1024}'
    echo "tree:$input $(m "floor.$input") $(m "tree.$input")" | awk '{printf "%-22s %12.2f %12.2f %7.1fx %14.0f   12x\n", $1, $2, $4, ($2 > 0 ? $4 / $2 : 0), $5 / 1024}'
done
rm -rf "$measured"
rm -f "$out/convert.sdf"

if [ -x "$build/bench/sdf_bench" ]; then
    "$build/bench/sdf_bench"
fi

# Thinning, terrain elevations and watch names on a million waypoints, against the summary.
if [ -x "$build/bench/route_bench" ]; then
    "$build/bench/route_bench"
fi

# The file formats on a million points: opening an SDF file against writing it, and saving
# as GPX and KML against saving as SDF.
if [ -x "$build/bench/formats_bench" ]; then
    "$build/bench/formats_bench"
fi

# The list's edits with their undo and redo on a million waypoints (targets 300 ms and a
# peak of 1.5x the list), and the recovery file against WriteSdf (the GUI thread's part at
# most 50 ms).
if [ -x "$build/bench/list_edit_bench" ]; then
    "$build/bench/list_edit_bench"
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
# The thinning dialog on a million waypoints: its ranking, and each keystroke's answer with
# the preview's line (goal 100 ms).
if [ -x "$build/bench/app_thin_bench" ]; then
    QT_QPA_PLATFORM=offscreen "$build/bench/app_thin_bench"
fi

# Every output byte as the reference build writes it.
if [ -n "$reference" ]; then
    status=0
    for input in line_1m.kml placemarks_100k.kml track_1m.gpx gx_track_1m.kml; do
        mkdir -p "$out/new" "$out/ref"
        for side in new ref; do
            if [ $side = new ]; then bin="$build/src/cli/trailbeam-convert"; else bin=$reference; fi
            "$bin" --track --start 2026-12-14T10:15:38 "$out/$input" -o "$out/$side/$input.sdf"
            "$bin" --tree "$out/$input" >"$out/$side/$input.tree"
        done
        for kind in sdf tree; do
            if cmp -s "$out/new/$input.$kind" "$out/ref/$input.$kind"; then
                echo "same bytes as the reference: $input ($kind)"
            else
                echo "DIFFERENT from the reference: $input ($kind)"
                status=1
            fi
        done
    done
    rm -rf "$out/new" "$out/ref"
    exit $status
fi
