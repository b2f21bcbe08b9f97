#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zespół Kalmenar
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a scratch DESTDIR under /usr, as the Debian package does, and checks what a
# desktop and a software centre will read there: the exact set of files, the desktop entry and the
# metainfo as their validators see them, that the entry's Exec and Icon name installed files, and
# that the menu icon is a 32×32 RGBA PNG; and that it gives no web address that leads nowhere.
#
#   check-install.sh BUILD_DIR DESKTOP_ID
set -euo pipefail

build_dir=$1
app_id=$2

# shellcheck source=tests/support/checks.sh
. "$(dirname "$0")/../support/checks.sh"
require_tools desktop-file-validate appstreamcli od getent

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build_dir" --prefix /usr >/dev/null

# Everything the package ships, and nothing else: a stray install rule shows up here.
expected=$(sort <<LIST
usr/bin/kalmenar
usr/share/applications/$app_id.desktop
usr/share/icons/hicolor/32x32/apps/$app_id.png
usr/share/icons/hicolor/scalable/apps/$app_id.svg
usr/share/man/man1/kalmenar.1
usr/share/man/pl/man1/kalmenar.1
usr/share/metainfo/$app_id.metainfo.xml
LIST
)
installed=$(cd "$root" && find . -type f -printf '%P\n' | sort)
if [ "$installed" != "$expected" ]; then
    fail "installed files differ from the expected set:"
    diff <(echo "$expected") <(echo "$installed") >&2 || true
fi

# The project has no homepage yet (CONTRIBUTING.md), and no address is better than one that leads
# nowhere. AppStream 1.0 (Debian 13) warns of the missing homepage, which is taken here as a
# pedantic note, as strict validation lets pass; older validators know no such warning and refuse
# to be told of it.
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
no_homepage=(--override=url-homepage-missing=pedantic)
[[ $(appstreamcli validate --no-net "${no_homepage[@]}" "$metainfo" 2>&1) != *"not recognized"* ]] ||
    no_homepage=()

# Validates the metainfo, and that the desktop entry it names as launchable is installed.
report=$(appstreamcli validate-tree --no-net --strict --explain "${no_homepage[@]}" "$root" 2>&1) ||
    fail "appstreamcli validate-tree: $report"

# And with the network, as a software centre's builder validates it, fetching every web address the
# metainfo gives; where this machine cannot resolve an address's host, that is said, not failed.
unresolved=$({ grep -o 'https\?://[^/<"]*' "$metainfo" || true; } | sed 's|^.*://||' | sort -u |
    while read -r host; do getent hosts "$host" >/dev/null || echo "$host"; done)
if [ -n "$unresolved" ]; then
    echo "check-install: the metainfo not validated with the network: no address for" \
        "$(paste -sd ' ' <<<"$unresolved")"
else
    report=$(appstreamcli validate --strict --explain "${no_homepage[@]}" "$metainfo" 2>&1) ||
        fail "appstreamcli validate: $report"
fi

# No web address of a domain reserved for examples (RFC 2606) in anything installed: none of them
# leads anywhere.
reserved='[a-z]+://([a-z0-9-]+\.)*(example\.(org|com|net)|example|invalid|test)\b[^ <"]*'
placeholders=$({ grep -raohE "$reserved" "$root" || true; } | sort -u)
[ -z "$placeholders" ] ||
    fail "placeholder addresses installed: $(paste -sd ' ' <<<"$placeholders")"

desktop=$root/usr/share/applications/$app_id.desktop
if [ -f "$desktop" ]; then
    # desktop-file-validate exits 0 on warnings and hints: any line it prints counts.
    report=$(desktop-file-validate "$desktop" 2>&1) || true
    [ -z "$report" ] || fail "desktop-file-validate: $report"

    # The first word of Exec must be a program we install; Icon must name both of our icons.
    exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop" | head -n1)
    [[ -n $exec_program && -x $root/usr/bin/$exec_program ]] ||
        fail "Exec '$exec_program' is not an installed program in /usr/bin"
    icon=$(sed -n 's/^Icon=//p' "$desktop" | head -n1)
    for file in "32x32/apps/$icon.png" "scalable/apps/$icon.svg"; do
        [[ -n $icon && -f $root/usr/share/icons/hicolor/$file ]] ||
            fail "Icon '$icon' has no hicolor/$file"
    done
fi

# PNG header: the signature, the IHDR chunk's length and name, width and height (32 each, as
# 4-byte big-endian), bit depth 8 and colour type 6 (RGBA: the icon's background is transparent).
png=$root/usr/share/icons/hicolor/32x32/apps/$app_id.png
if [ -f "$png" ]; then
    signature=89504e470d0a1a0a ihdr=0000000d49484452 width=00000020 height=00000020 rgba8=0806
    header=$(od -An -tx1 -N26 "$png" | tr -d ' \n')
    [ "$header" = "$signature$ihdr$width$height$rgba8" ] ||
        fail "menu icon is not a 32x32 8-bit RGBA PNG (header $header)"
fi

finish_checks install
