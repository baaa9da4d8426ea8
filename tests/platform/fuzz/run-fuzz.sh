#!/usr/bin/env bash
# Fuzzes the picture facility's decoder paths (bmp, gif, jpg, ico, cur, png,
# webp, tif, svg, heic, avif, jxl, dng) with
# one clang build (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# of the facility's sources; the path is chosen when the fuzzer starts.
#
#   run-fuzz.sh build WORK_DIR              builds WORK_DIR/fuzz_pictures and
#                                           the seeds (WORK_DIR/seeds, made once)
#   run-fuzz.sh run WORK_DIR EXT [SECONDS]  fuzzes one path with that build
#   run-fuzz.sh WORK_DIR EXT [SECONDS]      both, for use by hand
#
# SECONDS defaults to 15. The corpus of each path (WORK_DIR/corpus-EXT) is
# kept between runs, so a later run goes on from where the last one ended.
# To fuzz longer than CI does, point WORK_DIR outside the source tree, e.g.
#   nice -n 15 tests/platform/fuzz/run-fuzz.sh ~/fuzz-work gif 1200
# A crash, hang, sanitizer report or a single allocation over 1 GB fails the
# run; the input is left in WORK_DIR/artifacts-EXT. Copy it into
# tests/platform/fuzz/findings/ (later runs start from it) and fix the
# facility.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(cd "$here/../../.." && pwd)"

build() {
  local work="$1"
  local cxx
  cxx="$(command -v clang++ || true)"
  if [ -z "$cxx" ]; then
    echo "clang++ is missing: install clang and libclang-rt-14-dev (scripts/debian-packages.txt)" >&2
    exit 1
  fi
  mkdir -p "$work"
  local qt_cflags qt_libs
  local libraries=(Qt6Gui libheif libavif libjxl libjxl_threads libraw_r)
  read -r -a qt_cflags <<< "$(pkg-config --cflags "${libraries[@]}")"
  # libraw's own OpenMP runtime comes with it: clang's -fopenmp would want
  # another one.
  read -r -a qt_libs <<< "$(pkg-config --libs "${libraries[@]}" | sed 's/-fopenmp//')"

  # The seeds, made once for every extension.
  if [ ! -d "$work/seeds" ]; then
    "$cxx" -std=c++20 -O1 -fPIC "${qt_cflags[@]}" "$here/make-seeds.cpp" "$top/tests/platform/picture_files.cpp" \
      "$top/tests/platform/modern_picture_files.cpp" \
      "${qt_libs[@]}" -o "$work/make-seeds"
    QT_QPA_PLATFORM=offscreen "$work/make-seeds" "$work/seeds.tmp"
    mv "$work/seeds.tmp" "$work/seeds"
  fi

  # Each source compiled on its own, as many at once as there are cores.
  local flags=(-std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize=vptr
               -fno-sanitize-recover=all -I"$top/src")
  local objects="$work/objects"
  rm -rf "$objects"
  mkdir -p "$objects"
  local sources=("$here/fuzz_pictures.cpp" "$top"/src/platform/animations.cpp "$top"/src/platform/pictures.cpp
                 "$top"/src/platform/picture_checks.cpp
                 "$top"/src/platform/bitmap_decoder.cpp "$top"/src/platform/decoders/*.cpp
                 "$top"/src/platform/wmf/*.cpp)
  local i=0 running=0 jobs
  jobs="$(nproc)"
  for source in "${sources[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
      wait -n
      running=$((running - 1))
    fi
    "$cxx" "${flags[@]}" "${qt_cflags[@]}" -c "$source" -o "$objects/$i.o" &
    running=$((running + 1))
    i=$((i + 1))
  done
  while [ "$running" -gt 0 ]; do
    wait -n
    running=$((running - 1))
  done
  "$cxx" "${flags[@]}" "$objects"/*.o "${qt_libs[@]}" -o "$work/fuzz_pictures"
  rm -rf "$objects"
}

run() {
  local work="$1" ext="$2" seconds="${3:-15}"
  if [ ! -x "$work/fuzz_pictures" ] || [ ! -d "$work/seeds/$ext" ]; then
    echo "no fuzzer or seeds for $ext in $work: run '$0 build $work' first" >&2
    exit 1
  fi
  mkdir -p "$work/corpus-$ext" "$work/artifacts-$ext"
  cp "$work/seeds/$ext"/* "$work/corpus-$ext/"
  if compgen -G "$here/findings/*.$ext" > /dev/null; then
    cp "$here"/findings/*."$ext" "$work/corpus-$ext/"
  fi

  export ASAN_OPTIONS="detect_leaks=0:detect_container_overflow=0:allocator_may_return_null=1"
  export UBSAN_OPTIONS="print_stacktrace=1"
  export QT_QPA_PLATFORM=offscreen
  export FUZZ_EXTENSION="$ext"
  # Each input gets 10 s, 2.5 GB in all and 1 GB in one allocation at most:
  # a slower or larger one is a finding too.
  "$work/fuzz_pictures" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -malloc_limit_mb=1024 \
    -max_len=65536 -artifact_prefix="$work/artifacts-$ext/" -print_final_stats=1 "$work/corpus-$ext"
  echo "fuzzing $ext ended cleanly after ${seconds}s"
}

case "${1:?build, run or a work folder}" in
  build) build "${2:?work folder}" ;;
  run) run "${2:?work folder}" "${3:?extension}" "${4:-15}" ;;
  *) build "$1" && run "$1" "${2:?extension}" "${3:-15}" ;;
esac
