#!/usr/bin/env bash
# Builds the Debian package as the README says, has Debian's own checker judge it, unpacks it somewhere else, and checks
# that the game runs from there.
# usage: package_test.sh BUILD_FOLDER
set -euo pipefail
build=$(readlink -f "$1")
tests=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
  echo "$1"
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
deb=$(echo package/burrowick_*.deb)
lintian --fail-on error,warning "$deb" || fail "lintian refused the package"
dpkg-deb --extract "$deb" root
desktop-file-validate root/usr/share/applications/*.desktop
appstreamcli validate --no-net root/usr/share/metainfo/*.xml
test -s root/usr/share/icons/hicolor/scalable/apps/com.orvane.burrowick.svg

# The menu entry and AppStream name the game by the name it has in /usr/games, which Debian's PATH holds.
game=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' root/usr/share/applications/*.desktop)
test -x "root/usr/games/$game" || fail "The menu entry starts $game, which is not in /usr/games"
grep -q "<binary>$game</binary>" root/usr/share/metainfo/*.xml || fail "AppStream does not provide $game"

# The changelog, AppStream and the package tell of one release, made by one maintainer.
changelog() { dpkg-parsechangelog -l root/usr/share/doc/burrowick/changelog.gz -S "$1"; }
version=$(dpkg-deb --field "$deb" Version)
[[ $(changelog Version) == "$version" ]] || fail "The changelog's latest release is not $version"
[[ $(changelog Maintainer) == "$(dpkg-deb --field "$deb" Maintainer)" ]] || fail "The changelog has another maintainer"
release="<release version=\"$version\" date=\"$(date -u -d "$(changelog Date)" +%F)\"/>"
[[ $(grep -m1 "<release " root/usr/share/metainfo/*.xml) == *"$release"* ]] ||
  fail "AppStream's latest release is not $release"

megabytes=$(du -sm root | cut -f1)
echo "Installed: $megabytes MB"
((megabytes <= 40))

# The window test starts its driver from beside the game, and fails on any missing asset.
cp "$build/burrowick-drive" root/usr/games/
"$tests/window_test.sh" "$work/root/usr/games/burrowick" "$build/ask_to_close"
