#!/usr/bin/env bash
# Sets everything up and runs every test: first the normal build, then the
# whole suite again built with AddressSanitizer and UndefinedBehaviorSanitizer,
# where any finding stops the run.
set -euo pipefail
cd "$(dirname "$0")/.."
# A warning fails the build here, so the tree stays -Wall -Wextra clean; a
# player's build (scripts/play.sh) is not held up by a new compiler's warning.
werror=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON
TAROVIN_CMAKE_ARGS="$werror ${TAROVIN_CMAKE_ARGS:-}" scripts/setup.sh
jobs=$(nproc)
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 -DTAROVIN_SANITIZE=ON "$werror" >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build-asan --output-on-failure -j"$jobs"
