#!/usr/bin/env bash
# Sets up (packages, build) and runs the whole test suite headless.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/setup.sh"
cd "$top/build"
export QT_QPA_PLATFORM=offscreen
# Tests that need a real X server start their own Xvfb (see tests/xvfb-test.sh).
ctest --output-on-failure -j "$(nproc)" "$@"
