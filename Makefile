# The two commands of the README: `make play` and `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
ARGS ?=

# Tests never need a display or a sound card, and never touch the user's own saved games.
TEST_ENV = SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: \
  XDG_CACHE_HOME=$(CURDIR)/$(1)/test-home/cache XDG_DATA_HOME=$(CURDIR)/$(1)/test-home/data
ASAN_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

.PHONY: deps build play test test-fast test-asan bench headless package clean

deps:
	@scripts/install-deps.sh

# ./test builds with warnings as errors and the benchmarks (so they keep compiling); ./play keeps
# what the build folder was set up with (warnings only, no benchmarks, on a fresh one), so a
# newer compiler's new warning never stops a player.
CONFIG ?=

build: deps
	cmake -S . -B $(BUILD) -G Ninja $(CONFIG)
	cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/desktop/keyhole $(ARGS)

test: test-fast test-asan

# PROVE: levels the winnability checker proves completely from their start (./test: all three).
PROVE ?=
test-fast: CONFIG = -DKEYHOLE_WERROR=ON -DKEYHOLE_BENCHMARKS=ON -DKEYHOLE_WINNABLE_PROVE=$(PROVE)
test-fast: build
	$(call TEST_ENV,$(BUILD)) ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DKEYHOLE_SANITIZE=ON -DKEYHOLE_BENCHMARKS=OFF \
	  -DCMAKE_BUILD_TYPE=Debug -DKEYHOLE_WERROR=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(call TEST_ENV,$(ASAN_BUILD)) $(ASAN_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The benchmarks of the desktop front end (docs/PERFORMANCE.md), each at three stage sizes.
bench: CONFIG = -DKEYHOLE_BENCHMARKS=ON
bench: build
	for b in $(BUILD)/benchmarks/bench_*; do $$b || exit 1; done

# keyhole-headless alone, without SDL, cairo, pango or librsvg (build-headless/app/).
HEADLESS_BUILD ?= build-headless
headless: deps
	cmake -S . -B $(HEADLESS_BUILD) -G Ninja -DKEYHOLE_DESKTOP=OFF
	cmake --build $(HEADLESS_BUILD) -j $(JOBS)

# The Debian package, build/keyhole_VERSION_ARCH.deb (CPack).
package: build
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(HEADLESS_BUILD)
