#!/usr/bin/env bash
# Makes docs/screenshot.png: starts Trailbeam under a virtual X server (Debian `xvfb`) with a
# small sample file to open, and saves a picture of the window. The environment variable
# TRAILBEAM_SCREENSHOT=<png>, read by the program's main() for this script only, saves the
# picture once the file is open and ends the program. The program's recovery files go to the
# script's own folder (XDG_STATE_HOME): the user's are neither offered nor added to.
#
# With --preview it makes docs/screenshot-preview.png instead: a walk of some thirty points,
# every point added to the list (TRAILBEAM_SCREENSHOT_PREVIEW), the third one selected and
# the preview panel shown beside the list.
#
# With --lang LL (de, fr) it makes docs/screenshot-LL.png: the same scene as --preview, with
# the window in that language (LANG=ll_LL.UTF-8, as a user's desktop sets it).
#
# Usage: scripts/screenshot.sh [--preview | --lang LL] [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
preview=""
lang=""
case "${1:-}" in
--preview)
    preview=1
    shift
    ;;
--lang)
    preview=1
    lang="${2:?--lang needs a language (de, fr)}"
    shift 2
    ;;
esac
build="${1:-build}"
program="$build/src/app/trailbeam"
[ -x "$program" ] || { echo "build first: $program is missing" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (Debian package xvfb)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat >"$work/Alpine tour.kml" <<'KML'
<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2">
<Document>
  <name>Alpine tour</name>
  <Folder>
    <name>Huts</name>
    <Placemark><name>Glacier hut</name>
      <description>Open June to September.</description>
      <Point><coordinates>7.7391,45.9763,2883</coordinates></Point></Placemark>
    <Placemark><name>Summit</name>
      <TimeStamp><when>2024-07-14T09:30:00+02:00</when></TimeStamp>
      <Point><coordinates>7.6586,45.9763,4478</coordinates></Point></Placemark>
  </Folder>
  <Placemark><name>Day one</name>
    <MultiGeometry>
      <LineString><coordinates>7.7491,46.0207,1608 7.7402,46.0051,1870 7.7290,45.9912,2582</coordinates></LineString>
      <LineString><coordinates>7.7290,45.9912,2582 7.7391,45.9763,2883</coordinates></LineString>
    </MultiGeometry>
  </Placemark>
  <Placemark><name>Lake</name>
    <Polygon><outerBoundaryIs><LinearRing><coordinates>7.70,45.99 7.71,45.99 7.71,46.00 7.70,45.99</coordinates></LinearRing></outerBoundaryIs></Polygon>
  </Placemark>
  <GroundOverlay><name>Map sheet</name></GroundOverlay>
</Document>
</kml>
KML

mkdir -p docs
if [ -n "$preview" ]; then
    # A walk up from the valley to a hut and over a pass, down to a lake: a smooth bend with
    # a climb, a short descent, a second climb and the way down.
    coords=$(awk 'BEGIN {
        for (i = 0; i <= 32; i++) {
            t = i / 32
            lon = 7.7491 - 0.09 * t + 0.012 * sin(t * 9.4)
            lat = 46.0207 - 0.035 * t + 0.018 * sin(t * 3.1)
            ele = 1608 + 1500 * sin(t * 3.1416) - 260 * sin(t * 12.6) * (t > 0.3 && t < 0.7)
            printf "%.5f,%.5f,%.0f ", lon, lat, ele
        }
    }')
    cat >"$work/Pass walk.kml" <<KML
<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2">
<Document>
  <name>Pass walk</name>
  <Placemark><name>Pass walk</name>
    <LineString><coordinates>$coords</coordinates></LineString>
  </Placemark>
</Document>
</kml>
KML
    picture="docs/screenshot-preview.png"
    locale="C.UTF-8"
    if [ -n "$lang" ]; then
        picture="docs/screenshot-$lang.png"
        locale="${lang}_$(tr a-z A-Z <<<"$lang").UTF-8"
    fi
    LANG="$locale" LC_ALL="" LANGUAGE="" XDG_STATE_HOME="$work/state" \
        TRAILBEAM_SCREENSHOT="$PWD/$picture" TRAILBEAM_SCREENSHOT_PREVIEW=1 \
        xvfb-run -a -s "-screen 0 1280x800x24" "$program" "$work/Pass walk.kml"
    echo "wrote $picture"
    exit 0
fi
LANG=C.UTF-8 LC_ALL="" LANGUAGE="" XDG_STATE_HOME="$work/state" \
    TRAILBEAM_SCREENSHOT="$PWD/docs/screenshot.png" \
    xvfb-run -a -s "-screen 0 1024x768x24" "$program" "$work/Alpine tour.kml"
echo "wrote docs/screenshot.png"
