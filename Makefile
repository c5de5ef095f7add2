# The two everyday commands: `make run` starts the program, `make test` runs every test.
# Both install what is missing first (tools/setup.sh). `make run` builds in ./build;
# `make test` builds the test programs once with the sanitizers in ./build-sanitize and
# the programs alone in ./build-checks. `make package` makes the Debian package in ./build.

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DZIFARION_WERROR=ON
endif

# The builds of `make test` compile each library as a few large files: a third
# of the compiler's time, for builds that are made whole more often than edited.
TEST_BUILD_FLAGS ?= -DCMAKE_UNITY_BUILD=ON

SANITIZE_DIR ?= build-sanitize
CHECKS_DIR ?= build-checks
FUZZ_SECONDS ?= 60

.PHONY: all setup configure build run test bench package fuzz sanitize checks clean

all: build

setup:
	@bash tools/setup.sh

configure: setup
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The program finds its text library at ../Zifarion/Interpritation/ from its
# working directory, so it is started from inside the Zifarion folder.
run: build
	cd Zifarion && ../$(BUILD_DIR)/bin/zifarion

# Every test once: the test programs built with the sanitizers, then the checks
# that need only a plain build of the programs. CI runs this.
test: sanitize checks

# Every benchmark once, each figure printed beside its goal (bench/summary.py).
bench: build
	python3 bench/summary.py $(BUILD_DIR)

package: build
	cmake --build $(BUILD_DIR) --target package

# Every fuzz target for FUZZ_SECONDS each, one after the other. What they find
# stays in $(BUILD_DIR)/fuzz-work: new inputs in corpus/, failures in crashes/.
fuzz: setup
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DZIFARION_FUZZERS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target zifarion_fuzz
	@for target in $(BUILD_DIR)/fuzz/bin/fuzz_*; do \
		echo "== $$target, $(FUZZ_SECONDS) s"; \
		fuzz/run-fuzzer $$target $(FUZZ_SECONDS) $(BUILD_DIR)/fuzz-work || exit 1; \
	done

# The whole suite once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer: any error or leak stops the test that meets it.
# The checks of the package, the formatting and the Windows sources run no
# code of ours, so they run in `make test` and `make checks` only. SDL keeps
# memory for threads it did not start that nothing frees;
# tests/sanitizer/lsan.supp names it.
SANITIZE_SKIP = ^(package_.*|formatting|windows_syntax)$$
# Then the tests that start threads of their own (the music's thread, the
# saving threads of --out-dir) once more, built with ThreadSanitizer.
TSAN_DIR ?= build-tsan
TSAN_TESTS = platform_music_player cli_report_files_batch
TSAN_PATTERN = ^(platform_music_player|cli_report_files_batch)$$
sanitize: setup
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DZIFARION_SANITIZE=ON \
		-DZIFARION_BUILD_BENCH=OFF $(TEST_BUILD_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && \
		ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS) -E '$(SANITIZE_SKIP)'
	cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DZIFARION_SANITIZE_THREAD=ON \
		-DZIFARION_BUILD_BENCH=OFF $(TEST_BUILD_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(TSAN_DIR) -j $(JOBS) --target $(TSAN_TESTS)
	cd $(TSAN_DIR) && \
		TSAN_OPTIONS=halt_on_error=1:suppressions=$(CURDIR)/tests/sanitizer/tsan.supp \
		ctest --output-on-failure -R '$(TSAN_PATTERN)'

# What the sanitizer build leaves out, on a plain build of the programs alone:
# the package, the formatting, the Windows sources and the library. No test
# program is built here.
checks: setup
	cmake -S . -B $(CHECKS_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DZIFARION_TEST_PROGRAMS=OFF \
		-DZIFARION_BUILD_BENCH=OFF $(TEST_BUILD_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(CHECKS_DIR) -j $(JOBS)
	cd $(CHECKS_DIR) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(TSAN_DIR) $(CHECKS_DIR)
