# Set-up and everyday commands. Each target installs the Debian packages it needs when missing.
BUILD      ?= build
TEST_BUILD ?= build-test
ARGS       ?=
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

PACKAGES := g++ clang cmake ninja-build pkg-config libgtest-dev libbenchmark-dev \
            qt6-base-dev libjpeg62-turbo-dev libexpat1-dev libsane-dev sane-utils \
            fonts-ipafont-gothic hamradio-files alsa-utils qt6-translations-l10n \
            libwmf-dev libemf2svg-dev qt6-svg-dev

.PHONY: deps build run test check bench fuzz clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUROZI_TESTS=OFF
	cmake --build $(BUILD) -j2

run: build
	mkdir -p station
	cd station && ../$(BUILD)/ZurozI $(ARGS)

# The benchmarks are built too (not run), so that they never fall behind the code.
TEST_CONFIG := -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZUROZI_SANITIZE=ON -DZUROZI_WERROR=ON -DZUROZI_BENCH=ON

# Builds from scratch and runs every test under AddressSanitizer and UndefinedBehaviorSanitizer,
# with warnings as errors.
test: deps
	rm -rf $(TEST_BUILD)
	cmake -S . -B $(TEST_BUILD) $(TEST_CONFIG)
	cmake --build $(TEST_BUILD) -j2
	cd $(TEST_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

# Everyday work: the same build as `make test`, but incremental, without installing anything.
check:
	cmake -S . -B $(TEST_BUILD) $(TEST_CONFIG)
	cmake --build $(TEST_BUILD) -j2
	cd $(TEST_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZUROZI_TESTS=OFF -DZUROZI_GUI=OFF -DZUROZI_BENCH=ON
	cmake --build build-bench -j2
	bash bench/run.sh build-bench

# Runs each libFuzzer target for about 30 seconds.
fuzz: deps
	CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUROZI_TESTS=OFF -DZUROZI_GUI=OFF -DZUROZI_FUZZ=ON
	cmake --build build-fuzz -j2
	for f in build-fuzz/fuzz/fuzz_*; do mkdir -p build-fuzz/corpus/$$(basename $$f); $$f -max_total_time=30 build-fuzz/corpus/$$(basename $$f) || exit 1; done

clean:
	rm -rf $(BUILD) $(TEST_BUILD) build-bench build-fuzz
