#!/usr/bin/env bash
# test.sh: installs what is missing, builds Kelvaro and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh release
ctest --preset release -j "$(nproc)" "$@"
