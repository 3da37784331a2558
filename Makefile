# Everything starts here. Each target sets itself up: missing Debian packages are installed
# (tools/setup.sh), the build folder is configured, and only what is needed is built.
#
#   make run     play (with no display: the whole game walked headless, with screenshots);
#                ARGS="--scene PlayerCreator" opens one screen first
#   make test    sanitizer build of everything, every test through CTest (the scenario scripts
#                play an optimised build without sanitizers), a short fuzz run
#   make scenarios-sanitized  the scenario scripts against the sanitizer build of the game
#   make demo    headless showcase run; screenshots land in build/demo/
#   make bench   optimised build and the benchmarks
#   make fuzz    clang libFuzzer build; runs each fuzz target for FUZZ_SECONDS (default 60)
#   make fuzz-long  each fuzz target for FUZZ_LONG_SECONDS (default 1800) with FUZZ_WORKERS
#                processes (default: every core), the corpus kept in build/fuzz/corpus between
#                runs; prints each target's executions
#   make format  clang-format the sources

JOBS      ?= $(shell nproc)
BUILD     := build
DEV_DIR   := $(BUILD)/dev
TEST_DIR  := $(BUILD)/test
SCENARIO_DIR := $(BUILD)/scenario
SCENARIO_GAME := $(abspath $(SCENARIO_DIR))/apps/tinselle
BENCH_DIR := $(BUILD)/bench
FUZZ_DIR  := $(BUILD)/fuzz
FUZZ_SECONDS ?= 60
TEST_FUZZ_SECONDS ?= 15
FUZZ_LONG_SECONDS ?= 1800
FUZZ_WORKERS ?= $(shell nproc)
# The fuzz targets are listed once, in fuzz/CMakeLists.txt, which writes this file.
FUZZ_LIST := $(FUZZ_DIR)/fuzz-targets.txt
FUZZ_ENV  := SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TINSELLE_TEST=1
DEMO_DIR  := $(BUILD)/demo
RUN_DIR   := $(BUILD)/run
RUN_WALK  := tests/scenarios/flow-first-play.txt
CMAKE_GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: setup build-dev run demo test test-configure scenarios-sanitized bench fuzz fuzz-build fuzz-long format clean

setup:
	@bash tools/setup.sh

$(DEV_DIR)/CMakeCache.txt: | setup
	cmake -S . -B $(DEV_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DTINSELLE_BUILD_TESTS=OFF

build-dev: setup $(DEV_DIR)/CMakeCache.txt
	cmake --build $(DEV_DIR) -j $(JOBS) --target tinselle tinselle-tool

run: build-dev
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(DEV_DIR)/apps/tinselle $(ARGS); \
	else \
	  echo "No display found: playing the game headless from launch ($(RUN_WALK))."; \
	  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy bash tests/scenarios/run-scenario.sh \
	    $(DEV_DIR)/apps/tinselle $(RUN_WALK) $(RUN_DIR) > $(BUILD)/run.log 2>&1 \
	    || { tail -n 30 $(BUILD)/run.log; echo "The walk failed; full log: $(abspath $(BUILD)/run.log)"; exit 1; }; \
	  echo "Screenshots of the walk are in $(abspath $(RUN_DIR))/shots:"; ls -1 $(RUN_DIR)/shots; \
	fi

demo: build-dev
	@rm -rf $(DEMO_DIR) && mkdir -p $(DEMO_DIR)/data
	@for script in tests/scenarios/demo*.txt; do \
	  $(DEV_DIR)/apps/tinselle --headless --fixed-dt 0.0166667 --seed 1 \
	    --data-dir $(DEMO_DIR)/data --shots $(DEMO_DIR) --script $$script || exit 1; \
	done
	@echo "Demo screenshots are in $(abspath $(DEMO_DIR)):"; ls -1 $(DEMO_DIR)/*.png

$(TEST_DIR)/CMakeCache.txt: | setup
	cmake -S . -B $(TEST_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DTINSELLE_SANITIZE=ON \
	  -DTINSELLE_WERROR=ON -DTINSELLE_BUILD_TESTS=ON -DTINSELLE_SCENARIO_GAME:FILEPATH=$(SCENARIO_GAME)

# A test folder configured before the scenarios had a build of their own is pointed at it.
test-configure: setup $(TEST_DIR)/CMakeCache.txt
	@grep -qxF 'TINSELLE_SCENARIO_GAME:FILEPATH=$(SCENARIO_GAME)' $(TEST_DIR)/CMakeCache.txt || \
	  cmake -S . -B $(TEST_DIR) -DTINSELLE_SCENARIO_GAME:FILEPATH=$(SCENARIO_GAME)

# The game the scenario scripts play: optimised, no sanitizers (they would make each script
# 25-50 times slower).
$(SCENARIO_DIR)/CMakeCache.txt: | setup
	cmake -S . -B $(SCENARIO_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DTINSELLE_BUILD_TESTS=OFF

TEST_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1

test: test-configure $(SCENARIO_DIR)/CMakeCache.txt
	cmake --build $(SCENARIO_DIR) -j $(JOBS) --target tinselle
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && $(TEST_ENV) ctest --output-on-failure -j $(JOBS) --timeout 600
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(TEST_FUZZ_SECONDS)

# The same scenario tests, playing the sanitizer build of the game instead.
scenarios-sanitized: test-configure
	cmake --build $(TEST_DIR) -j $(JOBS) --target tinselle
	cd $(TEST_DIR) && TINSELLE_SCENARIO_GAME=$(abspath $(TEST_DIR))/apps/tinselle $(TEST_ENV) \
	  ctest --output-on-failure -j $(JOBS) --timeout 3000 -L '^scenario$$'

$(BENCH_DIR)/CMakeCache.txt: | setup
	cmake -S . -B $(BENCH_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DTINSELLE_BUILD_TESTS=OFF \
	  -DTINSELLE_BUILD_BENCH=ON

bench: setup $(BENCH_DIR)/CMakeCache.txt
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@# A benchmark fails when it exits non-zero or reports an error (SkipWithError). The table of
	@# the performance goals (bench_perf_goals) comes last.
	@failed=""; for b in $(BENCH_DIR)/bench/bench_*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	  case "$$b" in *.log|*/bench_perf_goals) continue;; esac; \
	  log="$$b.log"; \
	  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$$b" > "$$log" 2>&1; status=$$?; cat "$$log"; \
	  if [ $$status -ne 0 ] || grep -q "ERROR OCCURRED" "$$log"; then failed="$$failed $$(basename $$b)"; fi; \
	done; \
	SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy $(BENCH_DIR)/bench/bench_perf_goals || failed="$$failed bench_perf_goals"; \
	if [ -n "$$failed" ]; then echo "failing benchmarks:$$failed"; exit 1; fi

