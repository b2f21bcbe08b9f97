# SPDX-FileCopyrightText: 2026 Zespół Kalmenar
# SPDX-License-Identifier: GPL-3.0-or-later

# The README's commands. Each one first installs what it needs: the build group of
# scripts/install-deps, and the groups its own work takes.
FUZZ_SECONDS ?= 60
DEPS_GROUPS = build

.PHONY: deps build run test test-asan bench fuzz package test-package format

test test-asan: DEPS_GROUPS += test
bench: DEPS_GROUPS += bench
fuzz: DEPS_GROUPS += fuzz
package: DEPS_GROUPS += package
format: DEPS_GROUPS = format

deps:
	scripts/install-deps $(DEPS_GROUPS)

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
	cmake --preset bench
	cmake --build --preset bench
	build-bench/bin/assessment_bench
	bench/startup/run build-bench/bin

# A bounded run of each target from its own corpus: the committed seeds, copied into build-fuzz/
# beside what earlier runs there found (new inputs go there, never into fuzz/corpus). A finding is
# written to build-fuzz/ and fails the target.
FUZZ_TARGETS = assessment_fuzz:16 spin_edit_read_fuzz:64

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	for entry in $(FUZZ_TARGETS); do \
		target=$${entry%%:*}; \
		mkdir -p build-fuzz/corpus/$$target && \
		cp -u fuzz/corpus/$$target/* build-fuzz/corpus/$$target/ && \
		(cd build-fuzz && bin/$$target -max_total_time=$(FUZZ_SECONDS) -max_len=$${entry#*:} \
			corpus/$$target) || exit 1; \
	done

# The Debian package, built from debian/ by dpkg-buildpackage: build-release/kalmenar_<version>_<arch>.deb.
package: deps
	scripts/build-package build-release

# What a distribution checks of that package: lintian, hardening, the manual pages, and a second
# build compared byte for byte.
test-package: package
	tests/package/check-package.sh build-release

format: deps
	clang-format -i $$(git ls-files '*.cpp' '*.h')
