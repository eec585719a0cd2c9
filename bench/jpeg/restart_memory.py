#!/usr/bin/env python3
"""Peak memory of repair-run against the number of restart markers it puts in order, with djpeg's beside.

Makes (once, cached in the corpus folder) progressive photos of damage_table's photo-like picture at three
sizes (2000x1500, 4000x3000 and 6000x4000 by default) by cjpeg at quality 90 with a restart marker after
every MCU (-restart 1B) and a scan script of 93 scans (the DC of all components in one scan, the luminance
AC one coefficient a scan up to 59 and 60 to 63 in one, each chrominance AC in 16 bands), so that nearly
every block of every scan is followed by a marker; then the same file with every restart marker renumbered
(its number plus 3, mod 8). Each run of repair-run (a work folder of its own) and of djpeg (its full decode
to /dev/null, of the damaged file and of the healthy one) is measured by its peak resident memory (the
child's ru_maxrss) and wall-clock time; the table gives the markers, the file's size, the row status (and
whether the photo output has the healthy photo's pixels) and the peaks, best of --runs runs each.

Usage: restart_memory.py [NAME=]REPAIR_RUN [[NAME=]REPAIR_RUN...] [--runs N] [--sizes 2000x1500,...]
                         [--corpus DIR]
Needs cjpeg and djpeg (libjpeg-turbo-progs) and GNU time (/usr/bin/time).
"""
import argparse
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import damage_table  # noqa: E402  (the photo-like pictures, the restart marker walk, the runner names)

STATUS = {"5": "repaired", "3": "no output", "2": "failed", "1": "stopped"}


def scan_script():
    """93 scans: DC interleaved; luminance AC one coefficient a scan (1 to 59) and 60 to 63; each
    chrominance AC in 16 bands of 4 (the last of 3)."""
    lines = ["0 1 2: 0 0 0 0;"]
    lines += ["0: %d %d 0 0;" % (k, k) for k in range(1, 60)] + ["0: 60 63 0 0;"]
    for component in (1, 2):
        lines += ["%d: %d %d 0 0;" % (component, k, min(k + 3, 63)) for k in range(1, 64, 4)]
    return "\n".join(lines) + "\n"


def peak_run(command, cwd=None):
    """(stdout, exit status, peak resident memory in MB, wall seconds) of one run of `command`, measured by
    GNU time (a child forked from this interpreter would count the interpreter's pages as its own)."""
    with tempfile.NamedTemporaryFile(prefix="lumivex-peak-", mode="r") as measured:
        start = time.perf_counter()
        run = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", measured.name] + command, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, cwd=cwd)
        wall = time.perf_counter() - start
        lines = measured.read().split()
    peak = int(lines[-1]) / 1024.0 if lines and lines[-1].isdigit() else float("nan")
    return run.stdout.decode(errors="replace"), run.returncode, peak, wall


def every_marker_renumbered(data):
    return damage_table.edit_markers(data, renumber=damage_table.all_restart_markers(data))


def build(corpus, width, height):
    """(healthy photo, damaged photo, markers) of one size."""
    os.makedirs(corpus, exist_ok=True)
    healthy = os.path.join(corpus, "progressive_rst1b_%dx%d.jpg" % (width, height))
    damaged = os.path.join(corpus, "progressive_rst1b_%dx%d_renumbered.jpg" % (width, height))
    if not os.path.exists(damaged):
        ppm = damage_table.cached_picture(corpus, width, height, 1)
        script = os.path.join(corpus, "scans.txt")
        with open(script, "w") as f:
            f.write(scan_script())
        damage_table.cjpeg(ppm, healthy + ".tmp", ["-quality", "90", "-restart", "1B", "-scans", script])
        os.replace(healthy + ".tmp", healthy)
        with open(healthy, "rb") as f:
            data = f.read()
        with open(damaged + ".tmp", "wb") as f:
            f.write(every_marker_renumbered(data))
        os.replace(damaged + ".tmp", damaged)
    with open(damaged, "rb") as f:
        markers = len(damage_table.all_restart_markers(f.read()))
    return healthy, damaged, markers


def pixels(path):
    out = subprocess.run(["djpeg", "-ppm", path], capture_output=True).stdout
    return hashlib.sha1(out).hexdigest() if out else None


def repair(runner, path, healthy_pixels):
    work = tempfile.mkdtemp(prefix="lumivex-rstmem-")
    try:
        out, code, peak, wall = peak_run([runner, "--work", os.path.join(work, "w"), path])
        parts = out.rstrip("\n").split("\t")
        if len(parts) != 3:
            return "exit %d" % code, peak, wall
        status = STATUS.get(parts[1], parts[1])
        output = damage_table.photo_output(path, [o for o in parts[2].split("|") if o])
        if output:
            same = pixels(os.path.join(work, "w", output)) == healthy_pixels
            status += ", pixel-exact" if same else ", other pixels"
        return status, peak, wall
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("repair_run", nargs="+", help="[NAME=]PATH")
    ap.add_argument("--corpus", default=os.path.join(tempfile.gettempdir(), "lumivex-restart-memory"))
    ap.add_argument("--runs", type=int, default=1, help="runs of each (the lowest peak shown)")
    ap.add_argument("--sizes", default="2000x1500,4000x3000,6000x4000")
    args = ap.parse_args()
    runners = [damage_table.runner_name(r) for r in args.repair_run]
    sizes = [tuple(int(v) for v in s.split("x")) for s in args.sizes.split(",")]
    print("| size | markers | file MB | djpeg healthy: MB, s | djpeg damaged: MB, s | " +
          " | ".join("%s: status, MB, s" % name for name, _ in runners) + " |")
    print("|---|---|---|---|---|" + "---|" * len(runners))
    for width, height in sizes:
        healthy, damaged, markers = build(args.corpus, width, height)
        expected = pixels(healthy)
        cells = []
        for path in (healthy, damaged):
            runs = [peak_run(["djpeg", "-outfile", os.devnull, path]) for _ in range(args.runs)]
            cells.append("%.0f, %.2f" % (min(r[2] for r in runs), min(r[3] for r in runs)))
        for _, runner in runners:
            runs = [repair(runner, damaged, expected) for _ in range(args.runs)]
            cells.append("%s, %.0f, %.2f" % (runs[0][0], min(r[1] for r in runs), min(r[2] for r in runs)))
        print("| %dx%d | %d | %.1f | %s |" % (width, height, markers, os.path.getsize(damaged) / 1e6,
                                              " | ".join(cells)), flush=True)


if __name__ == "__main__":
    main()
