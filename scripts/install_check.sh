#!/bin/sh
# Installs the game into a throw-away prefix as a player would, starts the
# installed copy once, validates its desktop entry and metainfo, and builds
# and inspects the Debian package, through lintian too. Exits non-zero on
# any failure, lintian's errors included.
#   scripts/install_check.sh [BUILD_DIR]   (build/ unless told)
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$(mkdir -p "${1:-$top/build}" && cd "${1:-$top/build}" && pwd)
id=io.github.bramblecap.bramblecap
# The validators, man, dpkg-shlibdeps and lintian: asked for here rather than by
# every build, since neither playing nor testing needs them. Without them (not
# root, nothing installed) the check says so and does what it can.
"$top/scripts/setup.sh" desktop-file-utils appstream man-db dpkg-dev lintian || "$top/scripts/setup.sh"

cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$dir" --target bramblecap bramblecap_icons bramblecap_docs

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
passed=0
failed=0
pass() { passed=$((passed + 1)); echo "ok: $1"; }
fail() { failed=$((failed + 1)); echo "FAILED: $1"; }
check() {  # check WHAT COMMAND...
    what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}
# The width and height a PNG says it has, as "W H".
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}
# The languages besides English, one catalogue each.
languages=$(ls "$top"/translations/bramblecap_*.ts | sed 's|.*/bramblecap_\(.*\)\.ts$|\1|')
# The icon theme's sizes, as cmake/Install.cmake draws them.
icon_sizes="16 22 24 32 48 64 128 256"
# Every file a player's system needs, relative to the prefix.
expected="games/bramblecap
share/applications/$id.desktop
share/metainfo/$id.metainfo.xml
share/bramblecap/bramblecap.rcc
share/icons/hicolor/scalable/apps/$id.svg
share/doc/bramblecap/copyright
share/doc/bramblecap/changelog.gz
share/doc/bramblecap/README.md.gz
share/man/man6/bramblecap.6.gz"
manuals=share/man/man6/bramblecap.6.gz
for code in $languages; do
    manuals="$manuals share/man/$code/man6/bramblecap.6.gz"
    expected="$expected
share/man/$code/man6/bramblecap.6.gz"
done
for n in $icon_sizes; do
    expected="$expected
share/icons/hicolor/${n}x${n}/apps/$id.png"
done

prefix="$tmp/prefix"
check "cmake --install into a fresh prefix" cmake --install "$dir" --prefix "$prefix"
for f in $expected; do
    check "installed $f" test -f "$prefix/$f"
done
check "installed game is executable" test -x "$prefix/games/bramblecap"
# The build-tree game may keep its own search path; the installed one finds
# Qt where the system keeps it.
check "installed game has no RUNPATH or RPATH" sh -c '! readelf -d "$1" | grep -Eq "\((RUNPATH|RPATH)\)"' - "$prefix/games/bramblecap"
# The menu runs Exec by name, from the PATH, which on Debian holds the games
# folders.
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$prefix/share/applications/$id.desktop")
check "menu entry's Exec ($exec_name) is the installed game, found on the games PATH" \
    test "$(PATH="$prefix/games"; command -v "$exec_name")" = "$prefix/games/bramblecap"
# One statement of the terms: the software centre's licence is the one the
# copyright file gives for every file (the first stanza, Files: *; the
# music's stanza adds the sound font's licence for its samples).
project_license=$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' "$top/packaging/$id.metainfo.xml")
check "metainfo's licence ($project_license) is the copyright file's" \
    test "$(sed -n '/^Files: \*$/,/^$/s/^License: //p' "$prefix/share/doc/bramblecap/copyright")" = "$project_license"
for gz in share/doc/bramblecap/changelog.gz share/doc/bramblecap/README.md.gz $manuals; do
    check "$gz is whole gzip" gzip -t "$prefix/$gz"
done
# Each manual page as man shows it at a terminal's width, with groff's
# warnings asked for: there are none.
if command -v man >/dev/null; then
    for page in $manuals; do
        check "man shows $page without a warning" \
            sh -c 'test -z "$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$1" 2>&1 >/dev/null)"' - "$prefix/$page"
    done
else
    echo "skipped: the manual pages as man shows them (man-db is not installed)"
fi
# The menu entry and the software centre name and describe the game in each
# of its languages, and the software centre lists exactly those.
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
for code in $languages; do
    for key in Name GenericName Comment Keywords; do
        check "menu entry has $key[$code]" grep -q "^$key\[$code\]=" "$desktop"
    done
    for tag in name summary; do
        check "metainfo has its $tag in $code" grep -q "<$tag xml:lang=\"$code\">" "$metainfo"
    done
