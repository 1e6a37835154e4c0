#!/bin/sh
# Builds the automation shell once for each given db.js, in one build folder
# (only the bundle and the link are redone between them), and keeps each
# binary with its db.js under OUT/NAME, laid out as startup.mjs reads a build.
#
# usage: tests/bench/db-form-builds.sh OUT NAME=DB_JS [NAME=DB_JS ...]
set -eu
out=$(realpath -m "$1")
shift
src=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$out"
for spec in "$@"; do
  name=${spec%%=*}
  cp "${spec#*=}" "$out/db.js"
  cmake -S "$src" -B "$out/build" -G Ninja -DPEXO_BUILD_SHELL=ON -DPEXO_DB_JS="$out/db.js" >/dev/null
  cmake --build "$out/build" -j2 --target pexo-zizurez-automation
  mkdir -p "$out/$name/www/assets/js"
  cp "$out/build/pexo-zizurez-automation" "$out/$name/"
  cp "$out/build/www/assets/js/db.js" "$out/$name/www/assets/js/db.js"
done
