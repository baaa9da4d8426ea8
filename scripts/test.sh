#!/usr/bin/env bash
# Sets up and runs the whole test suite headless, in six phases:
#   packages         installs the Debian packages that are missing
#   build            build/: optimised, compiler warnings are errors
#   tests            build/'s tests
#   sanitizer build  build-sanitize/: under AddressSanitizer and
#                    UndefinedBehaviorSanitizer
#   sanitizer tests  build-sanitize/'s tests, where any sanitizer report fails
#                    the test that made it (not the package check)
#   fuzz             bounded fuzz runs of the picture decoders and the metafile
#                    renderer, built by clang with its own sanitizers
# Each phase prints one line with its time when it ends; a failed phase stops
# only the phases that need it. At the end come the phase lines again and,
# for each failure, the test's name and the first lines of its report. The
# whole output of every phase is kept in build-logs/.
# Arguments go to every ctest run (e.g. -R tst_pictures).
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(dirname "$here")"
logs="$top/build-logs"
rm -rf "$logs"
mkdir -p "$logs"
# Tests that need a real X server or a bus start their own (tests/CMakeLists.txt):
# Xvfb, and openbox where they need a window manager (tests/support/x_server.h).
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

phase_lines=()
failed_phases=()
# One line for each failed test, "phase|log|test": phases run in a pipeline,
# so the list is a file.
failed_tests="$logs/failed-tests"
: > "$failed_tests"

since() {
  local s=$((SECONDS - $1))
  printf '%d min %02d s' $((s / 60)) $((s % 60))
}

# phase NAME COMMAND...: runs the command, its output also into NAME's log,
# and ends with NAME's line.
phase() {
  local name="$1" start=$SECONDS line status
  shift
  echo "== $name"
  "$@" 2>&1 | tee "$logs/${name// /-}.log"
  status=${PIPESTATUS[0]}
  if [ "$status" -eq 0 ]; then
    line="$(printf '%-16s passed in %s' "$name" "$(since "$start")")"
  else
    line="$(printf '%-16s FAILED in %s' "$name" "$(since "$start")")"
    failed_phases+=("$name")
  fi
  echo "== $line"
  phase_lines+=("$line")
  return "$status"
}

skip() {
  local line
  line="$(printf '%-16s skipped: %s' "$1" "$2")"
  echo "== $line"
  phase_lines+=("$line")
}

# tests PHASE TREE CTEST-ARGS...: runs the tree's tests, keeps their log and
# notes the ones that failed.
tests() {
  local name="$1" tree="$2" status log
  shift 2
  log="$logs/${name// /-}.tests.log"
  rm -f "$tree/Testing/Temporary/LastTestsFailed.log"
  (cd "$tree" && ctest --output-on-failure -j "$jobs" "$@")
  status=$?
  cp "$tree/Testing/Temporary/LastTest.log" "$log" 2>/dev/null
  if [ -f "$tree/Testing/Temporary/LastTestsFailed.log" ]; then
    while IFS=: read -r _ test; do
      echo "$name|$log|$test" >> "$failed_tests"
    done < "$tree/Testing/Temporary/LastTestsFailed.log"
  fi
  return "$status"
}

# first_lines FILE PATTERN: the first lines of FILE that match PATTERN, or
# its last lines when none does.
first_lines() {
  grep -m 12 -E "$2" "$1" || tail -n 12 "$1"
}

# The first lines of a failed test's report in a ctest log: its failures,
# errors and sanitizer reports with their stacks.
report() {
  awk -v name="$2" '
    $0 ~ "^[0-9]+/[0-9]+ Testing: " && $NF == name { inside = 1; next }
    inside && /^<end of output>/ { exit }
    inside && body { print }
    inside && /^Output:/ { getline; body = 1 }
  ' "$1" > "$logs/report.tmp"
  first_lines "$logs/report.tmp" \
    'FAIL!|Loc:|QFATAL|ERROR:|SUMMARY:|runtime error|leak of|^ +#[0-9]+ 0x|Segmentation|Aborted|deadly signal|Totals:'
  rm -f "$logs/report.tmp"
}

if phase packages "$here/setup.sh" --packages-only; then
  if phase build "$here/setup.sh" --no-packages; then
    phase tests tests tests "$top/build" -LE fuzz "$@"
  else
    skip tests "build failed"
  fi
  if phase "sanitizer build" "$here/setup.sh" --no-packages --sanitize; then
    ASAN_OPTIONS="halt_on_error=1:detect_stack_use_after_return=1" \
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
      phase "sanitizer tests" tests "sanitizer tests" "$top/build-sanitize" -LE 'fuzz|package' "$@"
  else
    skip "sanitizer tests" "sanitizer build failed"
  fi
  if [ -f "$top/build/CTestTestfile.cmake" ]; then
    phase fuzz tests fuzz "$top/build" -L fuzz "$@"
  else
    skip fuzz "build/ is not configured"
  fi
fi

echo
echo "== Summary"
printf '   %s\n' "${phase_lines[@]}"
while IFS='|' read -r name log test; do
  echo
  echo "-- $test failed ($name):"
  report "$log" "$test" | sed 's/^/   /'
done < "$failed_tests"
for name in "${failed_phases[@]}"; do
  # A test phase's failed tests are shown above; any other failure here.
  grep -q "^$name|" "$failed_tests" && continue
  echo
  echo "-- $name failed:"
  first_lines "$logs/${name// /-}.log" 'error|Error|E: |No tests were found' | sed 's/^/   /'
done
echo
echo "Whole output of each phase: $logs/"
[ ${#failed_phases[@]} -eq 0 ]
