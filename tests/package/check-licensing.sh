#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zespół Kalmenar
# SPDX-License-Identifier: GPL-3.0-or-later
# `reuse lint` on a copy of the project's files (scripts/copy-source).
#
#   check-licensing.sh SOURCE_DIR
set -euo pipefail

source_dir=$1
command -v reuse >/dev/null || { echo "missing tool: reuse (scripts/install-deps)" >&2; exit 1; }

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
"$source_dir/scripts/copy-source" "$copy"
reuse --root "$copy" lint
