#!/usr/bin/env bash
# Builds the libFuzzer programs with clang and runs each one for a bounded time
# (seconds per target: first argument, 60 by default), starting from the kept
# inputs in tests/fuzz/casos/<target>/. With VORSEL_FUZZ_FIJO=1 (the test
# command sets it) every target runs a fixed number of inputs from a fixed
# seed instead, so that the same sources always give the same verdict; the
# seconds then only cap the run. An input that makes a reader crash,
# break its contract or hang is left in build-fuzz/artefactos/<target>/; keep
# it as a regression case by copying it into tests/fuzz/casos/<target>/.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
segundos="${1:-60}"
. "$raiz/scripts/cache-compilador.sh"
CC=clang CXX=clang++ cmake -S "$raiz" -B "$raiz/build-fuzz" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
  -DVORSEL_GUI=OFF -DVORSEL_FUZZ=ON "${cache_compilador[@]}" >/dev/null
# Longest first (with the test command's fixed inputs), so that the two
# cores end together.
objetivos=(ajustes ficheroproblema instancias fechas numeros)
declare -A ejecuciones=([ficheroproblema]=15000 [instancias]=5000 [numeros]=300000 [fechas]=100000 [ajustes]=100000)
cmake --build "$raiz/build-fuzz" --target "${objetivos[@]/#/fuzz_}"

# One target on each core: two run at a time, and the reports come out in
# the targets' order once all have ended.
fuzzea() {
  local t="$1" corpus artefactos estado=0
  local fijo=()
  corpus="$(mktemp -d)"
  cp "$raiz/tests/fuzz/casos/$t/"* "$corpus/"
  artefactos="$raiz/build-fuzz/artefactos/$t"
  mkdir -p "$artefactos"
  [ "${VORSEL_FUZZ_FIJO:-0}" = 1 ] && fijo=(-seed=1 -runs="${ejecuciones[$t]}")
  ASAN_OPTIONS=detect_leaks=1 "$raiz/build-fuzz/tests/fuzz/fuzz_$t" "${fijo[@]}" \
      -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artefactos/" "$corpus" > "$artefactos/registro.txt" 2>&1 || estado=$?
  echo "$estado" > "$artefactos/estado"
  rm -rf "$corpus"
}

for t in "${objetivos[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge 2 ]; do wait -n || true; done
  fuzzea "$t" &
done
wait

fallos=0
for t in "${objetivos[@]}"; do
  artefactos="$raiz/build-fuzz/artefactos/$t"
  if [ "${VORSEL_FUZZ_FIJO:-0}" = 1 ]; then
    echo "== fuzz_$t: ${ejecuciones[$t]} entradas desde la semilla 1 (máximo ${segundos} s)"
  else
    echo "== fuzz_$t durante ${segundos} s"
  fi
  if [ "$(cat "$artefactos/estado" 2>/dev/null)" != 0 ]; then
    fallos=$((fallos + 1))
    tail -n 30 "$artefactos/registro.txt"
    echo "fuzz_$t falló: guarde la entrada de $artefactos/ en tests/fuzz/casos/$t/"
  else
    grep -E '^stat::number_of_executed_units' "$artefactos/registro.txt" || true
  fi
done
[ "$fallos" -eq 0 ]
