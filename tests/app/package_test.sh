#!/usr/bin/env bash
# Builds the Debian package, unpacks it somewhere else, and checks that the game runs from there.
# usage: package_test.sh BUILD_FOLDER
set -euo pipefail
build=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
dpkg-deb --extract package/burrowick_*.deb root
desktop-file-validate root/usr/share/applications/*.desktop
appstreamcli validate --no-net root/usr/share/metainfo/*.xml
test -s root/usr/share/icons/hicolor/scalable/apps/com.orvane.burrowick.svg

megabytes=$(du -sm root | cut -f1)
echo "Installed: $megabytes MB"
((megabytes <= 40))

# The window test starts its driver from beside the game, and fails on any missing asset.
cp "$build/burrowick-drive" root/usr/bin/
"$(dirname "$(readlink -f "$0")")/window_test.sh" "$work/root/usr/bin/burrowick" "$build/ask_to_close"
