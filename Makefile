# make run: install what is missing, build, start the textbook at its title page.
# make test: install what is missing, build, run every test.
# make bench: build and run the start-up, page and memory benchmark.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build run test bench clean

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/zorelynka

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The benchmark's build speaks only when it fails, so that the run prints its tables alone.
bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target zorelynka-bench >$(BUILD)/bench-build.log 2>&1 \
		|| { cat $(BUILD)/bench-build.log; exit 1; }
	@QT_QPA_PLATFORM=offscreen ./$(BUILD)/zorelynka-bench

clean:
	rm -rf $(BUILD)
