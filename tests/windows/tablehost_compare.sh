#!/bin/sh
# The sample folder answers the same on both systems: the same queries through
# the Linux build's tablehost and, under Wine, the Windows build's
# tablehost.exe, each on its own build's sample folder. Their standard output
# and exit status must be equal; a Windows program ends its lines in CR LF,
# the one difference allowed.
#   tablehost_compare.sh LINUX_TABLEHOST LINUX_SAMPLES WINE_RUN WINDOWS_TABLEHOST WINDOWS_SAMPLES
set -u
linux_host=$1 linux_samples=$2 wine_run=$3 windows_host=$4 windows_samples=$5
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export UIKIT_BACKEND=console
failures=0
queries=0
# query LIBRARY COMMAND [ARGS...]
query() {
  library=$1
  shift
  queries=$((queries + 1))
  "$linux_host" "$library" "$linux_folder" "$@" >"$scratch/linux" 2>/dev/null
  linux_status=$?
  "$wine_run" "$windows_host" "$library" "$windows_folder" "$@" >"$scratch/windows.crlf" 2>/dev/null
  windows_status=$?
  tr -d '\r' <"$scratch/windows.crlf" >"$scratch/windows"
  if [ "$linux_status" != "$windows_status" ] || ! cmp -s "$scratch/linux" "$scratch/windows"; then
    echo "differs: $library $* (exit $linux_status on Linux, $windows_status on Windows)"
    diff "$scratch/linux" "$scratch/windows" | head -20
    failures=$((failures + 1))
  elif [ ! -s "$scratch/linux" ]; then
    echo "no answer on either side: $library $*"
    failures=$((failures + 1))
  fi
}

linux_folder=$linux_samples windows_folder=$windows_samples
for library in hbeamtab pipetab rebartab strandtab multistrandtab pcbartab concallowtab steelallowtab; do
  query "$library" names
  query "$library" call GetPatanName 0
done
for library in hbeamtab pipetab rebartab strandtab multistrandtab pcbartab; do
  query "$library" count
  query "$library" list
done
query hbeamtab call GetA 100 100 6 8 8 0
query hbeamtab call GetZx 100 50 5 7 8 1
query hbeamtab call GetKikakuData 1
query pipetab call GetA 318.5 6 0 0
query pipetab call GetZ 318.5 7 1 0.5
query pipetab call GetZaisithu490 318.5 6
query rebartab call GetA 9.53
query rebartab call GetYobina 1
query strandtab call GetTus 0
query multistrandtab call GetYobina 0
query pcbartab call GetAncData 0
query concallowtab call GetKyoyou 0
query steelallowtab call GetKyoyou 1
query hbeamtab --pattern 7 count

# The same from a folder whose Japanese name has trail bytes 0x5C (表 is
# 0x95 0x5C, ソ 0x83 0x5C in code page 932): tablehost.exe hands the library
# its wide command line in code page 932, the library finds the folder
# through the wide API, whatever Wine's ANSI code page.
mkdir -p "$scratch/表ソ/linux" "$scratch/表ソ/windows"
cp "$linux_samples"/*.ktb "$scratch/表ソ/linux/"
cp "$windows_samples"/*.ktb "$scratch/表ソ/windows/"
linux_folder="$scratch/表ソ/linux/" windows_folder="$scratch/表ソ/windows/"
query hbeamtab names
query hbeamtab list
query pipetab --pattern 0 call GetA 318.5 6 0 0

echo "$queries queries, $failures differ"
[ "$failures" -eq 0 ]
