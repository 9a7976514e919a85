# The way in. Every target first installs the Debian packages that it needs and lacks.

PRESET ?= release
PREFIX ?= /opt
FUZZ_SECONDS ?= 60
REQUESTS ?= 100000

BUILD := build/$(PRESET)
# Jobs at once for building and testing: N of make -jN, or JOBS=N, or else one for each core.
JOBS = $(or $(patsubst -j%,%,$(filter -j%,$(MAKEFLAGS))),$(shell nproc))
# The golden files keep the layout that orvac gives them.
SOURCES = $(shell find . -path ./build -prune -o -path ./tests/backend/golden -prune -o \( -name '*.cpp' -o -name '*.[ch]' \) -print)

.PHONY: all demo golden test endurance bench install fuzz format check-format clean

all:
	@scripts/install-packages build
	cmake --preset $(PRESET) $(if $(wildcard $(BUILD)/build.ninja),,-DBUILD_TESTING=OFF)
	cmake --build $(BUILD) --target kit --parallel $(JOBS)

demo: all
	@scripts/run-demo $(BUILD)/VORWconn $(BUILD)/demo

golden: all
	scripts/golden update $(BUILD)/VORWconn

test:
	@scripts/install-packages build test
	cmake --preset $(PRESET) -DBUILD_TESTING=ON
	cmake --build $(BUILD) --parallel $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error --parallel $(JOBS)

endurance:
	@scripts/install-packages build test
	cmake --preset $(PRESET) -DBUILD_TESTING=ON
	cmake --build $(BUILD) --target endurance_test
	ENDURANCE_REQUESTS=$(REQUESTS) $(BUILD)/tests/e2e/endurance_test

bench:
	@scripts/install-packages build bench
	cmake --preset release -DBUILD_TESTING=ON
	cmake --build build/release --target bench
	build/release/bench/bench $(BENCHMARKS)

install: all
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

fuzz:
	@scripts/install-packages build test
	cmake --preset fuzz
	cmake --build build/fuzz --target fuzzers
	scripts/run-fuzzers $(FUZZ_SECONDS) $(FUZZERS)

format:
	@scripts/install-packages test
	@clang-format -i $(SOURCES)

check-format:
	@scripts/install-packages test
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
