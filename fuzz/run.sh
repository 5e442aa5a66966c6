#!/usr/bin/env bash
# Runs each fuzz target for a set time, one after another, and prints executions and
# findings per target.
#
#   fuzz/run.sh BUILD_DIR [SECONDS] [TARGET...]
#
# BUILD_DIR is a build configured with -DTRAILBEAM_FUZZ=ON (see `make fuzz`). Each target
# keeps its growing corpus in BUILD_DIR/fuzz-corpus/TARGET, seeded from fuzz/seeds,
# tests/data and ../shared/corpus when present; what it finds (crash-*, leak-*, timeout-*,
# oom-*) lands in BUILD_DIR/fuzz-findings/TARGET, and its log in BUILD_DIR/fuzz-logs.
# Exits 1 when any target found something.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="$(cd "${1:?usage: fuzz/run.sh BUILD_DIR [SECONDS] [TARGET...]}" && pwd)"
seconds="${2:-180}"
shift $(( $# >= 2 ? 2 : 1 ))
all=(fuzz_archive fuzz_kml fuzz_gpx fuzz_html fuzz_iso8601 fuzz_coords fuzz_sdf fuzz_watch_names
     fuzz_thinning fuzz_terrain fuzz_sdfread fuzz_recovery)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")

shared="$root/../shared/corpus"
hostile="$root/tests/data/hostile"
regressions="$root/tests/data/fuzz"

# Seed folders for a target: its own seeds, then files of the project and the shared corpus
# with the extensions it reads.
seed_dirs() {
    local target="$1" name="${1#fuzz_}" tmp
    tmp="$build/fuzz-seeds/$name"
    rm -rf "$tmp"
    mkdir -p "$tmp"
    [ -d "$here/seeds/$name" ] && cp "$here/seeds/$name"/* "$tmp"/ 2>/dev/null || true
    local exts=()
    case "$name" in
        archive) exts=(kmz zip) ;;
        kml) exts=(kml) ;;
        gpx) exts=(gpx) ;;
        sdfread) exts=(sdf) ;;
    esac
    local ext dir
    for ext in "${exts[@]}"; do
        for dir in "$root/tests/data" "$hostile" "$regressions" "$shared"; do
            [ -d "$dir" ] || continue
            find "$dir" -maxdepth 1 -type f -iname "*.$ext" -exec cp {} "$tmp"/ \;
        done
    done
    # Earlier findings of this target, fixed since, stay in its seeds.
    if [ -d "$regressions/$name" ]; then
        cp "$regressions/$name"/* "$tmp"/ 2>/dev/null || true
    fi
    echo "$tmp"
}

options_for() {
    case "${1#fuzz_}" in
        archive) echo "-max_len=65536 -dict=$here/archive.dict" ;;
        kml) echo "-max_len=65536 -dict=$here/kml.dict" ;;
        gpx) echo "-max_len=65536 -dict=$here/gpx.dict" ;;
        html) echo "-max_len=4096 -dict=$here/html.dict" ;;
        iso8601) echo "-max_len=256 -dict=$here/iso8601.dict" ;;
        coords) echo "-max_len=4096 -dict=$here/coords.dict" ;;
        sdf) echo "-max_len=16384" ;;
        watch_names) echo "-max_len=4096 -dict=$here/watch_names.dict" ;;
        thinning) echo "-max_len=16384" ;;
        terrain) echo "-max_len=65536" ;;
        sdfread) echo "-max_len=65536 -dict=$here/sdfread.dict" ;;
    esac
}

mkdir -p "$build/fuzz-logs"
summary=()
found_any=0
for target in "${targets[@]}"; do
    exe="$build/fuzz/$target"
    if [ ! -x "$exe" ]; then
        summary+=("$(printf '%-14s %s' "$target" "not built, skipped")")
        continue
    fi
    corpus="$build/fuzz-corpus/${target#fuzz_}"
    findings="$build/fuzz-findings/${target#fuzz_}"
    work="$build/fuzz-logs/${target#fuzz_}"
    mkdir -p "$corpus" "$findings" "$work"
    seeds="$(seed_dirs "$target")"
    before="$(find "$findings" -type f | sort)"
    echo "== $target: ${seconds}s"
    # Every input writes files: they go to a folder in memory when there is one.
    scratch="$(mktemp -d /dev/shm/trailbeam-fuzz.XXXXXX 2>/dev/null || mktemp -d)"
    # shellcheck disable=SC2046
    (cd "$work" && rm -f fuzz-0.log &&
        TMPDIR="$scratch" "$exe" "$corpus" "$seeds" $(options_for "$target") -jobs=1 -workers=1 \
            -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
            -artifact_prefix="$findings/" >/dev/null 2>&1 || true)
    rm -rf "$scratch"
    log="$work/fuzz-0.log"
    # (Each lookup may find nothing: a run that a finding ended early has no final lines.)
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" 2>/dev/null | grep -o '[0-9]*$' | tail -1 || true)
    time_s=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" 2>/dev/null | grep -o '[0-9]* second' | grep -o '[0-9]*' | tail -1 || true)
    if [ -z "$execs" ]; then
        # A crash ends the run before the final statistics: take the last status line.
        execs=$(grep -o '^#[0-9]*' "$log" 2>/dev/null | tail -1 | tr -d '#' || true)
    fi
    fresh="$(comm -13 <(echo "$before") <(find "$findings" -type f | sort) | sed '/^$/d')"
    new=$(printf '%s' "$fresh" | grep -c . || true)
    [ "$new" -eq 0 ] || found_any=1
    cov=$(grep -o 'cov: [0-9]*' "$log" 2>/dev/null | tail -1 | grep -o '[0-9]*' || true)
    units=$(find "$corpus" -type f | wc -l)
    summary+=("$(printf '%-14s executions %-10s time %-6s coverage %-6s corpus %-6s new findings %s' \
        "$target" "${execs:-?}" "${time_s:-?}s" "${cov:-?}" "$units" "$new")")
    if [ "$new" -ne 0 ]; then
        grep -E 'ERROR|property failed|SUMMARY' "$log" | head -5 || true
        printf '   %s\n' $fresh
    fi
done

echo
echo "Fuzz results (${seconds}s per target; log and findings under $build):"
printf '  %s\n' "${summary[@]}"
exit "$found_any"
