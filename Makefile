# SPDX-FileCopyrightText: 2026 Zespół Kalmenar
# SPDX-License-Identifier: GPL-3.0-or-later

# The README's commands. Each one first installs what it needs: the build group of
# scripts/install-deps, and the groups its own work takes.
FUZZ_SECONDS ?= 60
# The Debian release that test-debian tries
RELEASE ?= trixie
# How many times test-under-load runs the desktop-facing suites
ROUNDS ?= 5
DEPS_GROUPS = build

.PHONY: deps build run test test-under-load check test-asan bench fuzz package test-package \
	test-debian format qt-windows windows test-windows test-windows-uia bench-windows screenshots

test test-under-load check test-asan: DEPS_GROUPS += test
bench: DEPS_GROUPS += bench
bench-windows: DEPS_GROUPS += bench windows
fuzz: DEPS_GROUPS += fuzz
package test-debian test-windows-uia: DEPS_GROUPS += package
qt-windows windows test-windows test-windows-uia: DEPS_GROUPS += windows
screenshots: DEPS_GROUPS += windows screenshots
format: DEPS_GROUPS = format

deps:
	scripts/install-deps $(DEPS_GROUPS)

build: deps
	cmake --preset dev
	cmake --build --preset dev

run: build
	build/bin/kalmenar

test: build
	ctest --preset dev -j$$(nproc)

# The system tests and the suites that show windows, ROUNDS times on two cores kept busy by
# stress-ng besides (tests/under-load): a test that holds only on an idle machine fails here.
test-under-load: build
	tests/under-load dev $(ROUNDS)

# The edit-compile-test loop: the suites of the program's own code and the lint, without the
# system, install and package tests and clang-tidy.
check: build
	ctest --preset check -j2

# The suites, the system and install tests on a sanitized build; not the lint and the package's
# checks, which read the tree and the files, not the code as it runs.
test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

bench: deps
	cmake --preset bench
	cmake --build --preset bench
	build-bench/bin/assessment_bench
	bench/startup/run build-bench/bin

# The Windows build's start-up under Wine and the sizes, timed by the Linux bench's x_probe.
bench-windows: windows
	cmake --preset bench
	cmake --build --preset bench --target x_probe
	bench/startup/run-windows build-bench/bin build-windows

# A bounded run of each target from its committed seeds (fuzz/run).
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	fuzz/run build-fuzz $(FUZZ_SECONDS)

# The Debian package, built from debian/ by dpkg-buildpackage: build-release/kalmenar_<version>_<arch>.deb.
package: deps
	scripts/build-package build-release

# What a distribution checks of that package: lintian, hardening, the manual pages, and a second
# build compared byte for byte.
test-package: package
	tests/package/check-package.sh build-release

# The same on another Debian release (RELEASE), in a root of its own: make test and make package
# in a fresh copy of the tree, and the as-installed tests of that package and of this machine's.
test-debian: deps
	tests/package/test-release $(RELEASE)

# The Qt for Windows that the Windows build links, which scripts/build-qt-windows builds once from
# Debian's own source (in ~/.cache/kalmenar; some twenty minutes on two cores), or, where a build
# is under way, waits for. make windows builds it too where it is missing; CI starts it first, in
# the background.
qt-windows: deps
	scripts/build-qt-windows

# The Windows build, cross-built against that Qt: build-windows/ gets kalmenar.exe, the
# portable zip and the installer. What it dates (the resources built in, the downloads) carries
# the date of the version's changelog entry, unless SOURCE_DATE_EPOCH says otherwise, so that two
# builds of one commit give the same bytes. The downloads' notices come from the licence files of
# the Qt source that was built (KALMENAR_QT_SOURCE).
windows: deps
	KALMENAR_QT_WINDOWS=$$(scripts/build-qt-windows) && export KALMENAR_QT_WINDOWS && \
		KALMENAR_QT_SOURCE=$$(scripts/build-qt-windows --source) && export KALMENAR_QT_SOURCE && \
		export SOURCE_DATE_EPOCH=$${SOURCE_DATE_EPOCH:-$$(dpkg-parsechangelog -S Timestamp)} && \
		cmake --preset windows && cmake --build --preset windows

# Its suites, the program and the installer under Wine, as many at a time as there are cores (those
# on a display of their own one at a time).
test-windows: windows
	ctest --preset windows -LE uia -j$$(nproc)

# The program as a screen reader reads it through UI Automation, which Wine answers from Wine 10
# on: under Debian 13's, in a root of that release (scripts/debian-root, which the package group
# lets make).
test-windows-uia: windows
	ctest --preset windows -L uia

format: deps
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# The README's pictures from the real program, on Linux and under Wine (scripts/screenshots):
# docs/*.png and their table in README.md. Not in CI, as it rewrites committed files.
screenshots: build windows
	scripts/screenshots build build-windows
