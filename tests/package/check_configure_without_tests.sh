#!/usr/bin/env bash
# A packager's build with the tests off needs no more than the program does:
# it configures on a machine without Qt Test, which CMake is told to behave
# as if it were missing.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S "$source_dir" -B "$work" -G Ninja -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON \
    >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; echo "FAIL: the build without tests asks for Qt Test"; exit 1; }
echo "configures without Qt Test"