done
check "metainfo's languages are the game's: en $(echo $languages)" \
    test "$(sed -n 's|.*<lang>\(.*\)</lang>.*|\1|p' "$metainfo" | sort | tr '\n' ' ')" = \
        "$(printf '%s\n' en $languages | sort | tr '\n' ' ')"
for n in $icon_sizes; do
    png="$prefix/share/icons/hicolor/${n}x${n}/apps/$id.png"
    [ -f "$png" ] && check "icon ${n}x${n} is $n pixels square" test "$(png_size "$png")" = "$n $n"
done
# Built as Debian builds its own: position-independent, relocations made
# read-only and bound at start, the stack guarded, string and memory calls
# fortified where the compiler could not prove them safe.
game="$prefix/games/bramblecap"
check "installed game is position-independent" sh -c 'readelf -hW "$1" | grep -Eq "Type: +DYN"' - "$game"
check "installed game has read-only relocations" sh -c 'readelf -lW "$1" | grep -q GNU_RELRO' - "$game"
check "installed game binds every symbol at start" sh -c 'readelf -dW "$1" | grep -Eq "\((FLAGS|FLAGS_1)\).*(BIND_NOW| NOW)"' - "$game"
check "installed game guards its stack" sh -c 'readelf --dyn-syms -W "$1" | grep -q __stack_chk_fail' - "$game"
check "installed game calls fortified functions" sh -c 'readelf --dyn-syms -W "$1" | grep -Eq "__[a-z_]+_chk(@| )"' - "$game"
# The marker that keeps a built game's saves beside it must stay behind.
check "built game carries its marker" test -f "$dir/src/keep-saves-here"
check "install carries no marker" test -z "$(find "$prefix" -name keep-saves-here)"

# Still running after three seconds, at its splash: it started. On its
# installed data alone: the build's copy is out of the way meanwhile.
built_data="$dir/src/bramblecap.rcc"
mv "$built_data" "$built_data.away"
trap 'mv "$built_data.away" "$built_data"; rm -rf "$tmp"' EXIT
set +e
QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$tmp/data" timeout -s TERM 3 "$prefix/games/bramblecap"
rc=$?
set -e
mv "$built_data.away" "$built_data"
trap 'rm -rf "$tmp"' EXIT
check "installed game starts headless (timeout's 124, got $rc)" test "$rc" -eq 124

if command -v desktop-file-validate >/dev/null; then
    check "desktop-file-validate" desktop-file-validate "$prefix/share/applications/$id.desktop"
else
    echo "skipped: desktop-file-validate (desktop-file-utils is not installed)"
fi
if command -v appstreamcli >/dev/null; then
    check "appstreamcli validate --pedantic" appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml"
else
    echo "skipped: appstreamcli validate (appstream is not installed)"
fi

if command -v dpkg-shlibdeps >/dev/null; then
    check "cpack -G DEB" cpack --config "$dir/CPackConfig.cmake" -G DEB -B "$tmp/deb"
    deb=$(ls "$tmp"/deb/bramblecap_*.deb 2>/dev/null | head -n 1)
    if [ -n "$deb" ]; then
        depends=$(dpkg-deb -f "$deb" Depends)
        echo "Depends: $depends"
        for p in libqt6widgets6 libqt6gui6 libqt6svg6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 qt6-qpa-plugins fonts-liberation fonts-dejavu-core fonts-beteckna; do
            check "package depends on $p" sh -c 'echo "$1" | grep -Eq "(^|, )$2( |,|$)"' - "$depends" "$p"
        done
        dpkg-deb -c "$deb" | awk '{ print $NF }' >"$tmp/deb-files"
        for f in $expected; do
            check "package holds /usr/$f" grep -qx "\./usr/$f" "$tmp/deb-files"
        done
        check "package holds no marker" sh -c '! grep -q keep-saves-here "$1"' - "$tmp/deb-files"
        check "changelog's version is the package's" \
            test "$(dpkg-parsechangelog -l "$top/packaging/changelog" -S Version)" = "$(dpkg-deb -f "$deb" Version)"
        if command -v lintian >/dev/null; then
            # Warnings are shown, errors fail.
            check "lintian finds no error" lintian --fail-on error "$deb"
        else
            echo "skipped: lintian (lintian is not installed)"
        fi
    else
        fail "cpack left a .deb"
    fi
else
    echo "skipped: the Debian package (dpkg-dev is not installed)"
fi

echo "install_check: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
