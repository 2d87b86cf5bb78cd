#!/usr/bin/env bash
# The Debian packages of scripts/package as a fresh machine gets them: each
# holds what its part needs (the runtime no headers and no Qt, the Qt plugin
# alone in its own), their dependencies are the computed ones, and the
# unpacked files work: the README's minimal host built with the packaged
# pkg-config file runs on the packaged samples, and so does tablehost.
#   package_test.sh PACKAGE_FOLDER SOURCE
set -euo pipefail
packages=$1 source=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tablelib-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
package() { ls "$packages/$1"_*.deb; }
files() { dpkg-deb -c "$(package "$1")" | awk '{print $6}' | sed 's|^\./|/|' | grep -v '/$' | sort; }
has() { grep -qx -- "$2" <<<"$(files "$1")" || fail "$1 has no $2"; }
lacks() { ! grep -q -- "$2" <<<"$(files "$1")" || fail "$1 holds $2: $(grep -- "$2" <<<"$(files "$1")" | head -3)"; }
depends() { dpkg-deb -f "$(package "$1")" Depends; }

version=$(dpkg-deb -f "$(package tablelib)" Version)
libdir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for lib in hbeamtab pipetab rebartab strandtab multistrandtab pcbartab concallowtab steelallowtab uikit numfmt; do
  has tablelib "$libdir/lib$lib.so.${version%%.*}"
done
has tablelib /usr/bin/tablehost
has tablelib /usr/share/tablelib/samples/Hkou0.ktb
has tablelib /usr/share/tablelib/samples/README.md
lacks tablelib '\.so$'
lacks tablelib /usr/include/
has tablelib-dev /usr/include/tablelib/hbeamtab.h
has tablelib-dev "$libdir/libhbeamtab.so"
has tablelib-dev "$libdir/pkgconfig/steelallowtab.pc"
has tablelib-dev "$libdir/cmake/TableLib/TableLibConfig.cmake"
[ "$(files tablelib-qt)" = "$libdir/tablelib/libuikit-qt.so" ] || fail "tablelib-qt holds $(files tablelib-qt)"

# Dependencies: computed from the binaries; ours among each other by version.
grep -q 'libc6' <<<"$(depends tablelib)" || fail "tablelib depends on $(depends tablelib)"
! grep -qi 'qt' <<<"$(depends tablelib)" || fail "tablelib pulls in Qt: $(depends tablelib)"
[ "$(depends tablelib-dev)" = "tablelib (= $version)" ] || fail "tablelib-dev depends on $(depends tablelib-dev)"
grep -q "^tablelib (= $version), .*libqt6widgets6" <<<"$(depends tablelib-qt)" ||
  fail "tablelib-qt depends on $(depends tablelib-qt)"

# The unpacked tree: no RUNPATH (the loader's own folder), so the linker and
# the loader are pointed at it as they would find it in /usr.
root=$work/root
for deb in "$packages"/*.deb; do dpkg -x "$deb" "$root"; done
export PKG_CONFIG_PATH=$root$libdir/pkgconfig PKG_CONFIG_SYSROOT_DIR=$root
# shellcheck disable=SC2046  # pkg-config's flags are words
cc -std=c11 -Wall -Wextra -Werror "$here/host.c" -o "$work/host" $(pkg-config --cflags --libs hbeamtab) \
  -Wl,-rpath-link,"$root$libdir" 2>"$work/cc.log" || fail "the host does not build: $(head -5 "$work/cc.log")"
entries=$(grep -cv '^[[:space:]]*\(#\|$\)' "$source/samples/hbeam/jis_g3192.txt")
answers=$(LD_LIBRARY_PATH=$root$libdir "$work/host" "$root/usr/share/tablelib/samples/")
[ "$answers" = "$(printf 'entries %s\narea 2667' "$entries")" ] || fail "the packaged host answers [$answers]"
counted=$(LD_LIBRARY_PATH=$root$libdir "$root/usr/bin/tablehost" pipetab "$root/usr/share/tablelib/samples/" count)
[ "$counted" -gt 0 ] || fail "the packaged tablehost counts [$counted] pipe sizes"
for file in "$root$libdir"/*.so.*.* "$root$libdir/tablelib/libuikit-qt.so" "$root/usr/bin/tablehost"; do
  ! readelf -d "$file" | grep -q 'R\(UN\)\?PATH' || fail "$file has a RUNPATH: $(readelf -d "$file" | grep PATH)"
done

[ "$failures" -eq 0 ] || exit 1
echo "packages: $(cd "$packages" && echo *.deb): ok"
