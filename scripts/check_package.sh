#!/usr/bin/env bash
# Builds the Debian package in a build folder (reusing its build) and checks what it holds:
# the control fields, the libraries dpkg-shlibdeps found, the exact file list with owners and
# modes, the members' compression, stripped programs that run and report the project's
# version, and the shipped desktop entry and metainfo as the desktop's own tools read them.
# Then lintian, pedantic: any tag fails, but for the info and pedantic ones that the
# package's own overrides (packaging/lintian-overrides) name with their reason; an override
# of a warning or an error fails too.
#
#   scripts/check_package.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:?usage: scripts/check_package.sh BUILD_DIR}"

cmake --build "$build" --target package

version="$(sed -n 's/^project(Trailbeam VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
arch="$(dpkg --print-architecture)"
deb="$build/trailbeam_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "no package $deb" >&2; exit 1; }

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
    local value
    value="$(field "$1")"
    [ "$value" = "$2" ] || fail "$1 is '$value', not '$2'"
}
expect_field Package trailbeam
expect_field Version "$version"
expect_field Architecture "$arch"
expect_field Section utils
expect_field Priority optional
expect_field Homepage "https://trailbeam.github.io/"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is not 'name <address>'"
[ -n "$(field Description | head -n 1)" ] || fail "no short description"
[ "$(field Description | wc -l)" -gt 2 ] || fail "no long description"
# Every library the programs link, through dpkg-shlibdeps; the platform plugins and Qt's
# catalogues by hand.
depends="$(field Depends)"
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libxml2 zlib1g \
    qt6-qpa-plugins qt6-translations-l10n; do
    [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
        fail "Depends lacks $package: $depends"
done

# Mode, owner and path of every file, links and folders aside.
expected="$(
    cat <<'LIST'
-rwxr-xr-x root/root ./usr/bin/trailbeam
-rwxr-xr-x root/root ./usr/bin/trailbeam-convert
-rw-r--r-- root/root ./usr/share/applications/io.github.trailbeam.Trailbeam.desktop
-rw-r--r-- root/root ./usr/share/doc/trailbeam/README.md
-rw-r--r-- root/root ./usr/share/doc/trailbeam/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/trailbeam/copyright
-rw-r--r-- root/root ./usr/share/doc/trailbeam/docs/about.png
-rw-r--r-- root/root ./usr/share/doc/trailbeam/docs/plot.png
-rw-r--r-- root/root ./usr/share/doc/trailbeam/docs/screenshot-de.png
-rw-r--r-- root/root ./usr/share/doc/trailbeam/docs/screenshot-fr.png
-rw-r--r-- root/root ./usr/share/doc/trailbeam/docs/screenshot-preview.png
-rw-r--r-- root/root ./usr/share/doc/trailbeam/docs/screenshot.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/128x128/apps/io.github.trailbeam.Trailbeam.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/48x48/apps/io.github.trailbeam.Trailbeam.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/io.github.trailbeam.Trailbeam.svg
-rw-r--r-- root/root ./usr/share/lintian/overrides/trailbeam
-rw-r--r-- root/root ./usr/share/man/man1/trailbeam-convert.1.gz
-rw-r--r-- root/root ./usr/share/man/man1/trailbeam.1.gz
-rw-r--r-- root/root ./usr/share/metainfo/io.github.trailbeam.Trailbeam.metainfo.xml
-rw-r--r-- root/root ./usr/share/mime/packages/trailbeam.xml
-rw-r--r-- root/root ./usr/share/trailbeam/translations/trailbeam_de.qm
-rw-r--r-- root/root ./usr/share/trailbeam/translations/trailbeam_fr.qm
LIST
)"
actual="$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | LC_ALL=C sort)"
if [ "$actual" != "$(LC_ALL=C sort <<<"$expected")" ]; then
    fail "file list differs (- expected, + packaged):"
    diff <(LC_ALL=C sort <<<"$expected") <(echo "$actual") | sed -n 's/^[<>]/  &/p' |
        sed 's/^  </  -/; s/^  >/  +/'
fi
dpkg-deb -c "$deb" | awk '$6 != "./" { print $6 }' | grep -v '^\./usr/' &&
    fail "files outside /usr"

members="$(ar t "$deb" | tr '\n' ' ')"
[ "$members" = "debian-binary control.tar.xz data.tar.xz " ] || fail "members are $members"

tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
for program in trailbeam trailbeam-convert; do
    # (Read whole before grep: with pipefail, grep -q leaving early would fail the pipe.)
    sections="$(readelf -S "$tree/usr/bin/$program")"
    grep -q '\.debug_info' <<<"$sections" && fail "$program is not stripped"
    grep -q ' \.comment ' <<<"$sections" && fail "$program keeps its .comment section"
    # No display: --version must not need one.
    out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tree/usr/bin/$program" --version)" ||
        fail "$program --version failed"
    [ "$out" = "$program $version" ] || fail "$program --version says '$out'"
done
gzip -t "$tree"/usr/share/man/man1/*.gz "$tree/usr/share/doc/trailbeam/changelog.gz" ||
    fail "a compressed file is broken"
grep -qx "Exec=trailbeam %f" "$tree/usr/share/applications/io.github.trailbeam.Trailbeam.desktop" ||
    fail "desktop entry does not start trailbeam with a file"
desktop-file-validate "$tree/usr/share/applications/io.github.trailbeam.Trailbeam.desktop" ||
    fail "desktop entry not valid"
# AppStream's pedantic hints too. One is accepted: cid-contains-uppercase-letter. The id is
# also the desktop entry's file name, written as the desktop entry specification writes its
# reverse-DNS names (its own example is org.example.FooViewer), and it has been that name
# since the first release: the user's default program for KML, KMZ and GPX files
# (mimeapps.list), a pinned launcher and the software centres all know the program by it.
metainfo="$tree/usr/share/metainfo/io.github.trailbeam.Trailbeam.metainfo.xml"
hints="$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)" || fail "metainfo not valid"
unaccepted="$(grep -E '^[EWIP]: ' <<<"$hints" | grep -v ' cid-contains-uppercase-letter ' || true)"
[ -z "$unaccepted" ] || fail "metainfo: $unaccepted"
grep -q "<release version=\"$version\"" "$metainfo" ||
    fail "metainfo lacks the release $version"
for page in trailbeam trailbeam-convert; do
    text="$(zcat "$tree/usr/share/man/man1/$page.1.gz")"
    grep -q "Trailbeam $version" <<<"$text" || fail "manual page $page(1) lacks the version $version"
done

# Lintian: --show-overrides prints an overridden tag as "O:" with its reason ("N:"), every
# other tag with its severity (E, W, I, P). Exit status 2 means tags were found; anything
# else but 0 means lintian itself failed.
lintian_status=0
lintian_out="$(lintian --pedantic --display-info --show-overrides "$deb" 2>"$tree/lintian.err")" ||
    lintian_status=$?
[ "$lintian_status" -eq 0 ] || [ "$lintian_status" -eq 2 ] ||
    fail "lintian failed ($lintian_status): $(cat "$tree/lintian.err")"
tags="$(grep -E '^[EWIPX]: ' <<<"$lintian_out" || true)"
# Lintian reads a program's "misspelt" words off the whole file, machine code included: a
# word that only the code's bytes spell (a "wtH" that some build's instructions happen to
# make) is no text of the program and comes and goes with the compiler's choices. Such a tag
# passes when the word is nowhere in the program's texts (its read-only data); a word the
# texts hold still fails.
code_words=""
while read -r severity package tag word rest; do
    [ "$tag" = spelling-error-in-binary ] || continue
    file="${rest##*[}"
    file="${file%]}"
    [ -f "$tree/$file" ] || continue
    objcopy -O binary --only-section=.rodata "$tree/$file" "$tree/rodata"
    if ! LC_ALL=C grep -aq -- "$word" "$tree/rodata"; then
        code_words="$code_words $word"
        tags="$(grep -vF -- "$severity $package $tag $word $rest" <<<"$tags" || true)"
    fi
done <<<"$tags"
[ -z "$code_words" ] || echo "lintian: accepted as bytes of machine code, not texts:$code_words"
[ -z "$tags" ] || fail "lintian:"$'\n'"$tags"
for tag in $(sed -n 's/^O: [^ ]* \([^ ]*\).*/\1/p' <<<"$lintian_out" | sort -u); do
    severity="$(lintian-explain-tags "$tag" | sed -n 's/^N: *Visibility: *//p')"
    [ "$severity" = info ] || [ "$severity" = pedantic ] ||
        fail "lintian: $tag ($severity) is overridden; only info and pedantic tags may be"
done

if [ "$failures" -ne 0 ]; then
    echo "$deb: $failures check(s) failed"
    exit 1
fi
echo "$deb: control fields, $(wc -l <<<"$actual") files, programs and data checked; lintian clean" \
    "($(grep -c '^O: ' <<<"$lintian_out" || true) tags overridden)"
