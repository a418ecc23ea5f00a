#!/usr/bin/env bash
# Builds OrvexStats and its tools (not the tests) and starts it on a
# generated sample database.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORVEX_BUILD_DIR:-$here/build}"
"$here/scripts/deps.sh" --run
"$here/scripts/build.sh" --programs
bin="$build/bin"
db="$bin/orvextdb.sqlite"
ini="$bin/OrvexStats.ini"
if [ ! -f "$db" ]; then
  echo "Generating the sample database $db"
  "$bin/orvex-sampledb" "$db"
fi
if [ ! -f "$ini" ]; then
  # The seven lines of the settings file: database, frame animation, minimum
  # games, ranking filter, times ran, show countries, stamp (empty: the
  # statistics are made at the first start).
  printf '%s\r\n' "$db" " 1 " " 30 " " 1 " " 0 " " 1 " "" > "$ini"
fi
exec "$bin/OrvexStats"
