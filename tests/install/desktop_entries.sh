#!/usr/bin/env bash
# desktop_entries.sh SOURCE BUILD: installs the build into a scratch folder and checks that each game has its desktop
# entry, its icon and a valid software-centre entry where desktops look for them, and that the entry, once given a
# public address, shows the README's screenshots.
set -euo pipefail
source=$1
build=$2
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT
fail() {
  echo "$*" >&2
  exit 1
}

DESTDIR=$scratch cmake --install "$build" --prefix /usr >/dev/null
share=$scratch/usr/share
for game in label company; do
  [[ -f $share/applications/tunecrest-$game.desktop ]] || fail "$game: no desktop entry"
  [[ -f $share/icons/hicolor/scalable/apps/tunecrest-$game.svg ]] || fail "$game: no icon"
  metainfo=$share/metainfo/tunecrest-$game.metainfo.xml
  [[ -f $metainfo ]] || fail "$game: no software-centre entry"
  grep -qF "<launchable type=\"desktop-id\">tunecrest-$game.desktop</launchable>" "$metainfo" ||
    fail "$game: the software-centre entry does not launch its desktop entry"
  appstreamcli validate --no-net "$metainfo" >&2 || fail "$game: the installed entry is not valid"

  address=https://example.org/screenshots
  shown=$scratch/$game.metainfo.xml
  cmake "-DINPUT=$source/assets/desktop/tunecrest-$game.metainfo.xml.in" "-DOUTPUT=$shown" \
    "-DSCREENSHOTS_URL=$address/" -P "$source/cmake/Metainfo.cmake"
  appstreamcli validate --no-net "$shown" >&2 || fail "$game: the entry with screenshots is not valid"
  mapfile -t images < <(sed -n "s|.*>$address/\([^<]*\)</image>.*|\1|p" "$shown")
  ((${#images[@]})) || fail "$game: the entry shows no screenshot"
  for image in "${images[@]}"; do
    grep -qF "(docs/screenshots/$image)" "$source/README.md" || fail "$game: $image is not one of the README's pictures"
    [[ -f $source/docs/screenshots/$image ]] || fail "$game: docs/screenshots/$image is missing"
  done
  echo "$game: installed with a valid software-centre entry and ${#images[@]} screenshots"
done
