#!/usr/bin/env bash
# Runs every test suite against the one shared build in build/ (make test
# builds it first). Independent suites run in parallel; each writes its log
# to build/test-logs/. Ends with one line: "N passed, N failed".
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD=${PEXO_BUILD_DIR:-build}
FUZZ_BUILD=${PEXO_FUZZ_BUILD_DIR:-build/fuzz}
FUZZ_SECONDS=${PEXO_FUZZ_SECONDS:-60}
LOGS=$BUILD/test-logs
rm -rf "$LOGS" && mkdir -p "$LOGS"

run_suite() {  # name, command...
  local name=$1; shift
  local start=$SECONDS
  "$@" >"$LOGS/$name.log" 2>&1
  local rc=$?
  echo "$rc $((SECONDS - start))" >"$LOGS/$name.status"
}

fuzz() {
  local corpus=$BUILD/fuzz-corpus
  mkdir -p "$corpus"
  printf '/index.html' >"$corpus/seed-index"
  printf '/pages/settings?x#y' >"$corpus/seed-query"
  printf '/a%%20b.txt' >"$corpus/seed-escape"
  "$FUZZ_BUILD/pexo-lookup-fuzz" -max_total_time="$FUZZ_SECONDS" -max_len=8192 -rss_limit_mb=1024 \
    -print_final_stats=1 "$corpus"
}

under_xvfb() {  # command...: runs it on a private X server
  # -displayfd picks a free display number.
  local fifo; fifo=$(mktemp -u) && mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  local xvfb=$!
  local display; read -r display <"$fifo"; rm -f "$fifo"
  DISPLAY=":$display" "$@"
  local rc=$?
  kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null
  return $rc
}

window() { under_xvfb node --test --test-concurrency=1 tests/window/; }

# The .deb files (make package): their checks, then installed into this
# machine (as root), used, and purged.
package() { under_xvfb node --test --test-concurrency=1 tests/package/; }

run_suite cpp ctest --test-dir "$BUILD" --output-on-failure &
run_suite unit node --test tests/unit/ &
run_suite browser node --test --test-concurrency=1 tests/browser/ &
run_suite server node --test tests/server/ &
run_suite window window &
run_suite fuzz fuzz &
run_suite package package &
wait

passed=0; failed=0; status=0; failed_logs=()
for name in cpp unit server browser window fuzz package; do
  read -r rc secs <"$LOGS/$name.status"
  log=$LOGS/$name.log
  case $name in
    cpp)  p=$(grep -oP 'tests failed out of \K\d+' "$log" || echo 0)
          f=$(grep -oP '\d+(?= tests failed out of)' "$log" || echo 0); p=$((p - f)) ;;
    fuzz) if [ "$rc" -eq 0 ]; then p=1; f=0; else p=0; f=1; fi ;;
    *)    p=$(grep -oP '^# pass \K\d+' "$log" || echo 0); f=$(grep -oP '^# fail \K\d+' "$log" || echo 0) ;;
  esac
  if [ "$rc" -ne 0 ] && [ "$f" -eq 0 ]; then f=1; fi  # a suite that died counts as a failure
  passed=$((passed + p)); failed=$((failed + f))
  printf '%-8s %s  (%d passed, %d failed, %ss)  log: %s\n' "$name" "$([ "$rc" -eq 0 ] && echo ok || echo FAILED)" "$p" "$f" "$secs" "$log"
  if [ "$rc" -ne 0 ]; then status=1; failed_logs+=("$log"); fi
done
# The failures come last, where a CI page that shows only the end of the output keeps them.
for log in "${failed_logs[@]}"; do
  echo "---- failures in $log ----"
  if grep -q '^ *not ok ' "$log"; then
    # Each failing test with its YAML block (error, location, stack), leaf tests only.
    awk '/^ *not ok /{keep=1; n=0; block=$0; next}
         keep{block=block "\n" $0; n++
              if ($0 ~ /^ *\.\.\.$/ || n > 40){keep=0; if (block !~ /subtestsFailed/) print block}}' "$log" | head -n 200
  else
    tail -n 60 "$log"
  fi
  echo "----"
done
echo "$passed passed, $failed failed"
exit $status
