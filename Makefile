# Entry points for a fresh Debian 12 machine: `make run` and `make test`.
.PHONY: deps build test run bench fuzz-build fuzz clean

JOBS        ?= $(shell nproc)
TEST_DIR    ?= build/test
RUN_DIR     ?= build/run
BENCH_DIR   ?= build/bench
FUZZ_DIR    ?= build/fuzz
FUZZ_SECONDS ?= 60
GENERATOR   := -G Ninja

# ccache cannot reuse precompiled-header builds without these.
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
# Paths relative to the checkout, so that other checkouts share the cache.
export CCACHE_BASEDIR := $(CURDIR)

deps:
	@tools/deps.sh

# The sanitized test tree compiles with clang: its test batches take half the
# time they take with gcc (code generation at -O0 with ASan/UBSan); `make run`
# and `make bench` stay on gcc, so every library compiles with both.
TEST_CC     ?= clang
TEST_CXX    ?= clang++

$(TEST_DIR)/build.ninja:
	CC=$(TEST_CC) CXX=$(TEST_CXX) cmake -S . -B $(TEST_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DQUARVO_SANITIZE=ON

$(RUN_DIR)/build.ninja:
	cmake -S . -B $(RUN_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVO_TESTS=OFF

$(BENCH_DIR)/build.ninja:
	cmake -S . -B $(BENCH_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DQUARVO_TESTS=OFF -DQUARVO_BENCH=ON

build: deps $(TEST_DIR)/build.ninja
	cmake --build $(TEST_DIR) -j $(JOBS)

test: build
	rm -rf $(TEST_DIR)/test-home && mkdir -p $(TEST_DIR)/test-home/.config $(TEST_DIR)/test-home/tmp
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: deps $(RUN_DIR)/build.ninja
	cmake --build $(RUN_DIR) -j $(JOBS)
	exec $(RUN_DIR)/src/app/quarvo

bench: deps $(BENCH_DIR)/build.ninja
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $$(find $(BENCH_DIR) -name '*_bench' -type f -perm -u+x | sort); do echo "== $$b"; $$b; done

# The libFuzzer targets (*_fuzz.cpp): one clang tree of all libraries built
# with -fsanitize=fuzzer-no-link,address,undefined, each target linked with
# -fsanitize=fuzzer. `make fuzz` runs every target for its share of
# FUZZ_SECONDS, seeded with the test fixtures; any crash, leak or sanitizer
# report ends the run with a non-zero status.
FUZZ_FLAGS  := -O1 -gline-tables-only

$(FUZZ_DIR)/build.ninja:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE= \
	    "-DCMAKE_C_FLAGS=$(FUZZ_FLAGS)" "-DCMAKE_CXX_FLAGS=$(FUZZ_FLAGS)" -DQUARVO_TESTS=OFF -DQUARVO_FUZZ=ON

fuzz-build: deps $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR) -j $(JOBS)

fuzz: fuzz-build
	tools/fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

clean:
	rm -rf build
