#!/usr/bin/env python3
"""Time and peak memory of repair-run on progressive JPEGs that declare far more than they hold, beside
real progressive photos.

Makes (once, cached in the corpus folder):
  crafted  a few hundred bytes declaring 16384x16384 in 1, 3 and 4 components with ten empty scans (the
           first a DC scan of all components, then first AC scans of each component in turn); 20,000 DC
           scans of 4 bytes each (360 KB) of 16384x16384 and of 4096x4096, both in 3 components; and, for
           the bounds themselves, the largest square frame the allowance lets 402 bytes declare
           (5808x5808, ten empty scans).
  photos   photo-like pictures (damage_table's) made progressive by cjpeg at quality 90: 24 MP
           (6000x4000), the same cut to 1 % of its size, and 100 MP (10000x10000).
Each file is repaired alone, by each build given, under GNU time (-v): the row status, the wall time and
the peak resident memory. A photo's output is compared with the photo by djpeg's pixels (a whole photo
must come back pixel-exact). A run that passes --cap seconds is killed and shown as such.

Usage: bounded_decode.py REPAIR_RUN [REPAIR_RUN...] [--corpus DIR] [--cap SECONDS] [--only TEXT]
                         [--skip TEXT] [--runs N]
Needs cjpeg and djpeg (libjpeg-turbo-progs) and GNU time (package time).
"""
import argparse
import hashlib
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import damage_table  # noqa: E402  (its photo-like pictures)

STATUS = {"5": "repaired", "3": "no output", "2": "failed", "1": "stopped"}

DC_BITS = bytes([0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0])
DC_VALUES = bytes(range(12))
AC_BITS = bytes([0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D])
AC_VALUES = bytes.fromhex(
    "01020300041105122131410613516107227114328191a1082342b1c11552d1f02433627282090a161718191a25262728"
    "292a3435363738393a434445464748494a535455565758595a636465666768696a737475767778797a83848586878889"
    "8a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2"
    "e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9fa")


def segment(code, payload):
    return bytes([0xFF, code]) + struct.pack(">H", len(payload) + 2) + payload


def progressive_head(width, height, components):
    frame = bytes([8]) + struct.pack(">HH", height, width) + bytes([components])
    frame += b"".join(bytes([c, 0x11, 0]) for c in range(1, components + 1))
    return (b"\xff\xd8" + segment(0xDB, b"\x00" + bytes([1] * 64)) + segment(0xC2, frame) +
            segment(0xC4, b"\x00" + DC_BITS + DC_VALUES) + segment(0xC4, b"\x10" + AC_BITS + AC_VALUES))


def dc_scan(components, data=b""):
    header = bytes([components]) + b"".join(bytes([c, 0]) for c in range(1, components + 1))
    return segment(0xDA, header + b"\x00\x00\x00") + data


def ac_scan(component):
    return segment(0xDA, bytes([1, component, 0x00, 1, 63, 0]))


def empty_scans(width, height, components, scans):
    """The frame and `scans` empty scans: a DC scan, then first AC scans of each component in turn."""
    data = progressive_head(width, height, components) + dc_scan(components)
    for k in range(1, scans):
        data += ac_scan(1 + (k - 1) % components)
    return data + b"\xff\xd9"


def many_dc_scans(width, height, components, scans):
    return (progressive_head(width, height, components) + dc_scan(components, b"\x00" * 4) * scans +
            b"\xff\xd9")


def progressive_photo(root, width, height):
    """A photo-like picture made progressive by cjpeg at quality 90 (4:2:0), kept in `root`."""
    path = os.path.join(root, "progressive_%dx%d_q90.jpg" % (width, height))
    if not os.path.exists(path):
        ppm = damage_table.cached_picture(root, width, height, 1)
        damage_table.cjpeg(ppm, path + ".tmp", ["-progressive", "-quality", "90"])
        os.replace(path + ".tmp", path)
    return path


