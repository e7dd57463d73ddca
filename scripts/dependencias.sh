#!/usr/bin/env bash
# Installs the Debian packages that Vorsel needs to build, run and test,
# only those that are missing. Uses sudo when not run as root.
set -euo pipefail
paquetes=(
  cmake ninja-build ccache lld g++ clang libclang-rt-14-dev
  qt6-base-dev qt6-svg-dev libqt6sql6-sqlite qt6-translations-l10n qt6-l10n-tools
  libqcustomplot-dev libsqlite3-dev libgtest-dev
  xvfb xauth fonts-dejavu-core
  desktop-file-utils shared-mime-info dpkg-dev
  python3-simpy3  # bench/comparar.sh: the SimPy model beside vorsel-cli
)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  echo "Instalando: ${faltan[*]}"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${faltan[@]}"
fi
