#!/usr/bin/env bash
# End to end on a large problem: vorsel-cli calcular (and, with --todas,
# vorsel-cli todas) against a SimPy model of the same shop and rule, in one
# run, each repeated; prints the median wall time, CPU time and peak memory.
#
#   bench/comparar.sh [--todas] [--repeticiones N] [VORSEL_CLI]
#
# The problem: 20 machines with rule 2, 6,000 parts of 10 phases, about
# 20,000 orders released within one day (long queues), built by vorsel-cli
# generar from fixed seeds. The SimPy model needs Debian's python3-simpy3.
set -euo pipefail
todas=0
repeticiones=3
cli=build/cli/vorsel-cli
while [ $# -gt 0 ]; do
  case "$1" in
    --todas) todas=1 ;;
    --repeticiones) repeticiones=$2; shift ;;
    *) cli=$1 ;;
  esac
  shift
done
cli=$(realpath "$cli")
modelo=$(realpath "$(dirname "$0")/modelo_simpy.py")
carpeta=$(mktemp -d)
trap 'rm -rf "$carpeta"' EXIT
cd "$carpeta"
export LANG=C.UTF-8 LC_ALL=C.UTF-8

desde="2026-03-02 08:00:00"
hasta="2026-03-02 18:00:00"
"$cli" crear-bd g.abs > /dev/null
"$cli" generar --bd g.abs --maquinas 20 --regla 2 --piezas 6000 --fases 10 10 --semilla 1 > /dev/null
for s in 2 3 4; do
  "$cli" generar --bd g.abs --pedidos 100 --desde "$desde" --hasta "$hasta" --semilla $s > /dev/null
done
"$cli" generar --bd g.abs --pedidos 33 --desde "$desde" --hasta "$hasta" --semilla 5 > /dev/null
"$cli" exportar-problema --bd g.abs problema.tlx > /dev/null

# Median of the lines "wall cpu MiB" of a file.
mediana() {
  sort -n -k"$2" "$1" | awk -v k="$2" '{v[NR]=$k} END {print v[int((NR+1)/2)]}'
}

medir() {  # name, command...
  local nombre=$1
  shift
  : > medidas.txt
  for _ in $(seq "$repeticiones"); do
    /usr/bin/time -f "%e %U %S %M" -o t.txt "$@" > salida.txt
    awk '{printf "%s %.2f %.1f\n", $1, $2 + $3, $4 / 1024}' t.txt >> medidas.txt
  done
  printf "%-34s reloj %6s s   cpu %6s s   pico %7s MiB\n" "$nombre" \
    "$(mediana medidas.txt 1)" "$(mediana medidas.txt 2)" "$(mediana medidas.txt 3)"
}

echo "problema: $(sed -n '/^Pedidos/{n;p}' problema.tlx) pedidos, mediana de $repeticiones"
medir "vorsel-cli calcular --regla 2" "$cli" calcular problema.tlx --regla 2
head -2 salida.txt | tail -1
medir "SimPy $(/usr/bin/python3 -c 'import simpy; print(simpy.__version__)')" /usr/bin/python3 "$modelo" problema.tlx
cat salida.txt
if [ "$todas" = 1 ]; then
  medir "vorsel-cli todas" "$cli" todas problema.tlx --semilla 1
fi
