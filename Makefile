# Pexo Zizurez Secondary: build, run and test.
#   make run     install what is missing, build, open the app
#   make test    install what is missing, build, run every test suite
#   make package build the Debian packages of the app and of the account server in build/
#   make bench   print the lookup, start-up, evaluation, revision and account-server figures

BUILD      ?= build
FUZZ_BUILD ?= build/fuzz
JOBS       ?= $(shell nproc)
SERVER_HOST ?= pexo-server
SERVER_SCHEME ?= http

.PHONY: all deps configure build run test bench fuzz package clean

all: build

# What scripts/install-deps.sh installs: everything (all), or only what
# building and running need (make run: no browser, no WebDriver).
DEPS ?= all
run: DEPS = build

deps:
	@scripts/install-deps.sh $(DEPS)

# Configures on every build, so that the settings given here (SERVER_HOST=...)
# reach an existing build directory as well as a new one. The development
# build wants the whole shell: a missing library stops it here.
configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DPEXO_BUILD_SHELL=ON -DPEXO_SERVER_HOST=$(SERVER_HOST) -DPEXO_SERVER_SCHEME=$(SERVER_SCHEME)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/pexo-zizurez

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DPEXO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Both .deb files, from the build's install tree (packaging/make-debs.sh).
package: build
	packaging/make-debs.sh $(BUILD)

test: build fuzz package
	@scripts/run-tests.sh

# Start-up of the shipped db.js and of one of the full shipped size, each
# against the same bundles written in the earlier db.js form (an object
# literal evaluated when the script runs).
AB := $(BUILD)/bench-db

bench: build
	$(BUILD)/pexo-lookup-bench --benchmark_min_time=0.5 --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	node tests/bench/make-large-db.mjs --eager $(BUILD)/www/assets/js/db.js $(AB)-shipped-eager.js 0
	node tests/bench/make-large-db.mjs --eager $(BUILD)/www/assets/js/db.js $(AB)-large-eager.js
	node tests/bench/make-large-db.mjs $(BUILD)/www/assets/js/db.js $(AB)-large.js
	tests/bench/db-form-builds.sh $(AB) shipped-eager=$(AB)-shipped-eager.js large-eager=$(AB)-large-eager.js large=$(AB)-large.js
	xvfb-run -a -s "-screen 0 1280x1024x24" node tests/bench/startup.mjs --pairs \
	  "$(AB)/shipped-eager=shipped db.js, earlier form" "$(BUILD)=shipped db.js" \
	  "$(AB)/large-eager=full-size db.js, earlier form" "$(AB)/large=full-size db.js"
	xvfb-run -a -s "-screen 0 1280x1024x24" node tests/bench/evaluation.mjs $(BUILD)
	xvfb-run -a -s "-screen 0 1280x1024x24" node tests/bench/revision.mjs $(BUILD)
	PEXO_BUILD_DIR=$(abspath $(BUILD)) node tests/bench/account-server.mjs 1024 32,128 -- --signup-limit 1000
	$(BUILD)/pexo-server-bench

clean:
	rm -rf $(BUILD)
