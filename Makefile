# Front door: `make run` starts the calculator, `make test` runs every test.
# Both install what they need on a fresh Debian machine (see scripts/setup.sh).

FUZZ_SECONDS ?= 30
ARGS ?=

.PHONY: run build test unit-tests fuzz fuzz-smoke bench setup install clean

run: build
	./build/release/pelmora $(ARGS)

build: setup
	cmake --preset release >/dev/null
	cmake --build --preset release

test: unit-tests fuzz-smoke

unit-tests: setup
	cmake --preset test >/dev/null
	cmake --build --preset test
	ctest --preset test

fuzz: setup
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz

# A short run of every fuzz target over its seed corpus.
fuzz-smoke: fuzz
	bash scripts/fuzz-smoke.sh build/fuzz $(FUZZ_SECONDS)

bench: build
	bash scripts/run-benchmarks.sh build/release

install: build
	cmake --install build/release

setup:
	@bash scripts/setup.sh

clean:
	rm -rf build
