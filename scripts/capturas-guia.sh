#!/usr/bin/env bash
# Makes the pictures of the user's guide (docs/guia/capturas/) again from the
# program, under a virtual display, on the first example. Run it
# after changing a window that the guide shows; with names (as in
# docs/guia/capturas/NOMBRE.png), only those pictures are made again.
#   ./scripts/capturas-guia.sh [NOMBRE...]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$raiz/build" --target vorsel-capturas
# The same look whatever the desktop's settings, so that the pictures change
# only when the windows do.
export QT_QPA_PLATFORMTHEME= QT_STYLE_OVERRIDE=Fusion
xvfb-run -a -s '-screen 0 1280x900x24' \
  "$raiz/build/app/capturas/vorsel-capturas" "$raiz/docs/guia/capturas" \
  "$raiz/ejemplos" "$@"
