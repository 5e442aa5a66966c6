#!/usr/bin/env bash
# Makes docs/about.png: shows the About box under a virtual X server (Debian `xvfb`) and saves
# a picture of it, through the test-only program tests/app/about_screenshot.
#
# Usage: scripts/about_screenshot.sh [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
program="$build/tests/app/about_screenshot"
[ -x "$program" ] || { echo "build first: $program is missing" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (Debian package xvfb)" >&2; exit 1; }

mkdir -p docs
xvfb-run -a -s "-screen 0 1024x768x24" "$program" "$PWD/docs/about.png"
echo "wrote docs/about.png"
