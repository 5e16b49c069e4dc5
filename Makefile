# Entry points for a fresh Debian 12 machine: `make run` and `make test`.
.PHONY: deps build test run bench fuzz clean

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

$(TEST_DIR)/build.ninja:
	cmake -S . -B $(TEST_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DQUARVO_SANITIZE=ON

$(RUN_DIR)/build.ninja:
	cmake -S . -B $(RUN_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVO_TESTS=OFF

$(BENCH_DIR)/build.ninja:
	cmake -S . -B $(BENCH_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DQUARVO_TESTS=OFF -DQUARVO_BENCH=ON

build: deps $(TEST_DIR)/build.ninja
	cmake --build $(TEST_DIR) -j $(JOBS)

test: build
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: deps $(RUN_DIR)/build.ninja
	cmake --build $(RUN_DIR) -j $(JOBS)
	@if [ -x $(RUN_DIR)/src/app/quarvo ]; then exec $(RUN_DIR)/src/app/quarvo; \
	else echo "Quarvo has no program to start yet: its libraries are built and tested (make test), the program's start-up is not written yet."; fi

bench: deps $(BENCH_DIR)/build.ninja
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $$(find $(BENCH_DIR) -name '*_bench' -type f -perm -u+x | sort); do echo "== $$b"; $$b; done

# The stream loader's libFuzzer target, built with clang outside the gcc
# build: the core sources and the fuzz file, seeded with the test fixtures.
# Any crash, leak or sanitizer report ends the run with a non-zero status.
FUZZ_FLAGS   := -std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer \
                -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
FUZZ_SOURCES := $(filter-out %_test.cpp %_bench.cpp %_fuzz.cpp,$(wildcard src/core/*.cpp))
FUZZ_OBJECTS := $(patsubst src/%.cpp,$(FUZZ_DIR)/obj/%.o,$(FUZZ_SOURCES) src/core/TY_ObjectStream_fuzz.cpp)

fuzz: deps
	$(MAKE) -j $(JOBS) $(FUZZ_DIR)/stream_fuzz
	rm -rf $(FUZZ_DIR)/corpus && mkdir -p $(FUZZ_DIR)/corpus
	for f in src/core/testdata/*.hex; do \
	    perl -ne 's/#.*//; print pack("H*", join("", /([0-9A-Fa-f]{2})/g))' $$f \
	        > $(FUZZ_DIR)/corpus/$$(basename $$f .hex).bin; done
	cd $(FUZZ_DIR) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	    ./stream_fuzz -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=2048 -malloc_limit_mb=1024 \
	        -print_final_stats=1 -artifact_prefix=./ corpus

$(FUZZ_DIR)/obj/%.o: src/%.cpp
	@mkdir -p $(dir $@)
	clang++ $(FUZZ_FLAGS) -MMD -MP -Isrc $$(pkg-config --cflags Qt6Core Qt6Gui libxml-2.0) -c $< -o $@

$(FUZZ_DIR)/stream_fuzz: $(FUZZ_OBJECTS)
	clang++ $(FUZZ_FLAGS) $^ $$(pkg-config --libs Qt6Core Qt6Gui libxml-2.0) -o $@

-include $(FUZZ_OBJECTS:.o=.d)

clean:
	rm -rf build
