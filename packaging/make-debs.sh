#!/usr/bin/env bash
# Builds the two Debian packages from a finished build (make package):
#
#   packaging/make-debs.sh [BUILD]   ->  BUILD/pexo-zizurez_VERSION_ARCH.deb
#                                        BUILD/pexo-account-server_VERSION_ARCH.deb
#
# Each package is the install tree of one CMake component (app, server),
# stripped, with its documents, its maintainer scripts and a control file
# whose Depends comes from dpkg-shlibdeps (the programs' shared libraries)
# plus what packaging/debian/control lists by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
SRC=packaging/debian
[ -f "$BUILD/gen/package.env" ] || { echo "make-debs: configure and build $BUILD first" >&2; exit 1; }
# shellcheck source=/dev/null
. "$BUILD/gen/package.env"
[ -n "$CONTACT_EMAIL" ] || { echo "make-debs: $BUILD was configured without the app (PEXO_BUILD_SHELL)" >&2; exit 1; }

STAGE=$BUILD/packaging
rm -rf "$STAGE"
mkdir -p "$STAGE/debian"
rm -f "$BUILD"/pexo-zizurez_*.deb "$BUILD"/pexo-account-server_*.deb

# Archive times and the changelog's date: the release day, so that the same
# build gives the same packages.
SOURCE_DATE_EPOCH=$(date -u -d "$RELEASE_DATE 12:00" +%s)
export SOURCE_DATE_EPOCH

fill() {  # FILE: the @NAMES@ of package.env filled in
  sed -e "s|@PEXO_CONTACT_EMAIL@|$CONTACT_EMAIL|g" -e "s|@PEXO_WEBSITE@|$WEBSITE|g" \
      -e "s|@VERSION@|$VERSION|g" -e "s|@PACKAGE@|${PACKAGE:-}|g" "$1"
}

# dpkg-gencontrol and dpkg-shlibdeps work in a source folder of their own.
fill "$SRC/control" >"$STAGE/debian/control"
cat >"$STAGE/debian/changelog" <<CHANGES
pexo-zizurez ($VERSION) stable; urgency=medium

  * Release $VERSION.

 -- Pexo Zizurez <$CONTACT_EMAIL>  $(date -u -R -d "@$SOURCE_DATE_EPOCH")
CHANGES

package() {  # NAME COMPONENT PROGRAM...
  local name=$1 component=$2; shift 2
  local root; root=$(realpath -m "$STAGE/$name")
  DESTDIR=$root cmake --install "$BUILD" --prefix /usr --component "$component" --strip >/dev/null

  local doc=$root/usr/share/doc/$name
  mkdir -p "$doc"
  PACKAGE=$name fill "$SRC/copyright.in" >"$doc/copyright"
  if [ "$component" = app ]; then
    # The notices the app carries (pexo://app/license.txt), with Unix line ends.
    printf '\n' >>"$doc/copyright"
    tr -d '\r' <"$BUILD/www/license.txt" >>"$doc/copyright"
    if grep -q 'Apache License, Version 2.0' "$doc/copyright"; then
      printf '\nOn Debian systems the Apache License, Version 2.0 is in /usr/share/common-licenses/Apache-2.0.\n' \
        >>"$doc/copyright"
    fi
  fi
  # A package of the maker's own (its version has no Debian revision): changelog.gz.
  gzip -9nc "$STAGE/debian/changelog" >"$doc/changelog.gz"
  if [ -d "$root/usr/share/man" ]; then
    find "$root/usr/share/man" -type f -exec gzip -9n {} +
  fi
  # links: "TARGET LINK" lines, LINK relative to the root
  if [ -f "$SRC/$name/links" ]; then
    while read -r target link; do ln -s "$target" "$root/$link"; done <"$SRC/$name/links"
  fi
  if [ -f "$SRC/$name/lintian" ]; then
    install -D -m 644 "$SRC/$name/lintian" "$root/usr/share/lintian/overrides/$name"
  fi

  mkdir -p "$root/DEBIAN"
  for script in preinst postinst prerm postrm; do
    if [ -f "$SRC/$name/$script" ]; then install -m 755 "$SRC/$name/$script" "$root/DEBIAN/$script"; fi
  done
  if [ -d "$root/etc" ]; then
    (cd "$root" && find etc -type f | sed 's|^|/|' | sort) >"$root/DEBIAN/conffiles"
  fi

  local programs=()
  for p in "$@"; do programs+=("$root/$p"); done
  # What cmake's --strip leaves and Debian's strip takes too: the compiler's notes.
  strip --remove-section=.comment --remove-section=.note "${programs[@]}"
  (cd "$STAGE" && dpkg-shlibdeps -T"debian/$name.substvars" "${programs[@]}")
  (cd "$STAGE" && dpkg-gencontrol -p"$name" -T"debian/$name.substvars" -P"$root")

  find "$root" -type d -exec chmod 755 {} +
  # Every file but the configuration files, whose sums dpkg keeps itself.
  (cd "$root" && find . \( -path ./DEBIAN -o -path ./etc \) -prune -o -type f -print0 | sort -z |
    xargs -0 md5sum | sed 's|  \./|  |') >"$root/DEBIAN/md5sums"
  chmod 644 "$root/DEBIAN/md5sums" "$root/DEBIAN/control"
  [ ! -f "$root/DEBIAN/conffiles" ] || chmod 644 "$root/DEBIAN/conffiles"
  dpkg-deb --root-owner-group -Zxz --build "$root" "$BUILD" >/dev/null
}

PACKAGE= package pexo-zizurez app usr/bin/pexo-zizurez
PACKAGE= package pexo-account-server server usr/sbin/pexo-account-server

for deb in "$BUILD"/pexo-zizurez_*.deb "$BUILD"/pexo-account-server_*.deb; do
  printf '%s  %s KiB, installed %s KiB\n' "$deb" "$(( $(stat -c %s "$deb") / 1024 ))" \
    "$(dpkg-deb -f "$deb" Installed-Size)"
done
