# Front door: `make run` starts the calculator, `make test` runs every test.
# Each target first installs the Debian packages it needs (scripts/setup.sh);
# ./do does the same on a machine that has not even make yet.

FUZZ_SECONDS ?= 30
ARGS ?=

.PHONY: run build test program-check unit-tests fuzz fuzz-smoke bench install deb clean \
        setup-program setup-bench setup-test setup-style setup-deb tidy format

run: build
	./build/release/pelmora $(ARGS)

# The program alone: no tests, no benchmarks.
build: setup-program
	cmake --preset release >/dev/null
	cmake --build --preset release

test: setup-test program-check unit-tests fuzz-smoke

# The program exactly as `make run` builds it, started once through its pipe.
program-check: build
	bash tests/cli/pipe_sum.sh build/release/pelmora

unit-tests: setup-test
	cmake --preset test >/dev/null
	cmake --build --preset test
	ctest --preset test

fuzz: setup-test
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz

# A short run of every fuzz target over its seed corpus.
fuzz-smoke: fuzz
	bash scripts/fuzz-smoke.sh build/fuzz $(FUZZ_SECONDS)

bench: setup-bench
	cmake --preset bench >/dev/null
	cmake --build --preset bench
	bash scripts/run-benchmarks.sh build/bench

# The checks of .clang-tidy over every source file (needs the test build's
# compile commands), and the layout of .clang-format applied to the sources.
tidy: setup-style unit-tests
	git ls-files 'src/*.cpp' | xargs -P2 -n8 clang-tidy-14 -p build/test --quiet --warnings-as-errors='*'

format: setup-style
	git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'fuzz/*.cpp' 'fuzz/*.h' | xargs clang-format-14 -i

install: build
	cmake --install build/release

# The Debian package, built by debhelper in a copy of the source under
# build/deb/ and checked by lintian: build/deb/pelmora_VERSION_ARCH.deb.
deb: setup-deb
	bash scripts/build-deb.sh

setup-program setup-bench setup-test setup-style setup-deb:
	@bash scripts/setup.sh $(@:setup-%=%)

clean:
	rm -rf build
