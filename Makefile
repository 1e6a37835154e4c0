# Pexo Zizurez Secondary: build, run and test.
#   make run     install what is missing, build, open the app
#   make test    install what is missing, build, run every test suite
#   make bench   print the lookup and start-up figures

BUILD      ?= build
FUZZ_BUILD ?= build/fuzz
JOBS       ?= $(shell nproc)
SERVER_HOST ?= pexo-server

.PHONY: all deps build run test bench fuzz clean

all: build

deps:
	@scripts/install-deps.sh

$(BUILD)/build.ninja: CMakeLists.txt
	cmake -S . -B $(BUILD) -G Ninja -DPEXO_SERVER_HOST=$(SERVER_HOST)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/pexo-zizurez

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DPEXO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

test: build fuzz
	@scripts/run-tests.sh

bench: build
	$(BUILD)/pexo-lookup-bench --benchmark_min_time=0.5
	xvfb-run -a -s "-screen 0 1280x1024x24" node tests/bench/startup.mjs

clean:
	rm -rf $(BUILD)
