# Thin front over CMake. `make test` and `make run` install the Debian packages that are
# missing (only those), configure, build and then test or start Trailbeam. `make install`
# installs it (PREFIX, default /usr/local; DESTDIR honoured), `make package` builds the
# Debian package build/trailbeam_<version>_amd64.deb.

BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)

# qt6-svg-dev renders the SVG icon at build time; desktop-file-utils and appstream check the
# desktop entry and the metainfo, groff-base the manual pages, shared-mime-info the MIME type
# of Suunto files; dpkg-dev gives CPack dpkg-shlibdeps for the package's dependencies.
PACKAGES := cmake ninja-build g++ make pkgconf qt6-base-dev libgl-dev libxml2-dev \
            libxml2-utils zlib1g-dev xvfb xauth time qt6-svg-dev desktop-file-utils \
            appstream groff-base dpkg-dev shared-mime-info

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

PREFIX ?=

.PHONY: all deps configure build test run install package check-package check-asan bench \
        format fuzz clean

all: build

# Installs only what is missing; a stamp keeps later runs from asking dpkg again.
deps: .deps-stamp
.deps-stamp: Makefile
	@missing=""; for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    $(SUDO) apt-get update -q && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q --no-install-recommends $$missing; \
	fi
	@touch $@

$(BUILD)/build.ninja: .deps-stamp CMakeLists.txt
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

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

package: build
	cmake --build $(BUILD) --target package

# Builds the package and checks its control fields and file list (CI runs it).
check-package: build
	scripts/check_package.sh $(BUILD)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
check-asan: .deps-stamp
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRAILBEAM_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	scripts/run_ctest.sh $(ASAN_BUILD) $(JOBS)

bench: build
	bench/run.sh $(BUILD)

# libFuzzer targets (fuzz/), built with clang into their own folder and run one after
# another for FUZZ_SECONDS each (FUZZ_TARGETS: a subset). Not part of `make test`.
FUZZ_BUILD    ?= build-fuzz
FUZZ_SECONDS  ?= 180
FUZZ_TARGETS  ?=
FUZZ_PACKAGES := clang libclang-rt-14-dev

fuzz: .deps-stamp
	@missing=""; for p in $(FUZZ_PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    $(SUDO) apt-get update -q && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q --no-install-recommends $$missing; \
	fi
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTRAILBEAM_FUZZ=ON \
	    -DTRAILBEAM_GUI=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g"
	cmake --build $(FUZZ_BUILD) --target fuzz_targets -j $(JOBS)
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
