# The two commands: `make play ARGS="..."` runs the headless player; `make test` runs every test.
# A bare `make` lists every target.
PRESET ?= debug
JOBS ?= $(shell nproc)
ARGS ?=
# `make fuzz NAME` (or NAME=...): the harness to run, and for how long.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := $(shell sed -n 's/^set(TAMBLIN_FUZZ_TARGETS \(.*\))$$/\1/p' fuzz/targets.cmake)
ifeq ($(firstword $(MAKECMDGOALS)),fuzz)
  NAME ?= $(word 2,$(MAKECMDGOALS))
  # The word after `fuzz` names the harness; it is no goal of its own.
  ifneq ($(word 2,$(MAKECMDGOALS)),)
    $(eval $(word 2,$(MAKECMDGOALS)):;@:)
  endif
endif

.DEFAULT_GOAL := help
.PHONY: help setup configure build play test bench fuzz fuzz-check format check-format clean

help:
	@echo "make play ARGS=\"...\"   set up, build and run the headless player; relative paths in"
	@echo "                       ARGS are from the repository root (e.g. ARGS=\"--session sessions/example.session\")"
	@echo "make test              set up, build and run every test"
	@echo "make build             set up and build (PRESET=debug, release or asan; JOBS=N)"
	@echo "make bench             build the benchmarks only (release) and run them"
	@echo "make fuzz NAME         build one fuzz harness with clang and run it for FUZZ_SECONDS"
	@echo "                       (default $(FUZZ_SECONDS)); harnesses: $(FUZZ_TARGETS)"
	@echo "make fuzz-check        build every fuzz harness with clang and run each once over its"
	@echo "                       corpus, no fuzzing (seconds; CI does)"
	@echo "make format            format every C++ source with clang-format"
	@echo "make check-format      fail when a C++ source is not formatted (CI runs it)"
	@echo "make setup             install the Debian packages the build needs"
	@echo "make clean             remove build/"

setup:
	@bash scripts/setup

build/$(PRESET)/build.ninja: CMakeLists.txt CMakePresets.json
	cmake --preset $(PRESET) >/dev/null

configure: setup build/$(PRESET)/build.ninja

build: configure
	cmake --build build/$(PRESET) -j $(JOBS)

play: build
	./build/$(PRESET)/player/tamblin-player $(ARGS)

test: build
	ctest --test-dir build/$(PRESET) --output-on-failure -j $(JOBS)

bench:
	@$(MAKE) --no-print-directory configure PRESET=release
	cmake --build build/release -j $(JOBS) --target tamblin-bench
	./build/release/bench/tamblin-bench $(ARGS)

# New inputs go to build/fuzz/corpus/NAME (the seeds in fuzz/corpus/NAME stay as they are), a
# crash or leak to build/fuzz/artifacts/NAME/; add a reproducer to fuzz/corpus/NAME/ by hand.
fuzz:
ifeq ($(filter $(NAME),$(FUZZ_TARGETS)),)
	@echo "usage: make fuzz NAME [FUZZ_SECONDS=N] [ARGS=\"libFuzzer options\"]; NAME is one of: $(FUZZ_TARGETS)"
	@test -z "$(NAME)"
else
	@bash scripts/setup fuzz
	@test -f build/fuzz/build.ninja || cmake --preset fuzz >/dev/null
	cmake --build build/fuzz -j $(JOBS) --target fuzz_$(NAME)
	@mkdir -p build/fuzz/corpus/$(NAME) build/fuzz/artifacts/$(NAME)
	ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer \
	  ./build/fuzz/fuzz/fuzz_$(NAME) -max_total_time=$(FUZZ_SECONDS) \
	  -artifact_prefix=build/fuzz/artifacts/$(NAME)/ $(ARGS) build/fuzz/corpus/$(NAME) fuzz/corpus/$(NAME)
endif

# Every harness built with the fuzzing compiler and run once over its corpus, with no fuzzing: CI
# does it, so the clang build of the tree and the instrumented harnesses cannot break unseen.
fuzz-check:
	@bash scripts/setup fuzz
	@test -f build/fuzz/build.ninja || cmake --preset fuzz >/dev/null
	cmake --build build/fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for name in $(FUZZ_TARGETS); do \
	  ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer \
	    ./build/fuzz/fuzz/fuzz_$$name -runs=0 fuzz/corpus/$$name 2>build/fuzz/fuzz/$$name.log \
	    || { cat build/fuzz/fuzz/$$name.log; exit 1; }; \
	  echo "fuzz_$$name: every corpus file ran"; \
	done

format: setup
	git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format -i

check-format: setup
	git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror

clean:
	rm -rf build
