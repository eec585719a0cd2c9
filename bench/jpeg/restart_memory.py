#!/usr/bin/env python3
"""Peak memory and CPU time of repair-run against the number of restart markers it puts in order: every
marker renumbered, and every marker lost, with djpeg's beside.

Makes (once, cached in the corpus folder) progressive photos of damage_table's photo-like picture at three
sizes (2000x1500, 4000x3000 and 8000x6000 by default) by cjpeg at quality 90 with a restart marker after
every MCU (-restart 1B) and a scan script of 93 scans (the DC of all components in one scan, the luminance
AC one coefficient a scan up to 59 and 60 to 63 in one, each chrominance AC in 16 bands), so that nearly
every block of every scan is followed by a marker; then two copies of each: every restart marker renumbered
(its number plus 3, mod 8), and every restart marker cut out. Each run of repair-run (a work folder of its
own) and of djpeg (its full decode to /dev/null of the healthy photo) is measured by GNU time: its peak
resident memory (the child's maximum resident set) and its CPU time (user + system). The table gives, for
each size and copy, the markers, the copy's size, and for each runner the row status (and whether the photo
output has the healthy photo's pixels), its peak memory, its CPU time and that time in decodes of the healthy
photo by djpeg; the least of --runs runs each (the lowest peak, the least time; djpeg's pass is made three
times as often, its time spreading wider).

Usage: restart_memory.py [NAME=]REPAIR_RUN [[NAME=]REPAIR_RUN...] [--runs N] [--sizes 2000x1500,...]
                         [--copies renumbered,lost] [--corpus DIR]
Needs cjpeg and djpeg (libjpeg-turbo-progs), GNU time (/usr/bin/time) and numpy (python3-numpy: run it with
/usr/bin/python3).
"""
import argparse
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

import numpy

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import damage_table  # noqa: E402  (the photo-like pictures, the restart marker walk, the runner names)

STATUS = {"5": "repaired", "3": "no output", "2": "failed", "1": "stopped"}
COPIES = ("renumbered", "lost")
# djpeg's pass is made this many times the runs of a runner.
DJPEG_RUNS = 3


def scan_script():
    """93 scans: DC interleaved; luminance AC one coefficient a scan (1 to 59) and 60 to 63; each
    chrominance AC in 16 bands of 4 (the last of 3)."""
    lines = ["0 1 2: 0 0 0 0;"]
    lines += ["0: %d %d 0 0;" % (k, k) for k in range(1, 60)] + ["0: 60 63 0 0;"]
    for component in (1, 2):
        lines += ["%d: %d %d 0 0;" % (component, k, min(k + 3, 63)) for k in range(1, 64, 4)]
    return "\n".join(lines) + "\n"


def measured_run(command, cwd=None):
    """(stdout, exit status, peak resident memory in MB, CPU seconds) of one run of `command`, measured by
    GNU time (a child forked from this interpreter would count the interpreter's pages as its own)."""
    with tempfile.NamedTemporaryFile(prefix="lumivex-peak-", mode="r") as measured:
        run = subprocess.run(["/usr/bin/time", "-f", "%M %U %S", "-o", measured.name] + command,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, cwd=cwd)
        fields = measured.read().split()
    if len(fields) < 3:
        return run.stdout.decode(errors="replace"), run.returncode, float("nan"), float("nan")
    return (run.stdout.decode(errors="replace"), run.returncode, int(fields[-3]) / 1024.0,
            float(fields[-2]) + float(fields[-1]))


def every_marker_renumbered(data):
    return damage_table.edit_markers(data, renumber=damage_table.all_restart_markers(data))


def every_marker_cut_out(data):
    markers = numpy.array(damage_table.all_restart_markers(data), dtype=numpy.int64)
    keep = numpy.ones(len(data), dtype=bool)
    keep[markers] = False
    keep[markers + 1] = False
    return numpy.frombuffer(data, dtype=numpy.uint8)[keep].tobytes()


