#!/usr/bin/env bash
# Runs the CTest suite of a build with a temporary folder of its own, then fails when
# that folder still holds a file: every work file (an extracted KMZ entry, a save in
# progress) must be gone once the suite ends, whatever the tests did. Last, it names the test
# functions that skipped: CTest counts a test executable as passed when some of its functions
# skipped (the corpus tests do on a clone without ../shared/corpus).
#
#   scripts/run_ctest.sh BUILD_DIR [JOBS]
set -euo pipefail

build="${1:?usage: scripts/run_ctest.sh BUILD_DIR [JOBS]}"
jobs="${2:-$(nproc)}"
tmp="$(mktemp -d "${TMPDIR:-/tmp}/trailbeam-suite.XXXXXX")"

status=0
(cd "$build" && TMPDIR="$tmp" ctest --output-on-failure -j "$jobs") || status=$?

# Folders may stay (Qt makes a runtime folder there when XDG_RUNTIME_DIR is unset);
# files may not.
left="$(find "$tmp" -type f)"
if [ -n "$left" ]; then
    echo "Files left in the temporary folder after the suite:"
    printf '  %s\n' $left
    [ "$status" -ne 0 ] || status=1
else
    echo "Temporary folder clean after the suite."
fi
rm -rf "$tmp"

log="$build/Testing/Temporary/LastTest.log"
[ ! -f "$log" ] || awk -f "$(dirname "$0")/skipped_tests.awk" "$log"
exit "$status"
