#!/usr/bin/env bash
# Installs the Debian packages listed in debian-packages.txt (only those missing),
# then configures and builds the viewer, its tests and its benchmarks in build/.
#   setup.sh                  build/: optimised, warnings are errors
#   setup.sh --sanitize       build-sanitize/: the viewer and its tests under
#                             AddressSanitizer and UndefinedBehaviorSanitizer
#                             (no benchmarks)
#   setup.sh --packages-only  the packages, nothing else
#   setup.sh --no-packages    (with or without --sanitize) the build only
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(dirname "$here")"

packages=yes build=yes sanitize=no
for option in "$@"; do
  case "$option" in
    --sanitize) sanitize=yes ;;
    --packages-only) build=no ;;
    --no-packages) packages=no ;;
    *) echo "setup.sh: unknown option $option" >&2; exit 2 ;;
  esac
done

if [ "$packages" = yes ]; then
  mapfile -t wanted < <(grep -v '^\s*#' "$here/debian-packages.txt" | sed 's/\s.*//' | grep -v '^$')
  missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -q
    $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
fi
[ "$build" = yes ] || exit 0

if [ "$sanitize" = yes ]; then
  tree="$top/build-sanitize"
  # -O1 keeps the sanitizers' reports exact and the build short; asserts stay on.
  cmake -S "$top" -B "$tree" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
        -DBRANNOCK_SANITIZE=ON -DBRANNOCK_BENCH=OFF >/dev/null
else
  tree="$top/build"
  # Optimised without debug information: it makes a fifth of the compile
  # time and half of the tree's size, and nobody steps through this tree (a
  # tree for the debugger: cmake -DCMAKE_BUILD_TYPE=Debug).
  cmake -S "$top" -B "$tree" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DBRANNOCK_WERROR=ON >/dev/null
fi
cmake --build "$tree" -j "$(nproc)"
