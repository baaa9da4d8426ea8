#!/usr/bin/env bash
# Sets up (packages, builds) and runs the whole test suite headless, twice:
# in build/ (optimised, warnings are errors), then in build-sanitize/ under
# AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails the
# test that made it. The fuzz runs and the package check run once, in build/
# (the fuzz targets carry their own sanitizers).
# Arguments go to both ctest runs (e.g. -R tst_pictures).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export QT_QPA_PLATFORM=offscreen
# Tests that need a real X server start their own Xvfb, and openbox where they
# need a window manager (see tests/support/x_server.h).

"$top/scripts/setup.sh"
(cd "$top/build" && ctest --output-on-failure -j "$(nproc)" "$@")

"$top/scripts/setup.sh" --sanitize
export ASAN_OPTIONS="halt_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
(cd "$top/build-sanitize" && ctest --output-on-failure -j "$(nproc)" -E 'fuzz|^package$' "$@")
