#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zespół Kalmenar
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks a distribution makes of the Debian packages that `make package` left in OUT_DIR:
# lintian at its strictest says nothing of the source package nor of the binary, the binary has
# every hardening feature, the description fits 80 columns, both manual pages are there, the
# as-installed tests pass (autopkgtest), and a second build from the same tree, in another
# directory, later, in another time zone and without the suites, is the same file byte for byte.
#
#   tests/package/check-package.sh OUT_DIR
set -euo pipefail

root=$(realpath "$(dirname "$0")/../..")
out=$(realpath "${1:?usage: check-package OUT_DIR}")
name=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Source)
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
deb_name=${name}_${version}_$(dpkg-architecture -q DEB_HOST_ARCH).deb
deb=$out/$deb_name
dsc=$out/package/${name}_${version}.dsc
for package in "$deb" "$dsc"; do
    [ -f "$package" ] || { echo "no package $package: run make package" >&2; exit 1; }
done

# shellcheck source=tests/support/checks.sh
. "$root/tests/support/checks.sh"
require_tools lintian hardening-check

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$root/tests/package/run-lintian" "$dsc" "$deb" || fail "lintian reports on the packages"

# One check cannot pass on Debian 12 whatever the build does: control-flow protection, since the C
# start files of this release's libc carry no IBT/SHSTK mark, so the linker marks no program
# (/usr/bin/ls neither).
dpkg-deb -x "$deb" "$scratch/root"
hardening-check --nocfprotection "$scratch/root/usr/bin/$name" ||
    fail "hardening-check on usr/bin/$name"

long=$(dpkg-deb -f "$deb" Description | awk 'length > 80')
[ -z "$long" ] || fail "description lines longer than 80 columns: $long"

for page in usr/share/man/man1/$name.1.gz usr/share/man/pl/man1/$name.1.gz; do
    [ -f "$scratch/root/$page" ] || fail "no manual page $page"
done

"$root/tests/package/run-autopkgtest" "$deb" "$dsc" || fail "autopkgtest of $deb_name"

# The second build: another directory, another time, another time zone and umask, and without the
# suites (nocheck), which the first build ran and which leave no trace in the package.
second=$root/build-repro
TZ=UTC-14 DEB_BUILD_OPTIONS=nocheck bash -c 'umask 0002 && exec "$@"' - \
    "$root/scripts/build-package" "$second" >/dev/null
if cmp "$deb" "$second/$deb_name" >&2; then
    echo "reproducible: $deb_name and build-repro/$deb_name are identical"
else
    fail "not reproducible: diffoscope $deb $second/$deb_name shows why"
fi

finish_checks package
