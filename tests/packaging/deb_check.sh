#!/usr/bin/env bash
# deb_check.sh <build dir>: builds the Debian package, checks its dependencies and contents,
# unpacks it into a scratch root and starts the installed program there.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$build" && cpack -B "$scratch/out" >"$scratch/cpack.log") || { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/zlatkor_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6charts6 libsqlite3-0 \
           libsodium23 qt6-translations-l10n; do
  grep -q "$lib" <<<"$depends" || { echo "Depends lacks $lib: $depends"; exit 1; }
done
contents=$(dpkg-deb -c "$deb")
grep -q '\./usr/share/zlatkor/Zlatkor.ini$' <<<"$contents" || { echo "no template"; exit 1; }
dpkg -x "$deb" "$scratch/root"
"$here/start_fresh.sh" "$scratch/root"
echo "$(basename "$deb"): Depends: $depends"
