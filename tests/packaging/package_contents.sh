#!/bin/sh

# SPDX-FileCopyrightText: 2026 Zimrol developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the .deb from a built tree, unpacks it into a scratch root and
# checks that it holds exactly what `cmake --install` installs, in the
# places the desktop looks, with its library dependencies derived; that the
# program in it is hardened and stripped as Debian would ship it; and that
# it names no web address but the home page it was configured with, if any.
#
#   package_contents.sh <build dir> <c++ compiler> <configured home page or "">
set -eu

build=$1
compiler=$2
homepage=$3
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
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
for package in qt6-translations-l10n qt6-wayland; do
  echo "$recommends" | grep -qw "$package" || fail "Recommends lacks $package"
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

# The program as Debian ships one: no debug information, symbol table or
# .comment (the compilers' version strings) left in it, and hardened.
program=$work/unpacked/usr/bin/Zimrol
left=$(readelf -S -W "$program" | sed -n 's/^ *\[ *[0-9]*\] \([^ ]*\).*/\1/p' | grep -E '^\.(z?debug|comment$|symtab$)' || true)
[ -z "$left" ] || fail "the packaged program still has the sections $(echo $left)"

command -v hardening-check >/dev/null 2>&1 || fail "hardening-check not found: apt-get install devscripts"
# Control-flow protection shows as a mark that the linker sets only when
# every object linked carries it, the C library's start files among them.
# Debian 12's do not, so no program linked there carries the mark, however
# it was compiled: hardening-check is then not asked for it.
cet_options=
for start_file in Scrt1.o crti.o crtn.o; do
  if ! readelf -n "$("$compiler" -print-file-name="$start_file")" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK'; then
    cet_options=--nocfprotection
  fi
done
if [ -n "$cet_options" ]; then
  echo "The C library's start files carry no IBT/SHSTK mark: hardening-check $cet_options"
fi
# shellcheck disable=SC2086
hardening-check $cet_options "$program" || fail "hardening-check: the packaged program is not hardened"

# No web address but the configured home page, and the standards and
# licence texts the files cite.
find "$work/unpacked" -type f | sort | while IFS= read -r file; do
  case $file in
    *.gz) gzip -dc "$file" ;;
    *) cat "$file" ;;
  esac
done | grep -aoE 'https?://[^] <>")]*' | sort -u >"$work/urls"
grep -vxF \
  -e https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/ \
  -e https://www.gnu.org/licenses/ \
  -e https://www.gnu.org/licenses/gpl-3.0.html \
  -e https://gnu.org/licenses/gpl.html \
  -e http://www.w3.org/2000/svg \
  ${homepage:+-e "$homepage" -e "$homepage/screenshot.png"} \
  "$work/urls" >"$work/unexpected" || true
[ ! -s "$work/unexpected" ] || fail "the package names addresses nobody configured: $(cat "$work/unexpected")"
field=$(dpkg-deb -f "$deb" Homepage)
[ "$field" = "$homepage" ] || fail "Homepage is '$field', configured '$homepage'"
if [ -z "$homepage" ]; then
  ! grep -q '<url type="homepage">' "$work/unpacked/usr/share/metainfo/org.zimrol.Zimrol.metainfo.xml" ||
    fail "the AppStream file names a home page that was not configured"
  ! grep -q '^Source:' "$work/unpacked/usr/share/doc/zimrol/copyright" ||
    fail "the copyright file names a source that was not configured"
fi
