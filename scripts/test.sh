#!/usr/bin/env bash
# Builds OrvexStats with its tests and runs every test through ctest, each
# test case on its own, so that a case that skips shows as skipped; the
# reasons of the skips are printed after ctest's summary. With CI set,
# warnings fail the build and a missing public fixture fails its tests.
# CTEST_PARALLEL_LEVEL sets how many cases run at once (default: one per
# processor).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORVEX_BUILD_DIR:-$here/build}"
"$here/scripts/deps.sh"
strict=()
if [ -n "${CI+set}" ]; then strict=(-DORVEX_WARNINGS_AS_ERRORS=ON); fi
"$here/scripts/build.sh" "${strict[@]}"
cd "$build"
status=0
ctest --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 4)}" || status=$?
# GoogleTest writes a skip's reason on the line after "Skipped".
log=Testing/Temporary/LastTest.log
if grep -q ': Skipped$' "$log" 2>/dev/null; then
  echo "Why tests were skipped (how many, and the reason):"
  grep -A1 ': Skipped$' "$log" | grep -v -e ': Skipped$' -e '^--$' | sort | uniq -c
fi
exit "$status"
