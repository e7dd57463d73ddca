#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The shop of a problem file (.tlx) simulated with SimPy 3 in plain Python:
every machine serves its queue first come, first served (rule 2), each order
runs the phases of its part's routing in phase order, an operation takes lot x
unit time + set-up time. It writes nothing and prints the operations
simulated, the end of the schedule and the seconds taken, so that the
benchmark can set the whole calculation of vorsel-cli beside it.

    /usr/bin/python3 bench/modelo_simpy.py problema.tlx

Needs Debian's python3-simpy3."""
import sys
import time

import simpy


def leer_tablas(ruta):
    """The four tables of a problem file: name, row count, then the rows."""
    with open(ruta, encoding="cp1252") as f:
        lineas = f.read().splitlines()
    tablas, i = [], 0
    while i < len(lineas) and lineas[i]:
        n = int(lineas[i + 1])
        tablas.append([fila.split("\t") for fila in lineas[i + 2:i + 2 + n]])
        i += 2 + n
    return tablas


def numero(texto):
    return float(texto.replace(",", "."))


def simular(ruta):
    maquinas, _piezas, hoja_ruta, pedidos = leer_tablas(ruta)
    entorno = simpy.Environment()
    recursos = {m[0]: simpy.Resource(entorno, capacity=1) for m in maquinas}
    rutas = {}
    for pieza, maquina, fase, tp, tu in hoja_ruta:
        rutas.setdefault(pieza, {}).setdefault(int(fase), (maquina, numero(tp), numero(tu)))
    rutas = {p: [f[k] for k in sorted(f)] for p, f in rutas.items()}
    inicio = min(numero(p[2]) for p in pedidos)
    operaciones = 0

    def pedido(lanzamiento, fases, lote):
        nonlocal operaciones
        yield entorno.timeout(lanzamiento)
        for maquina, tp, tu in fases:
            with recursos[maquina].request() as turno:
                yield turno
                operaciones += 1
                yield entorno.timeout(lote * tu + tp)

    for pieza, lote, fecha_pedido, _entrega in pedidos:
        minutos = (numero(fecha_pedido) - inicio) * 24 * 60
        entorno.process(pedido(minutos, rutas.get(pieza, []), round(numero(lote))))
    entorno.run()
    return operaciones, entorno.now


def main():
    t0 = time.perf_counter()
    c0 = time.process_time()
    operaciones, fin = simular(sys.argv[1])
    print(f"simpy {simpy.__version__}: {operaciones} operaciones, fin a los {fin:.2f} min, "
          f"{time.perf_counter() - t0:.2f} s, cpu {time.process_time() - c0:.2f} s")


if __name__ == "__main__":
    main()
