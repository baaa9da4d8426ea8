#!/usr/bin/env bash
# Builds the metafile fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) against the renderer's sources and runs it for
# a bounded time, starting from the fixtures, the seeds and earlier findings.
#   run-fuzz.sh WORK_DIR SECONDS
# A crash, hang or sanitizer report fails the run; the input that caused it
# is left in WORK_DIR/artifacts. Copy it into tests/platform/wmf/fuzz-findings/
# so that tst_wmf replays it on every run, then fix the renderer.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(cd "$here/../../../.." && pwd)"
work="${1:?work folder}"
seconds="${2:-30}"

cxx="$(command -v clang++ || true)"
if [ -z "$cxx" ]; then
  echo "clang++ is missing: install clang and libclang-rt-14-dev (scripts/debian-packages.txt)" >&2
  exit 1
fi
mkdir -p "$work/corpus" "$work/artifacts"

# Qt is not built with the sanitizers; leave out the checks that need every
# library instrumented.
flags=(-std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize=vptr
       -fno-sanitize-recover=all -I"$top/src")
read -r -a qt_cflags <<< "$(pkg-config --cflags Qt6Gui)"
read -r -a qt_libs <<< "$(pkg-config --libs Qt6Gui)"
"$cxx" "${flags[@]}" "${qt_cflags[@]}" "$here/fuzz_wmf.cpp" "$top"/src/platform/wmf/*.cpp \
  "${qt_libs[@]}" -o "$work/fuzz_wmf"

# Seeds: the producers' files and small files that use every record kind.
cp "$top"/tests/platform/wmf/fixtures/*.wmf "$here"/seeds/*.wmf "$work/corpus/"
if compgen -G "$top/tests/platform/wmf/fuzz-findings/*" > /dev/null; then
  cp "$top"/tests/platform/wmf/fuzz-findings/* "$work/corpus/"
fi

export ASAN_OPTIONS="detect_leaks=0:detect_container_overflow=0:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
# Each input gets 10 s and 2.5 GB at most: a slower or larger one is a
# finding too.
"$work/fuzz_wmf" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -max_len=65536 \
  -dict="$here/wmf.dict" -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$work/corpus"
echo "fuzzing ended cleanly after ${seconds}s"
