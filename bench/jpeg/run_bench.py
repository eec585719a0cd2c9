#!/usr/bin/env python3
"""Times repair-run on camera-like JPEGs against the scaled decode its output check needs.

Makes (once, cached in the corpus folder) N photos of WIDTHxHEIGHT (default 12 of 4000x3000) with cjpeg,
each carrying a real camera's Exif tags and a 160x120 Exif thumbnail written by exiftool, at qualities 80
to 94. Then, for each of R rounds (default 15), in turn:
  repair = repair-run on all the files in one process, into a work folder of the bench;
  limit  = `djpeg -scale 1/8` on each file (one process per file, output to /dev/null): the decode that
           the check of every repaired photo needs at least.
Prints the median and range of both, in wall-clock and in CPU time (user + system), the ratio of the
medians (goal: at most 1.10 in wall-clock time on a quiet machine), and the peak memory of one more
repair-run (by GNU time, when the package time is there).

Usage: run_bench.py REPAIR_RUN [REPAIR_RUN...] [--count N] [--size WxH] [--runs R] [--corpus DIR]
                    [--work DIR]
Several repair-run builds (before and after a change) are timed in turn within every round, so that a
change of load on the machine hits them alike.

Needs cjpeg and djpeg (libjpeg-turbo-progs) and exiftool (libimage-exiftool-perl).
"""
import argparse
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import damage_table  # noqa: E402  (its photo-like pictures and its Exif source)

GOAL = 1.10


def build_corpus(root, count, width, height):
    os.makedirs(root, exist_ok=True)
    parts = os.path.join(root, "parts")
    os.makedirs(parts, exist_ok=True)
    big = os.path.join(parts, "p%dx%d.ppm" % (width, height))
    small = os.path.join(parts, "p160x120.ppm")
    thumb = os.path.join(parts, "thumb160x120.jpg")
    if not os.path.exists(big):
        damage_table.make_ppm(big + ".tmp", width, height, 1)
        os.replace(big + ".tmp", big)
    if not os.path.exists(thumb):
        damage_table.make_ppm(small, 160, 120, 51)
        damage_table.cjpeg(small, thumb + ".tmp", ["-quality", "75"])
        with open(thumb + ".tmp", "rb") as f:
            data = damage_table.without_app0(f.read())
        with open(thumb, "wb") as f:
            f.write(data)
        os.remove(thumb + ".tmp")
    files = []
    for i in range(count):
        path = os.path.join(root, "IMG_%dx%d_%04d.JPG" % (width, height, i))
        if not os.path.exists(path):
            tmp = os.path.join(parts, "building.jpg")
            damage_table.cjpeg(big, tmp + ".jfif", ["-quality", str(80 + i % 15)])
            with open(tmp + ".jfif", "rb") as f:
                data = damage_table.without_app0(f.read())
            with open(tmp, "wb") as f:
                f.write(data)
            os.remove(tmp + ".jfif")
            damage_table.exiftool(["-TagsFromFile", damage_table.EXIF_SOURCE, "-all:all",
                                   "-ThumbnailImage<=" + thumb], tmp)
            os.replace(tmp, path)
        files.append(path)
    return files


def cpu_of_children():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


class Timed:
    """Wall-clock and CPU time (user + system of the child processes) of what runs inside."""

    def __enter__(self):
        self.start, self.cpu_start = time.perf_counter(), cpu_of_children()
        return self

    def __exit__(self, *exc):
        self.wall = time.perf_counter() - self.start
        self.cpu = cpu_of_children() - self.cpu_start


def time_repair(repair_run, work, files):
    with Timed() as t:
        run = subprocess.run([repair_run, "--work", work] + files, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True)
    if run.returncode == 2:
        sys.exit("%s did nothing (exit status 2): is %s a work folder it may use?" % (repair_run, work))
    statuses = [line.split("\t")[1] for line in run.stdout.splitlines()]
    return t, statuses


def time_limit(files):
    with Timed() as t:
        for path in files:
            subprocess.run(["djpeg", "-scale", "1/8", "-outfile", os.devnull, path], check=True)
    return t


def peak_memory_kb(command):
    """Peak resident memory by GNU time (package time), or None without it. A child's own rusage from
    this process would count the memory of the Python process it was forked from."""
    if not os.access("/usr/bin/time", os.X_OK):
        return None
    run = subprocess.run(["/usr/bin/time", "-f", "%M"] + command, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True)
    return int(run.stderr.split()[-1])


def describe(values):
    return "%.3f s (%.3f to %.3f)" % (statistics.median(values), min(values), max(values))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("repair_run", nargs="+", help="repair-run; several are timed in turn in every round")
    ap.add_argument("--count", type=int, default=12)
    ap.add_argument("--size", default="4000x3000")
    ap.add_argument("--runs", type=int, default=15)
    ap.add_argument("--corpus", default=os.path.join(tempfile.gettempdir(), "lumivex-speed-corpus"))
    ap.add_argument("--work", help="folder for the work folders of repair-run (default: a new one in the temp "
                    "folder)")
    args = ap.parse_args()
    runners = [os.path.abspath(r) for r in args.repair_run]
    width, height = (int(v) for v in args.size.split("x"))
    files = build_corpus(args.corpus, args.count, width, height)
    work_root = None
    if not args.work:
        work_root = tempfile.mkdtemp(prefix="lumivex-speed-")
    # A work folder of its own for each build: a run refuses a folder that another build filled.
    works = {r: os.path.join(args.work or work_root, "work%d" % i) for i, r in enumerate(runners)}
    repairs = {r: [] for r in runners}
    statuses = {}
    peaks = {}
    limits = []
    try:
        # One untimed round of each warms the page cache and the dynamic loader.
        for r in runners:
            time_repair(r, works[r], files)
        time_limit(files)
        for _ in range(args.runs):
            for r in runners:
                timed, statuses[r] = time_repair(r, works[r], files)
                repairs[r].append(timed)
            limits.append(time_limit(files))
        for r in runners:
            peaks[r] = peak_memory_kb([r, "--work", works[r]] + files)
    finally:
        if work_root:
            shutil.rmtree(work_root, ignore_errors=True)

    def median(runs, what):
        return statistics.median(getattr(t, what) for t in runs)

    print("files: %d of %dx%d with Exif thumbnails, %d MB" %
          (len(files), width, height, sum(os.path.getsize(f) for f in files) // 2**20))
    print("rounds: %d, median (range)" % args.runs)
    print("djpeg -scale 1/8  wall %s, cpu %s" %
          (describe([t.wall for t in limits]), describe([t.cpu for t in limits])))
    for r in runners:
        runs = repairs[r]
        peak = "%.1f MB" % (peaks[r] / 1024) if peaks[r] else "not measured (needs /usr/bin/time)"
        print("%s: %d of %d repaired (status 5), peak memory %s" % (r, statuses[r].count("5"), len(files), peak))
        print("  repair-run      wall %s, cpu %s" %
              (describe([t.wall for t in runs]), describe([t.cpu for t in runs])))
        print("  ratio: %.2f wall (goal <= %.2f), %.2f cpu (steadier on a busy machine)" %
              (median(runs, "wall") / median(limits, "wall"), GOAL,
               median(runs, "cpu") / median(limits, "cpu")))


if __name__ == "__main__":
    main()
