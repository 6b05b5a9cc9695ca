# Everyday commands. Each one first installs whatever Debian packages are missing.
#   make run             build and start Broadsider
#   make test            build and run every test
#   make test-sanitize   the same tests built with AddressSanitizer and UBSan
#   make bench           build and run the benchmarks
#   make install PREFIX=/usr/local
#   make package         build the Debian package build/broadsider_<version>_<arch>.deb
#   make format          lay out the C++ sources as .clang-format says
#   make format-check    list the sources make format would change and fail if there are any

BUILD_DIR    ?= build
SANITIZE_DIR ?= build-sanitize
PREFIX       ?= /usr/local
JOBS         ?= $(shell nproc)
CMAKE_ARGS   ?=

CONFIGURE = cmake -S . -DBROADSIDER_WERROR=ON $(CMAKE_ARGS)

.PHONY: deps build run test test-sanitize bench install package format format-check clean

deps:
	@./scripts/install-deps.sh

build: deps
	@$(CONFIGURE) -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/app/broadsider

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	@$(CONFIGURE) -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DBROADSIDER_SANITIZE=ON \
		-DBROADSIDER_BUILD_BENCHMARKS=OFF >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	./bench/run-all.sh $(BUILD_DIR)

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

package: build
	cd $(BUILD_DIR) && cpack -G DEB

format: deps
	@./scripts/format-sources.sh

format-check: deps
	@./scripts/format-sources.sh --check

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
