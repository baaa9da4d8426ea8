#!/usr/bin/env bash
# Sets up (packages, build) and starts the viewer.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/setup.sh"
exec "$top/build/src/brannock-viewer"
