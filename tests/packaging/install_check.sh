#!/usr/bin/env bash
# install_check.sh <build dir>: installs into a scratch root and checks what a desktop needs:
# programs, template, desktop entries, icons in every hicolor size, metainfo and man pages,
# each validated by the desktop's own tools; then starts the installed program.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
share=$root/usr/share
for f in usr/bin/Zlatkor usr/bin/converter usr/share/zlatkor/Zlatkor.ini \
         usr/share/zlatkor/template-manifest.txt \
         usr/share/applications/cz.zlatkor.Zlatkor.desktop \
         usr/share/applications/cz.zlatkor.Converter.desktop \
         usr/share/metainfo/cz.zlatkor.Zlatkor.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/cz.zlatkor.Zlatkor.svg \
         usr/share/man/man1/Zlatkor.1.gz usr/share/man/man1/converter.1.gz; do
  [ -s "$root/$f" ] || { echo "missing: $f"; exit 1; }
done
for n in 16 22 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${n}x${n}/apps/cz.zlatkor.Zlatkor.png
  file "$png" | grep -q "PNG image data, $n x $n," || { echo "bad icon: $(file "$png")"; exit 1; }
done
desktop-file-validate "$share"/applications/*.desktop
appstreamcli validate --no-net "$share/metainfo/cz.zlatkor.Zlatkor.metainfo.xml"
for page in "$share"/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$page: $warnings"; exit 1; }
done
"$here/start_fresh.sh" "$root"