def build_corpus(root):
    os.makedirs(root, exist_ok=True)
    files = []

    def crafted(name, data):
        path = os.path.join(root, name)
        if not os.path.exists(path):
            with open(path, "wb") as f:
                f.write(data)
        files.append(("crafted", path, None))

    for components in (1, 3, 4):
        crafted("empty10_16384_%dc.jpg" % components, empty_scans(16384, 16384, components, 10))
    crafted("scans20000_4096_3c.jpg", many_dc_scans(4096, 4096, 3, 20000))
    crafted("scans20000_16384_3c.jpg", many_dc_scans(16384, 16384, 3, 20000))
    crafted("empty10_5808_1c.jpg", empty_scans(5808, 5808, 1, 10))

    p24 = progressive_photo(root, 6000, 4000)
    files.append(("photo", p24, p24))
    cut = os.path.join(root, "progressive_6000x4000_q90_cut1.jpg")
    if not os.path.exists(cut):
        with open(p24, "rb") as f:
            data = f.read()
        with open(cut, "wb") as f:
            f.write(data[:len(data) // 100])
    files.append(("photo cut to 1 %", cut, None))
    p100 = progressive_photo(root, 10000, 10000)
    files.append(("photo", p100, p100))
    return files


def pixels(path):
    run = subprocess.run(["djpeg", "-outfile", "/dev/stdout", path], capture_output=True)
    return hashlib.sha1(run.stdout).hexdigest() if run.stdout else None


def timed(command, cap):
    """One run of `command` under GNU time: its wall and CPU seconds (user + system), its peak memory in MB
    and its standard output; None when it passed `cap` seconds and was killed."""
    try:
        run = subprocess.run(["/usr/bin/time", "-v"] + command, capture_output=True, text=True, timeout=cap)
    except subprocess.TimeoutExpired:
        return None
    measured = {"seconds": None, "cpu": 0.0, "peak": None, "stdout": run.stdout}
    for line in run.stderr.splitlines():
        line = line.strip()
        if line.startswith("Elapsed (wall clock) time"):
            clock = line.split(": ", 1)[1].split(":")
            measured["seconds"] = sum(float(v) * 60 ** i for i, v in enumerate(reversed(clock)))
        elif line.startswith("Maximum resident set size"):
            measured["peak"] = int(line.split(":")[1]) / 1024
        elif line.startswith("User time (seconds)") or line.startswith("System time (seconds)"):
            measured["cpu"] += float(line.split(":")[1])
    return measured


def repair(repair_run, path, cap, compare):
    work = tempfile.mkdtemp(prefix="lumivex-bounded-")
    try:
        run = timed([repair_run, "--work", os.path.join(work, "w"), path], cap)
        if run is None:
            return {"status": "killed at %d s" % cap, "seconds": None, "cpu": None, "peak": None, "exact": None}
        seconds, cpu, peak = run["seconds"], run["cpu"], run["peak"]
        parts = run["stdout"].rstrip("\n").split("\t")
        status = STATUS.get(parts[1], parts[1]) if len(parts) == 3 else "?"
        outputs = [o for o in parts[2].split("|") if o] if len(parts) == 3 else []
        photo = os.path.join(work, "w", os.path.basename(path))
        # Only a photo's output is decoded: djpeg has no bound of its own.
        exact = pixels(photo) if compare and os.path.basename(path) in outputs else None
        return {"status": status, "seconds": seconds, "cpu": cpu, "peak": peak, "exact": exact}
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("repair_run", nargs="+")
    ap.add_argument("--corpus", default=os.path.join(tempfile.gettempdir(), "lumivex-bounded-corpus"))
    ap.add_argument("--cap", type=int, default=900, help="seconds before a run is killed")
    ap.add_argument("--only", help="only files whose name holds this text")
    ap.add_argument("--skip", help="no file whose name holds this text")
    ap.add_argument("--runs", type=int, default=1, help="runs of each file per build (median shown)")
    args = ap.parse_args()
    files = build_corpus(args.corpus)
    builds = [os.path.abspath(r) for r in args.repair_run]
    print("| file | bytes | " + " | ".join("build %d: status, wall s, peak MB" % (i + 1)
                                             for i in range(len(builds))) + " |")
    print("|---|---|" + "---|" * len(builds))
    for kind, path, original in files:
        if args.only and args.only not in os.path.basename(path):
            continue
        if args.skip and args.skip in os.path.basename(path):
            continue
        expected = pixels(original) if original else None
        cells = []
        for build in builds:
            results = [repair(build, path, args.cap, expected is not None) for _ in range(args.runs)]
            r = results[0]
            times = [x["seconds"] for x in results if x["seconds"] is not None]
            peaks = [x["peak"] for x in results if x["peak"] is not None]
            cell = r["status"]
            if expected and r["exact"]:
                cell += ", pixel-exact" if r["exact"] == expected else ", other pixels"
            if times:
                cell += ", %.2f s, %.0f MB" % (statistics.median(times), max(peaks))
            cells.append(cell)
        print("| %s (%s) | %d | %s |" % (os.path.basename(path), kind, os.path.getsize(path),
                                        " | ".join(cells)), flush=True)


if __name__ == "__main__":
    main()
