#!/usr/bin/env bash
# run.sh: installs what is missing, builds Kelvaro and starts the game with the default gamepack.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh release
exec ./build/release/bin/kelvaro "$@"
