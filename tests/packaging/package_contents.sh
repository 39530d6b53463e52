#!/bin/sh

# SPDX-FileCopyrightText: 2026 Zimrol developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the .deb from a built tree, unpacks it into a scratch root and
# checks that it holds exactly what `cmake --install` installs, in the
# places the desktop looks, with its library dependencies derived.
#
#   package_contents.sh <build dir>
set -eu

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

DESTDIR="$work/installed" cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/installed" && find . -type f | sort) >"$work/installed.list"

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 || fail "cpack: $(cat "$work/cpack.log")"
deb=$(find "$work/package" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no .deb: $(cat "$work/cpack.log")"
dpkg-deb -x "$deb" "$work/unpacked"
(cd "$work/unpacked" && find . -type f | sort) >"$work/packaged.list"

diff -u "$work/installed.list" "$work/packaged.list" || fail "the package differs from the installation"

for file in \
  usr/bin/Zimrol \
  usr/share/applications/org.zimrol.Zimrol.desktop \
  usr/share/metainfo/org.zimrol.Zimrol.metainfo.xml \
  usr/share/icons/hicolor/16x16/apps/org.zimrol.Zimrol.png \
  usr/share/icons/hicolor/32x32/apps/org.zimrol.Zimrol.png \
  usr/share/icons/hicolor/48x48/apps/org.zimrol.Zimrol.png \
  usr/share/icons/hicolor/256x256/apps/org.zimrol.Zimrol.png \
  usr/share/icons/hicolor/scalable/apps/org.zimrol.Zimrol.svg \
  usr/share/doc/zimrol/copyright \
  usr/share/doc/zimrol/changelog.gz \
  usr/share/man/man1/Zimrol.1.gz; do
  [ -f "$work/unpacked/$file" ] || fail "missing /$file"
done
[ -x "$work/unpacked/usr/bin/Zimrol" ] || fail "/usr/bin/Zimrol is not executable"

depends=$(dpkg-deb -f "$deb" Depends)
echo "$(basename "$deb"): Depends: $depends"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 fonts-liberation2; do
  echo "$depends" | grep -q "$package" || fail "Depends lacks $package"
done
version=$(dpkg-deb -f "$deb" Version)
[ "$version" = "1.1.0.1" ] || fail "version is $version"

# The release is named in three places kept by hand; they must agree with
# one another and with the package.
gzip -dc "$work/unpacked/usr/share/doc/zimrol/changelog.gz" >"$work/changelog"
changelog_version=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
changelog_date=$(date -u -d "@$(dpkg-parsechangelog -l "$work/changelog" -S Timestamp)" +%F)
[ "$changelog_version" = "$version" ] || fail "the changelog's newest entry is $changelog_version"
release_date=$(sed -n "s/.*<release version=\"$version\" date=\"\([0-9-]*\)\".*/\1/p" \
  "$work/unpacked/usr/share/metainfo/org.zimrol.Zimrol.metainfo.xml")
[ "$release_date" = "$changelog_date" ] || fail "AppStream dates $version '$release_date', the changelog $changelog_date"
page_date=$(gzip -dc "$work/unpacked/usr/share/man/man1/Zimrol.1.gz" | sed -n 's/^\.TH [^ ]* 1 \([0-9-]*\) .*/\1/p')
[ "$page_date" = "$changelog_date" ] || fail "the manual page is dated '$page_date', the changelog $changelog_date"
