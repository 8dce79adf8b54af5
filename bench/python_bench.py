#!/usr/bin/env python3
"""What the Python module costs beside what it wraps (figures in the README).

Usage: PYTHONPATH=build/python python3 bench/python_bench.py [BUILD_DIR]

1. tfion.solve(26, 20) against the library's Solve, timed by
   BUILD_DIR/api_bench (Google Benchmark) in turns with the Python calls;
   the best of each is kept, since the machine is shared.
2. tfion.solve_many over the 7,260 ions Z = 1..120, N = 1..Z against
   `tfion solve --batch` on the same ions with the same number of threads
   (the whole command: start, reading, solving and the CSV to /dev/null).
3. phi over an array of a million points of one ion, in double and in long
   double.
4. tfion.cell for aluminium at 2.7 g/cm^3 and 10 eV against the cell
   solver's call, timed by BUILD_DIR/cell_bench, in turns as in 1.
5. tfion.cell_many over the 41 x 41 table of aluminium (density 1e-4 to
   1e4 g/cm^3 by T = 0.01 to 1e5 eV) against the same table made by
   `tfion cell --density 1e-4:1e4:41 --temperature 0.01:1e5:41` with the
   same number of threads (the whole command, its CSV to /dev/null).
6. cell_many(..., method="table", quantities=["zstar"]) over 10^6 random
   states (Z 1 to 120, 1e-6 to 1e4 g/cm^3, A/Z 1 to 3, T 1e-3 to 1e5 eV)
   against more_fit over the same arrays, in turns, the best of each (CPU).
The single-threaded figures (1, 3 and 4) are CPU time, as Google Benchmark
reports the library's, so that other work on a shared machine does not
count; the threaded ones (2 and 5) are elapsed time and CPU time (all
threads), the two taken in turns.
"""
import json
import os
import resource
import subprocess
import sys
import tempfile
import time
import timeit

import numpy

import tfion

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build"
ROUNDS = 5


def best(function, repeat, clock=time.perf_counter):
    """The shortest of `repeat` runs of function(), in seconds of the clock."""
    times = []
    for _ in range(repeat):
        start = clock()
        function()
        times.append(clock() - start)
    return min(times)


def cpu_seconds():
    """CPU time of this process and of its finished children, all threads."""
    children = resource.getrusage(resource.RUSAGE_CHILDREN)
    return time.process_time() + children.ru_utime + children.ru_stime


def timed(function):
    """(elapsed, CPU) seconds of one run of function()."""
    wall, cpu = time.perf_counter(), cpu_seconds()
    function()
    return time.perf_counter() - wall, cpu_seconds() - cpu


def library_us(bench, name):
    """One benchmark's CPU time per call, microseconds, from BUILD_DIR/bench."""
    out = subprocess.run([os.path.join(BUILD, bench), f"--benchmark_filter={name}$",
                          "--benchmark_min_time=0.5", "--benchmark_format=json"],
                         capture_output=True, text=True, check=True).stdout
    measured = json.loads(out)["benchmarks"][0]
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[measured["time_unit"]]
    return measured["cpu_time"] * scale


def python_us(call, calls):
    return min(timeit.repeat(call, number=calls, repeat=3, timer=time.process_time)) / calls * 1e6


def compare_call(label, bench, name, call, calls):
    """The Python call against the library's, in turns, the best of each."""
    library, wrapped = [], []
    for _ in range(ROUNDS):
        library.append(library_us(bench, name))
        wrapped.append(python_us(call, calls))
    print(f"{label}: library {min(library):.1f} us, tfion {min(wrapped):.1f} us, "
          f"ratio {min(wrapped) / min(library):.3f}")


def compare_many(label, command, call):
    """`command --jobs J` against call(J), in turns, on 1, 2, 4, 8 and all cores."""
    cores = len(os.sched_getaffinity(0))
    for jobs in sorted({1, 2, 4, 8, cores}):
        timed_command, timed_call = [], []
        for _ in range(3):
            timed_command.append(timed(lambda: subprocess.run(
                command + ["--jobs", str(jobs)], stdout=subprocess.DEVNULL, check=True)))
            timed_call.append(timed(lambda: call(jobs)))
        (command_wall, command_cpu), (call_wall, call_cpu) = (
            [min(t[k] for t in times) for k in (0, 1)] for times in (timed_command, timed_call))
        print(f"{label} on {jobs:2d} threads: command {command_wall:.3f} s "
              f"({command_cpu:.3f} s CPU), tfion {call_wall:.3f} s ({call_cpu:.3f} s CPU), "
              f"ratio {call_wall / command_wall:.3f} ({call_cpu / command_cpu:.3f} CPU)")


def main():
    compare_call("solve(26, 20)", "api_bench", "BM_SolveThroughTheApi",
                 lambda: tfion.solve(26, 20), 4000)

    z, n = zip(*[(z, n) for z in range(1, 121) for n in range(1, z + 1)])
    z, n = numpy.array(z), numpy.array(n)
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as batch:
        batch.write("".join(f"{a} {b}\n" for a, b in zip(z, n)))
        batch.flush()
        compare_many(f"{len(z)} ions, solve --batch and solve_many,",
                     [os.path.join(BUILD, "tfion"), "solve", "--batch", batch.name],
                     lambda jobs: tfion.solve_many(z, n, jobs=jobs))

    ion = tfion.solve(26, 20)
    for dtype in (numpy.float64, numpy.longdouble):
        x = numpy.linspace(0, ion.x0, 1000000).astype(dtype)
        print(f"phi on 10^6 points ({numpy.dtype(dtype).name}): "
              f"{best(lambda: ion.phi(x), 5, time.process_time):.3f} s")

    aluminium = 26.9815385
    compare_call("cell(13, density=2.7, mass=A, temperature=10)", "cell_bench",
                 "BM_Cell/Al_solid_10eV",
                 lambda: tfion.cell(13, density=2.7, mass=aluminium, temperature=10), 200)
    density = numpy.geomspace(1e-4, 1e4, 41)[:, None]
    temperature = numpy.geomspace(0.01, 1e5, 41)
    compare_many("41 x 41 cells, tfion cell and cell_many,",
                 [os.path.join(BUILD, "tfion"), "cell", "13", "--mass", str(aluminium),
                  "--density", "1e-4:1e4:41", "--temperature", "0.01:1e5:41"],
                 lambda jobs: tfion.cell_many(13, density=density, mass=aluminium,
                                              temperature=temperature, jobs=jobs))
    compare_table_and_fit()


def compare_table_and_fit(count=1000000):
    """The table's Z* and More's fit over the same 10^6 states, side by side."""
    rng = numpy.random.default_rng(29)
    z = rng.integers(1, 121, count).astype(float)
    mass = z * rng.uniform(1, 3, count)
    density = 10 ** rng.uniform(-6, 4, count)
    temperature = 10 ** rng.uniform(-3, 5, count)
    table, fit = [], []
    for _ in range(3):
        table.append(best(lambda: tfion.cell_many(z, density=density, mass=mass,
                                                  temperature=temperature, method="table",
                                                  quantities=["zstar"]), 1, time.process_time))
        fit.append(best(lambda: tfion.more_fit(z, density, mass, temperature), 1,
                        time.process_time))
    print(f"10^6 states: cell_many(method='table', quantities=['zstar']) {min(table):.3f} s, "
          f"more_fit {min(fit):.3f} s, ratio {min(table) / min(fit):.3f}")


if __name__ == "__main__":
    main()
