# Thin front over CMake. `make test` and `make run` install the Debian packages that are
# missing (only those), configure, build and then test or start Trailbeam. `make install`
# installs it (PREFIX, default /usr/local; DESTDIR honoured), `make package` builds the
# Debian package build/trailbeam_<version>_amd64.deb.

BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)

# The Debian packages each target needs, installed by it when missing: one list per need, so
# that `make test` and `make run` bring only what building and testing take.
# Building and testing: qt6-svg-dev renders the SVG icon at build time; desktop-file-utils and
# appstream check the desktop entry and the metainfo, groff-base the manual pages,
# shared-mime-info the MIME type of Suunto files; dpkg-dev gives dpkg-buildflags for the
# release build's flags. The window's translations: lrelease and lupdate come in
# qt6-l10n-tools, their CMake functions (LinguistTools) in qt6-tools-dev; Qt's own catalogues
# (qtbase_de.qm, ...: the file dialogs' and message boxes' texts) in qt6-translations-l10n,
# which the German window's test loads as the program does; libicu-dev transliterates names
# for the watch.
PACKAGES := cmake ninja-build g++ make pkgconf qt6-base-dev libgl-dev libxml2-dev zlib1g-dev \
            qt6-svg-dev desktop-file-utils appstream groff-base dpkg-dev shared-mime-info \
            qt6-l10n-tools qt6-tools-dev qt6-translations-l10n libicu-dev
# `make package`: CPack runs dpkg-shlibdeps (dpkg-dev) for the package's dependencies, and
# needs `file` to find the programs it asks about.
PACKAGE_PACKAGES := file dpkg-dev
# `make check-package`: the package checked by Debian's own checker.
LINT_PACKAGES := lintian
# `make bench`: the input generator, the parse-only floor and the peak-memory figures.
BENCH_PACKAGES := python3 libxml2-utils time
FORMAT_PACKAGES := clang-format
FUZZ_PACKAGES := clang libclang-rt-14-dev
# scripts/screenshot.sh and scripts/about_screenshot.sh: a virtual X server.
SCREENSHOT_PACKAGES := xvfb xauth

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# The release build takes Debian's build flags, as a Debian package build would: hardening
# (fortified functions, stack protector, read-only relocations with immediate binding; PIE is
# GCC's default on Debian) with every feature on. dpkg-buildflags honours Debian's own knobs
# (DEB_BUILD_MAINT_OPTIONS, DEB_CXXFLAGS_APPEND, ...). A CXXFLAGS, CPPFLAGS or LDFLAGS of the
# user's, in the environment or on make's command line, replaces its part instead. Read when
# the build folder is configured, that is after the packages above are there; the sanitizer
# and fuzzing builds keep their own flags.
export DEB_BUILD_MAINT_OPTIONS ?= hardening=+all
RELEASE_FLAGS = \
    -DCMAKE_CXX_FLAGS="$${CXXFLAGS-$$(dpkg-buildflags --get CXXFLAGS)} $${CPPFLAGS-$$(dpkg-buildflags --get CPPFLAGS)}" \
    -DCMAKE_EXE_LINKER_FLAGS="$${LDFLAGS-$$(dpkg-buildflags --get LDFLAGS)}" \
    -DCMAKE_SHARED_LINKER_FLAGS="$${LDFLAGS-$$(dpkg-buildflags --get LDFLAGS)}"

PREFIX ?=

# WERROR=1 (CI sets it): every warning of the build an error, in build/ and in the sanitizer
# build. Off by default, so that the warnings a newer compiler adds never stop a user's build.
# A stamp of the value in the build folder configures it again when the value changes.
WERROR ?=
WERROR_CMAKE = -DCMAKE_COMPILE_WARNING_AS_ERROR=$(if $(WERROR),ON,OFF)
WERROR_STAMP = $(BUILD)/.werror-$(if $(WERROR),on,off).stamp

