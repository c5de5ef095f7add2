# The two everyday commands: `make run` starts the program, `make test` runs every test.
# Both install what is missing first (tools/setup.sh) and build in ./build.
# `make package` makes the Debian package in ./build.

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DZIFARION_WERROR=ON
endif

.PHONY: all setup configure build run test bench package clean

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

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD_DIR)/bin/zifarion-bench

package: build
	cmake --build $(BUILD_DIR) --target package

clean:
	rm -rf $(BUILD_DIR)
