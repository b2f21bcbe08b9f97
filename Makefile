# SPDX-FileCopyrightText: 2026 Zespół Kalmenar
# SPDX-License-Identifier: GPL-3.0-or-later

# The README's commands. Each one first installs what it needs (scripts/install-deps).
FUZZ_SECONDS ?= 60

.PHONY: deps build run test test-asan bench fuzz package test-package format

deps:
	scripts/install-deps

build: deps
	cmake --preset dev
	cmake --build --preset dev

run: build
	build/bin/kalmenar

test: build
	ctest --preset dev

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

bench: deps
	cmake --preset release
	cmake --build --preset release
	build-release/bin/assessment_bench
	bench/startup/run build-release/bin

# A bounded run of each target from its own corpus; a finding is written to build-fuzz/ and fails
# the target.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	mkdir -p build-fuzz/corpus build-fuzz/corpus-spin-edit
	cd build-fuzz && bin/assessment_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=16 corpus
	cd build-fuzz && bin/spin_edit_read_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=64 corpus-spin-edit

# The Debian package, built from debian/ by dpkg-buildpackage: build-release/kalmenar_<version>_<arch>.deb.
package: deps
	scripts/build-package build-release

# What a distribution checks of that package: lintian, hardening, the manual pages, and a second
# build compared byte for byte.
test-package: package
	tests/package/check-package.sh build-release

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
