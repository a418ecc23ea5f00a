#!/usr/bin/env bash
# Configures and builds OrvexStats into build/ (or $ORVEX_BUILD_DIR): the
# program, its tools and the tests.
#
#   build.sh [--programs] [CMAKE-ARGUMENTS...]
#
# --programs builds the program and its tools only. A build folder that it
# makes leaves the tests out (and so needs no GoogleTest) until a build
# without --programs asks for them. The other arguments go to cmake's
# configure step. CMAKE_BUILD_PARALLEL_LEVEL sets the number of jobs
# (default: one per processor).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORVEX_BUILD_DIR:-$here/build}"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 4)}"
configure=()
target=()
if [ "${1:-}" = "--programs" ]; then
  shift
  target=(--target orvex-programs)
  [ -f "$build/CMakeCache.txt" ] || configure=(-DORVEX_BUILD_TESTS=OFF)
else
  configure=(-DORVEX_BUILD_TESTS=ON)
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${configure[@]}" "$@" >/dev/null
cmake --build "$build" -j "$jobs" "${target[@]}"
