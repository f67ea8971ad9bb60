# The two commands: `make play ARGS="..."` runs the headless player; `make test` runs every test.
PRESET ?= debug
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: setup configure build play test bench clean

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
	@$(MAKE) --no-print-directory build PRESET=release
	./build/release/bench/tamblin-bench $(ARGS)

clean:
	rm -rf build
