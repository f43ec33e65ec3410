# Kelvane: `make run` builds and starts the program, `make test` builds and runs every test,
# `make bench` builds and runs the benchmarks. Each first installs what is missing.
# `make install PREFIX=…` installs the program and its desktop files (DESTDIR is honoured),
# `make package` builds a Debian package of them in the build directory.

BUILD_TYPE ?= RelWithDebInfo
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)

ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-sanitize
CMAKE_OPTIONS += -DKELVANE_SANITIZE=ON
else
BUILD_DIR ?= build
endif

ifeq ($(WERROR),1)
CMAKE_OPTIONS += -DKELVANE_WERROR=ON
endif

# CMake's own make runs as a fresh build, not as a sub-make of this one: quieter output.
CMAKE_BUILD = env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL cmake --build

.PHONY: all run test bench install package build configure bootstrap clean

all: build

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_OPTIONS) > $(BUILD_DIR).configure.log 2>&1 \
		|| { cat $(BUILD_DIR).configure.log; exit 1; }

build: configure
	@$(CMAKE_BUILD) $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/app/kelvane

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	@$(CMAKE_BUILD) $(BUILD_DIR) --target run_benchmarks

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

package: build
	@$(CMAKE_BUILD) $(BUILD_DIR) --target package

clean:
	rm -rf build build-sanitize build.configure.log build-sanitize.configure.log