.PHONY: all deps configure build test run install package check-package check-asan bench \
        format check-format fuzz screenshots translations clean

all: build

# One target at a time: two package lists installed at once would fight over dpkg's lock
# (the builds run in parallel inside CMake anyway).
.NOTPARALLEL:

# Each list installs only what is missing; a stamp per list keeps later runs from asking
# dpkg again (until the Makefile changes).
deps: .deps-build.stamp
DEPS_build := $(PACKAGES)
DEPS_package := $(PACKAGE_PACKAGES)
DEPS_lint := $(LINT_PACKAGES)
DEPS_bench := $(BENCH_PACKAGES)
DEPS_format := $(FORMAT_PACKAGES)
DEPS_fuzz := $(FUZZ_PACKAGES)
DEPS_screenshots := $(SCREENSHOT_PACKAGES)
.deps-%.stamp: Makefile
	@missing=""; for p in $(DEPS_$*); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    $(SUDO) apt-get update -q && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q --no-install-recommends $$missing; \
	fi
	@touch $@

$(BUILD)/build.ninja: .deps-build.stamp CMakeLists.txt $(WERROR_STAMP)
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(RELEASE_FLAGS) $(WERROR_CMAKE)

$(WERROR_STAMP):
	mkdir -p $(BUILD)
	rm -f $(BUILD)/.werror-*.stamp
	touch $@

configure: $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The suite runs with a temporary folder of its own and fails if a file is left in it.
test: build
	scripts/run_ctest.sh $(BUILD) $(JOBS)

run: build
	$(BUILD)/src/app/trailbeam

# Both programs, the desktop entry, icons, metainfo, manual pages and the documentation.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) $(if $(PREFIX),--prefix "$(PREFIX)")

package: build .deps-package.stamp
	cmake --build $(BUILD) --target package

# Builds the package and checks its control fields, file list and programs, and runs lintian
# on it (CI runs it).
check-package: build .deps-package.stamp .deps-lint.stamp
	scripts/check_package.sh $(BUILD)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
check-asan: .deps-build.stamp
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRAILBEAM_SANITIZE=ON $(WERROR_CMAKE)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	scripts/run_ctest.sh $(ASAN_BUILD) $(JOBS)

bench: build .deps-bench.stamp
	bench/run.sh $(BUILD)

# libFuzzer targets (fuzz/), built with clang into their own folder and run one after
# another for FUZZ_SECONDS each (FUZZ_TARGETS: a subset). Not part of `make test`.
FUZZ_BUILD    ?= build-fuzz
FUZZ_SECONDS  ?= 180
FUZZ_TARGETS  ?=
fuzz: .deps-build.stamp .deps-fuzz.stamp
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTRAILBEAM_FUZZ=ON \
	    -DTRAILBEAM_GUI=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g"
	cmake --build $(FUZZ_BUILD) --target fuzz_targets -j $(JOBS)
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# Every C++ file (never the CMake files: clang-format mangles them).
FORMAT_FILES = find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0
format: .deps-format.stamp
	$(FORMAT_FILES) | xargs -0 clang-format -i

# Fails, naming the files and lines, when make format would change a file (CI runs it).
check-format: .deps-format.stamp
	$(FORMAT_FILES) | xargs -0 clang-format --dry-run -Werror

# The window's translations (translations/*.ts) refreshed from the code: new texts come in
# unfinished, texts gone from the code leave. The suite fails until each is translated.
translations: configure
	cmake --build $(BUILD) --target update_translations

# The README's pictures (docs/*.png) made again from this build, under a virtual X server.
screenshots: build .deps-screenshots.stamp
	scripts/screenshot.sh $(BUILD)
	scripts/screenshot.sh --preview $(BUILD)
	scripts/screenshot.sh --lang de $(BUILD)
	scripts/screenshot.sh --lang fr $(BUILD)
	scripts/about_screenshot.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
