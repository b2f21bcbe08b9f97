# SPDX-FileCopyrightText: 2026 Zespół Kalmenar
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that check the installed tree and the package: every check runs, each
# failure is said and counted, and the script ends by the count.

failures=0

# Ends the script unless each named tool is installed.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null ||
            { echo "missing tool: $tool (scripts/install-deps)" >&2; exit 1; }
    done
}

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Ends the script: failed with the number of failed checks of $1 (install, package...), or with
# the word that they all passed.
finish_checks() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures $1 check(s) failed" >&2
        exit 1
    fi
    echo "$1 checks passed"
}
