#!/usr/bin/env bash
# Builds the program (installing what it needs), without its tests, and
# starts it.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
. "$raiz/scripts/cache-compilador.sh"
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cache_compilador[@]}"
# Only the program and vorsel-cli; the tests are built by scripts/pruebas.sh.
cmake --build "$raiz/build" --target vorsel
cd "$raiz/build/app" && exec ./vorsel "$@"
