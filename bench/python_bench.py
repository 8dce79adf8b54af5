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
The single-threaded figures (1 and 3) are CPU time, as api_bench reports
the library's, so that other work on a shared machine does not count; the
threaded ones (2) are elapsed time and CPU time (all threads), the two
commands taken in turns.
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


def library_solve_us():
    """The library's Solve(26, 20), microseconds, from api_bench."""
    out = subprocess.run([os.path.join(BUILD, "api_bench"),
                          "--benchmark_filter=BM_SolveThroughTheApi$",
                          "--benchmark_min_time=0.5", "--benchmark_format=json"],
                         capture_output=True, text=True, check=True).stdout
    return json.loads(out)["benchmarks"][0]["cpu_time"]


def python_solve_us():
    calls = 4000
    return min(timeit.repeat(lambda: tfion.solve(26, 20), number=calls, repeat=3,
                             timer=time.process_time)) / calls * 1e6


def main():
    library, wrapped = [], []
    for _ in range(ROUNDS):
        library.append(library_solve_us())
        wrapped.append(python_solve_us())
    print(f"solve(26, 20): library {min(library):.1f} us, tfion.solve {min(wrapped):.1f} us, "
          f"ratio {min(wrapped) / min(library):.3f}")

    z, n = zip(*[(z, n) for z in range(1, 121) for n in range(1, z + 1)])
    z, n = numpy.array(z), numpy.array(n)
    cores = len(os.sched_getaffinity(0))
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as batch:
        batch.write("".join(f"{a} {b}\n" for a, b in zip(z, n)))
        batch.flush()
        for jobs in sorted({1, 2, 4, 8, cores}):
            command = [os.path.join(BUILD, "tfion"), "solve", "--batch", batch.name,
                       "--jobs", str(jobs)]
            timed_batch, timed_many = [], []
            for _ in range(3):
                timed_batch.append(timed(lambda: subprocess.run(
                    command, stdout=subprocess.DEVNULL, check=True)))
                timed_many.append(timed(lambda: tfion.solve_many(z, n, jobs=jobs)))
            (batch_wall, batch_cpu), (many_wall, many_cpu) = (
                [min(t[k] for t in times) for k in (0, 1)] for times in (timed_batch, timed_many))
            print(f"{len(z)} ions on {jobs:2d} threads: tfion solve --batch {batch_wall:.3f} s "
                  f"({batch_cpu:.3f} s CPU), solve_many {many_wall:.3f} s ({many_cpu:.3f} s CPU), "
                  f"ratio {many_wall / batch_wall:.3f} ({many_cpu / batch_cpu:.3f} CPU)")

    ion = tfion.solve(26, 20)
    for dtype in (numpy.float64, numpy.longdouble):
        x = numpy.linspace(0, ion.x0, 1000000).astype(dtype)
        print(f"phi on 10^6 points ({numpy.dtype(dtype).name}): "
              f"{best(lambda: ion.phi(x), 5, time.process_time):.3f} s")


if __name__ == "__main__":
    main()
