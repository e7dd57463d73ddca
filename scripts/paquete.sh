#!/usr/bin/env bash
# Builds the Debian package of Vorsel (installing what it needs) and leaves
# it in build/paquete/: install it with
#   sudo apt install ./build/paquete/vorsel_*.deb
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$raiz/build" --target vorsel vorsel-cli
cpack --config "$raiz/build/CPackConfig.cmake"
ls "$raiz"/build/paquete/vorsel_*.deb
