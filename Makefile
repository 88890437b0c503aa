# Build, test, benchmark and fuzz both programs. `make test` works on a fresh machine.
BUILD       ?= build
BENCH_BUILD ?= build-bench
FUZZ_BUILD  ?= build-fuzz
ASAN_BUILD  ?= build-asan
JOBS        ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 20

export QT_QPA_PLATFORM ?= offscreen

# The builds run make inside make: without this every step prints the folder
# it enters and leaves.
MAKEFLAGS += --no-print-directory

.PHONY: all deps configure build test asan bench fuzz format format-check run run-dunmarsh clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
asan: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON -DQV_WERROR=OFF >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	@bash scripts/run-benchmarks.sh $(BENCH_BUILD)

fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@bash scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

SOURCES = $$(git ls-files '*.cpp' '*.h')

format: deps
	@clang-format -i $(SOURCES)

# Fails, naming each place, when a source is not as clang-format would write it.
format-check: deps
	@clang-format --dry-run --Werror $(SOURCES)

# Velmora on the bundled sample game, in a real window (the headless platform
# of the tests is dropped); it runs in its build folder, where it keeps its
# settings and temporary files.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target velmora
	@cd $(BUILD)/apps/velmora && env -u QT_QPA_PLATFORM ./velmora samples/fbgame.xml

# Dunmarsh on the bundled sample season, in a real window. It starts in a
# fresh copy of samples/start beside a copy of samples/data (zelfb.ini points
# at ../data), so the settings and reports it writes stay in the build folder.
DUNMARSH_RUN = $(BUILD)/run-dunmarsh
run-dunmarsh: configure
	@cmake --build $(BUILD) -j $(JOBS) --target dunmarsh
	@rm -rf $(DUNMARSH_RUN)
	@mkdir -p $(DUNMARSH_RUN)
	@cp -R samples/start $(DUNMARSH_RUN)/start
	@cp -R samples/data $(DUNMARSH_RUN)/data
	@cd $(DUNMARSH_RUN)/start && env -u QT_QPA_PLATFORM $(abspath $(BUILD))/apps/dunmarsh/dunmarsh

clean:
	@rm -rf $(BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(ASAN_BUILD)
