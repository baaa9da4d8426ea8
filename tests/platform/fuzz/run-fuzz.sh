#!/usr/bin/env bash
# Builds the picture fuzzer for one extension with clang (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) against the picture
# facility's sources and runs it for a bounded time from generated seeds and
# earlier findings.
#   run-fuzz.sh WORK_DIR EXTENSION SECONDS
# A crash, hang, sanitizer report or a single allocation over 1 GB fails the
# run; the input is left in WORK_DIR/artifacts. Copy it into
# tests/platform/fuzz/findings/ and fix the facility.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(cd "$here/../../.." && pwd)"
work="${1:?work folder}"
ext="${2:?extension}"
seconds="${3:-15}"

cxx="$(command -v clang++ || true)"
if [ -z "$cxx" ]; then
  echo "clang++ is missing: install clang and libclang-rt-14-dev (scripts/debian-packages.txt)" >&2
  exit 1
fi
mkdir -p "$work/corpus-$ext" "$work/artifacts-$ext"
read -r -a qt_cflags <<< "$(pkg-config --cflags Qt6Gui)"
read -r -a qt_libs <<< "$(pkg-config --libs Qt6Gui)"

# The seeds, made once for every extension.
if [ ! -d "$work/seeds" ]; then
  "$cxx" -std=c++20 -O1 -fPIC "${qt_cflags[@]}" "$here/make-seeds.cpp" "$top/tests/platform/picture_files.cpp" \
    "${qt_libs[@]}" -o "$work/make-seeds"
  QT_QPA_PLATFORM=offscreen "$work/make-seeds" "$work/seeds.tmp"
  mv "$work/seeds.tmp" "$work/seeds"
fi

flags=(-std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize=vptr
       -fno-sanitize-recover=all -I"$top/src" "-DFUZZ_EXTENSION=\"$ext\"")
"$cxx" "${flags[@]}" "${qt_cflags[@]}" "$here/fuzz_pictures.cpp" "$top"/src/platform/pictures.cpp \
  "$top"/src/platform/picture_checks.cpp "$top"/src/platform/bitmap_decoder.cpp "$top"/src/platform/wmf/*.cpp \
  "${qt_libs[@]}" -o "$work/fuzz_$ext"

cp "$work/seeds/$ext"/* "$work/corpus-$ext/"
if compgen -G "$here/findings/*.$ext" > /dev/null; then
  cp "$here"/findings/*."$ext" "$work/corpus-$ext/"
fi

export ASAN_OPTIONS="detect_leaks=0:detect_container_overflow=0:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
# Each input gets 10 s, 2.5 GB in all and 1 GB in one allocation at most:
# a slower or larger one is a finding too.
"$work/fuzz_$ext" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -malloc_limit_mb=1024 \
  -max_len=65536 -artifact_prefix="$work/artifacts-$ext/" -print_final_stats=1 "$work/corpus-$ext"
echo "fuzzing $ext ended cleanly after ${seconds}s"