def build(corpus, width, height):
    """(healthy photo, {copy: damaged photo}, markers) of one size."""
    os.makedirs(corpus, exist_ok=True)
    healthy = os.path.join(corpus, "progressive_rst1b_%dx%d.jpg" % (width, height))
    if not os.path.exists(healthy):
        ppm = damage_table.cached_picture(corpus, width, height, 1)
        script = os.path.join(corpus, "scans.txt")
        with open(script, "w") as f:
            f.write(scan_script())
        damage_table.cjpeg(ppm, healthy + ".tmp", ["-quality", "90", "-restart", "1B", "-scans", script])
        os.replace(healthy + ".tmp", healthy)
    copies = {}
    data = None
    for copy, make in (("renumbered", every_marker_renumbered), ("lost", every_marker_cut_out)):
        copies[copy] = os.path.join(corpus, "progressive_rst1b_%dx%d_%s.jpg" % (width, height, copy))
        if not os.path.exists(copies[copy]):
            if data is None:
                with open(healthy, "rb") as f:
                    data = f.read()
            with open(copies[copy] + ".tmp", "wb") as f:
                f.write(make(data))
            os.replace(copies[copy] + ".tmp", copies[copy])
    counted = os.path.join(corpus, "progressive_rst1b_%dx%d.markers" % (width, height))
    if not os.path.exists(counted):
        if data is None:
            with open(healthy, "rb") as f:
                data = f.read()
        with open(counted, "w") as f:
            f.write("%d\n" % len(damage_table.all_restart_markers(data)))
    with open(counted) as f:
        markers = int(f.read())
    return healthy, copies, markers


def pixels(path):
    out = subprocess.run(["djpeg", "-ppm", path], capture_output=True).stdout
    return hashlib.sha1(out).hexdigest() if out else None


def repair(runner, path, healthy_pixels):
    """(status, peak MB, CPU seconds) of one repair of `path`."""
    work = tempfile.mkdtemp(prefix="lumivex-rstmem-")
    try:
        out, code, peak, cpu = measured_run([runner, "--work", os.path.join(work, "w"), path])
        parts = out.rstrip("\n").split("\t")
        if len(parts) != 3:
            return "exit %d" % code, peak, cpu
        status = STATUS.get(parts[1], parts[1])
        output = damage_table.photo_output(path, [o for o in parts[2].split("|") if o])
        if output:
            same = pixels(os.path.join(work, "w", output)) == healthy_pixels
            status += ", pixel-exact" if same else ", other pixels"
        return status, peak, cpu
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("repair_run", nargs="+", help="[NAME=]PATH")
    ap.add_argument("--corpus", default=os.path.join(tempfile.gettempdir(), "lumivex-restart-memory"))
    ap.add_argument("--runs", type=int, default=1, help="runs of each (the lowest peak and the least time shown)")
    ap.add_argument("--sizes", default="2000x1500,4000x3000,8000x6000")
    ap.add_argument("--copies", default=",".join(COPIES), help="of: " + ", ".join(COPIES))
    args = ap.parse_args()
    runners = [damage_table.runner_name(r) for r in args.repair_run]
    sizes = [tuple(int(v) for v in s.split("x")) for s in args.sizes.split(",")]
    copies = [c for c in args.copies.split(",") if c in COPIES]
    print("| size | markers | copy | file MB | djpeg, healthy: MB, CPU s | " +
          " | ".join("%s: status; MB; CPU s; djpeg decodes" % name for name, _ in runners) + " |")
    print("|---|---|---|---|---|" + "---|" * len(runners))
    for width, height in sizes:
        healthy, damaged, markers = build(args.corpus, width, height)
        expected = pixels(healthy)
        decodes = [measured_run(["djpeg", "-outfile", os.devnull, healthy])
                   for _ in range(DJPEG_RUNS * args.runs)]
        djpeg_peak, djpeg_cpu = min(r[2] for r in decodes), min(r[3] for r in decodes)
        for copy in copies:
            cells = ["%.0f, %.2f" % (djpeg_peak, djpeg_cpu)]
            for _, runner in runners:
                runs = [repair(runner, damaged[copy], expected) for _ in range(args.runs)]
                cpu = min(r[2] for r in runs)
                cells.append("%s; %.0f; %.2f; %.1f" % (runs[-1][0], min(r[1] for r in runs), cpu, cpu / djpeg_cpu))
            print("| %dx%d | %.1f M | every marker %s | %.1f | %s |" % (
                width, height, markers / 1e6, copy, os.path.getsize(damaged[copy]) / 1e6, " | ".join(cells)),
                flush=True)


if __name__ == "__main__":
    main()
