# Entry points for a fresh Debian 12 machine: `make run` and `make test`.
.PHONY: deps build test run bench fuzz-build fuzz tsan format format-check fresh-check clean

JOBS        ?= $(shell nproc)
# Tests at a time: CI runs twice as many as it has cores (.ci/run).
TEST_JOBS   ?= $(JOBS)
TEST_DIR    ?= build/test
RUN_DIR     ?= build/run
BENCH_DIR   ?= build/bench
FUZZ_DIR    ?= build/fuzz
TSAN_DIR    ?= build/tsan
FUZZ_SECONDS ?= 60
GENERATOR   := -G Ninja

# ccache cannot reuse precompiled-header builds without these.
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
# Paths relative to the checkout, so that other checkouts share the cache.
export CCACHE_BASEDIR := $(CURDIR)

deps:
	@tools/deps.sh

# One compiler for the program that is tested and the program that is
# shipped: clang (the sanitized test tree's test batches also build in half
# the time they take with g++). CC and CXX, in the environment or on the
# command line, choose another; make's own defaults (cc, g++) do not count.
# A tree made with other compilers is made again (tools/configure-tree.sh).
ifeq ($(origin CC),default)
CC := clang
endif
ifeq ($(origin CXX),default)
CXX := clang++
endif
CONFIGURE   = CC=$(CC) CXX=$(CXX) tools/configure-tree.sh

build: deps
	$(CONFIGURE) $(TEST_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DQUARVO_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)

# A test entry without a time limit of its own ends after 10 minutes (four
# times the longest entry on two cores): a hung test fails the run instead of
# holding it until CI's own limit.
test: build
	rm -rf $(TEST_DIR)/test-home && mkdir -p $(TEST_DIR)/test-home/.config $(TEST_DIR)/test-home/tmp
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j $(TEST_JOBS)

run: deps
	$(CONFIGURE) $(RUN_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVO_TESTS=OFF
	cmake --build $(RUN_DIR) -j $(JOBS)
	exec $(RUN_DIR)/src/app/quarvo

bench: deps
	$(CONFIGURE) $(BENCH_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DQUARVO_TESTS=OFF -DQUARVO_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $$(find $(BENCH_DIR) -name '*_bench' -type f -perm -u+x | sort); do echo "== $$b"; $$b; done

# The libFuzzer targets (*_fuzz.cpp, one per reader of outside input), in
# one executable per tree (<tree>/fuzz/quarvo_fuzzers, started through the
# link <tree>/fuzz/<target>). The sanitized clang test tree builds them too, and CI runs each on its seeds
# and for a few seconds of new inputs (.ci/run). `make fuzz` runs them
# longer, in a clang tree of their own made for fuzzing (every library built
# with -O1 -fsanitize=fuzzer-no-link,address,undefined): each target on its
# seeds (the tests' fixtures and its kept findings, testdata/fuzz/<target>/
# beside it), then for FUZZ_SECONDS of new inputs, JOBS targets at a time;
# any crash, leak, timeout or sanitizer report fails it (tools/fuzz.sh).
FUZZ_FLAGS  := -O1 -gline-tables-only

fuzz-build: deps
	CC=clang CXX=clang++ tools/configure-tree.sh $(FUZZ_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE= \
	    "-DCMAKE_C_FLAGS=$(FUZZ_FLAGS)" "-DCMAKE_CXX_FLAGS=$(FUZZ_FLAGS)" -DQUARVO_TESTS=OFF -DQUARVO_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS)

fuzz: fuzz-build
	tools/fuzz.sh -j $(JOBS) $(FUZZ_DIR) $(FUZZ_SECONDS)

# The quick view's loader threads under ThreadSanitizer, in a clang tree of
# its own: the quick-view test binary and what it links with, then the
# loader tests. Any report fails it; the suppressions (tools/tsan.supp) only
# cover Qt's own uninstrumented libraries.
tsan: deps
	CC=clang CXX=clang++ tools/configure-tree.sh $(TSAN_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DQUARVO_TSAN=ON
	cmake --build $(TSAN_DIR) -j $(JOBS) --target quarvo_graphicsquickview_test
	cd $(TSAN_DIR) && QT_QPA_PLATFORM=offscreen \
	    TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/tools/tsan.supp" \
	    ./src/quarvo_graphicsquickview_test --gtest_filter='QVLoaders.*:PicturesQVThumbnails.*'

# Every C++ source of the checkout (git ls-files, new files once added) in
# the checked-in .clang-format style: `make format` formats the files that
# are not, `make format-check` lists them and fails, as CI does.
format:
	@tools/format.sh -j $(JOBS)

format-check:
	@tools/format.sh -j $(JOBS) --check

# CI on a clean clone of HEAD with nothing of this machine's own state: an
# emptied environment, empty home and XDG folders, only the listed packages'
# fonts (tools/fresh-check.sh; FRESH_FLAGS="--cold --cores 0,1" as CI).
fresh-check: deps
	tools/fresh-check.sh $(FRESH_FLAGS)

clean:
	rm -rf build
