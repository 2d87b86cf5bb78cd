#!/usr/bin/env bash
# The installed tree as a host developer uses it: cmake --install into a
# temporary prefix; its headers compiled from there; the README's minimal host
# built with pkg-config and with find_package(TableLib), both run on the
# installed samples; its host of several libraries, which loads them by name;
# the installed tablehost; no RUNPATH into the build or the sources; the
# installed libuikit finding the installed Qt plugin.
#   install_test.sh BUILD SOURCE LIBDIR C_COMPILER BACKEND_PROBE VERSION
set -euo pipefail
build=$1 source=$2 libdir=$3 cc=$4 probe=$5 version=$6
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tablelib-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
samples=$prefix/share/tablelib/samples/
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
# expect WHAT EXPECTED ACTUAL
expect() {
  [ "$2" = "$3" ] || fail "$1: expected [$2], got [$3]"
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log"

# The answers: every entry of the sample source, and the area of
# H-200x100x5.5x8, r 8: 26.67 cm² (times 100).
entries=$(grep -cv '^[[:space:]]*\(#\|$\)' "$source/samples/hbeam/jis_g3192.txt")
answers=$(printf 'entries %s\narea 2667' "$entries")

# Every installed header compiles from its folder, alone and all together
# (the C header test).
for header in "$prefix"/include/tablelib/*.h; do
  echo "#include <${header##*/}>" | "$cc" -std=c11 -Wall -Wextra -Werror -fsyntax-only -I"$prefix/include/tablelib" \
    -x c - || fail "${header##*/} does not compile on its own"
done
"$cc" -std=c11 -Wall -Wextra -Werror -fsyntax-only -I"$prefix/include/tablelib" "$source/tests/boundary/c_header_test.c" ||
  fail "the installed headers do not compile together"

# The host's own link names only the library: the one it links is found by
# its -rpath, what that library needs by the library's own RUNPATH.
export PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig
# shellcheck disable=SC2046  # pkg-config's flags are words
"$cc" -std=c11 -Wall -Wextra -Werror "$here/host.c" -o "$work/pkg-config-host" \
  $(pkg-config --cflags --libs hbeamtab) -Wl,-rpath,"$prefix/$libdir"
expect "pkg-config host" "$answers" "$("$work/pkg-config-host" "$samples")"
ldd "$work/pkg-config-host" | grep -q "libuikit.so.2 => $prefix/$libdir/" ||
  fail "the pkg-config host does not load the installed libuikit: $(ldd "$work/pkg-config-host")"
for lib in pipetab rebartab strandtab multistrandtab pcbartab concallowtab steelallowtab; do
  expect "$lib.pc" "-I$prefix/$libdir/pkgconfig/../../include/tablelib -D${lib^^}_LINK" \
    "$(pkg-config --cflags "$lib" | sed 's/ *$//')"
done

# A host of several libraries takes only the headers and loads each library
# by its installed name (found through the host's -rpath here, as in /usr
# through the loader's own folders).
"$cc" -std=c11 -Wall -Wextra -Werror "$here/several_libraries_host.c" -o "$work/several-libraries-host" \
  $(pkg-config --cflags-only-I pipetab) -Wl,-rpath,"$prefix/$libdir"
expect "host of several libraries" \
  "$(printf 'pipetab %s\nrebartab %s' "$("$prefix/bin/tablehost" pipetab "$samples" count)" \
    "$("$prefix/bin/tablehost" rebartab "$samples" count)")" \
  "$("$work/several-libraries-host" "$samples")"

# find_package takes an older minor version of the same major, not another major.
cmake_host() {  # FOLDER VERSION
  cmake -S "$here/find_package" -B "$1" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_C_COMPILER="$cc" \
    -DCMAKE_C_FLAGS="-Wall -Wextra -Werror" -DTABLELIB_VERSION="$2" >"$1.log" 2>&1
}
major=${version%%.*}
cmake_host "$work/cmake-host" "$major.0"
cmake --build "$work/cmake-host" >>"$work/cmake-host.log"
expect "find_package host" "$answers" "$("$work/cmake-host/host" "$samples")"
! cmake_host "$work/cmake-host-next" "$((major + 1))" || fail "find_package(TableLib $((major + 1))) takes $version"

expect "installed tablehost" "$entries" "$("$prefix/bin/tablehost" hbeamtab "$samples" count)"

# Every installed ELF file: RUNPATH and RPATH only relative to $ORIGIN.
elf_files=0
while IFS= read -r -d '' file; do
  [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
  elf_files=$((elf_files + 1))
  paths=$(readelf -d "$file" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p' | tr ':' '\n')
  while IFS= read -r path; do
    [ -z "$path" ] && continue
    case $path in
      *"$build"* | *"$source"*) fail "$file has a RUNPATH into the build or the sources: $path" ;;
      '$ORIGIN' | '$ORIGIN/'*) ;;
      *) fail "$file has a RUNPATH that is not relative to itself: $path" ;;
    esac
  done <<<"$paths"
done < <(find "$prefix" -type f -print0)
[ "$elf_files" -ge 12 ] || fail "only $elf_files ELF files installed"

# The installed libuikit, asked for real windows, loads the installed plugin.
if [ -e "$prefix/$libdir/tablelib/libuikit-qt.so" ]; then
  chosen=$(env -u DISPLAY -u WAYLAND_DISPLAY LD_LIBRARY_PATH="$prefix/$libdir" UIKIT_BACKEND=qt \
    QT_QPA_PLATFORM=offscreen "$probe" files 2>&1 | grep -v '^locale ')
  expect "backend choice" "$(printf 'qt\nuikit %s\nplugin %s' "$prefix/$libdir/libuikit.so.2" \
    "$prefix/$libdir/tablelib/libuikit-qt.so")" "$chosen"
else
  echo "the Qt plugin is not built: its check is left out"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failures; cmake --install said:" >&2
  cat "$work/install.log" >&2
  exit 1
fi
echo "installed tree: hosts built with pkg-config and find_package, a host loading two, tablehost, $elf_files ELF files, plugin: ok"