$(FUZZ_DIR)/CMakeCache.txt: | setup
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug \
	  -DTINSELLE_BUILD_TESTS=OFF -DTINSELLE_BUILD_FUZZ=ON -DTINSELLE_SANITIZE=ON

fuzz-build: setup $(FUZZ_DIR)/CMakeCache.txt
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers

fuzz: fuzz-build
	@while read -r f opts; do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$f; \
	  echo "== $$f for $(FUZZ_SECONDS) s"; \
	  if ! $(FUZZ_ENV) $(FUZZ_DIR)/fuzz/$$f $$opts \
	    -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
	    $(FUZZ_DIR)/corpus/$$f fuzz/seeds/$$f > $(FUZZ_DIR)/$$f.log 2>&1 < /dev/null; then \
	    tail -n 60 $(FUZZ_DIR)/$$f.log; echo "$$f failed; full log: $(FUZZ_DIR)/$$f.log"; exit 1; \
	  fi; \
	  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' $(FUZZ_DIR)/$$f.log; \
	done < $(FUZZ_LIST)

# Fork mode: FUZZ_WORKERS child processes fuzz at once and merge what they find into the kept
# corpus; crashes land in build/fuzz/artifacts/. The last status line counts every execution.
fuzz-long: fuzz-build
	@mkdir -p $(FUZZ_DIR)/artifacts
	@while read -r f opts; do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$f; \
	  echo "== $$f for $(FUZZ_LONG_SECONDS) s on $(FUZZ_WORKERS) workers"; \
	  if ! $(FUZZ_ENV) $(FUZZ_DIR)/fuzz/$$f $$opts -fork=$(FUZZ_WORKERS) \
	    -max_total_time=$(FUZZ_LONG_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	    -artifact_prefix=$(FUZZ_DIR)/artifacts/$$f- \
	    $(FUZZ_DIR)/corpus/$$f fuzz/seeds/$$f > $(FUZZ_DIR)/$$f-long.log 2>&1 < /dev/null; then \
	    tail -n 60 $(FUZZ_DIR)/$$f-long.log; echo "$$f failed; full log: $(FUZZ_DIR)/$$f-long.log"; exit 1; \
	  fi; \
	  grep -E '^#[0-9]+' $(FUZZ_DIR)/$$f-long.log | tail -n 1 | \
	    sed -E 's/^#([0-9]+):.*corp: ([0-9]+).*/  \1 executions, corpus of \2 inputs/'; \
	done < $(FUZZ_LIST)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
