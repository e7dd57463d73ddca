#!/usr/bin/env bash
# Builds Vorsel (installing what it needs) and starts the program.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$raiz/build"
cd "$raiz/build/app" && exec ./vorsel "$@"
