#!/usr/bin/env python3
"""Times repair-run with large samples and reports each run's wall time and peak memory (/usr/bin/time -v).

Builds (once, cached in the folder) two camera-like 24 MP photos of the same settings (cjpeg 6000x4000 at
quality 90, with the Exif data and a 160x107 thumbnail of a real camera file, as damage_table.py makes
them): one is damaged (every byte before its scan header zeroed), the other is the sample. Each sample of
the table is that healthy photo with Huffman segments for a table no scan reads (AC table 3, 22 bytes
each) put into it until the file has the size asked for:

  between the tables and the scan  behind the photo's tables, before its scan header
  behind the SOI                   before the whole header, Exif segment included
  behind the scan header           in front of the photo's scan data, where no header is read
  Exif length broken               between the tables and the scan, with the Exif segment's length set to
                                   FF FF, so that the segments do not chain from the start

and, for comparison, the healthy sample alone. Each row is one repair-run of the damaged photo with that
sample; the sample is removed once measured.

Usage:
  big_sample.py REPAIR_RUN [--megabytes 278,28] [--folder DIR] [--only NAME,...]

Needs cjpeg and djpeg (libjpeg-turbo-progs) and exiftool (libimage-exiftool-perl).
"""
import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import damage_table as dt  # noqa: E402

# FF C4, length 20, AC table 3, fifteen empty code lengths, one code of 16 bits, its symbol.
UNREAD_DHT = b"\xff\xc4" + struct.pack(">H", 20) + b"\x13" + bytes(15) + b"\x01\x00"


def build_photos(folder):
    """(damaged, sample) paths of the two camera-like 24 MP photos."""
    os.makedirs(folder, exist_ok=True)
    damaged, sample = os.path.join(folder, "damaged.jpg"), os.path.join(folder, "sample.jpg")
    if os.path.exists(damaged) and os.path.exists(sample):
        return damaged, sample
    thumb = os.path.join(folder, "thumb.jpg")
    dt.cjpeg(dt.cached_picture(folder, 160, 107, 0), thumb, ["-quality", "75"])
    for path, seed in ((damaged + ".tmp", 11), (sample + ".tmp", 12)):
        dt.cjpeg(dt.cached_picture(folder, 6000, 4000, seed), path, ["-quality", "90"])
        dt.exiftool(["-TagsFromFile", dt.EXIF_SOURCE, "-all:all", "-ThumbnailImage<=" + thumb], path)
    data = open(damaged + ".tmp", "rb").read()
    with open(damaged, "wb") as f:
        f.write(dt.zero(data, 0, dt.first_scan(data)[0]))
    os.rename(sample + ".tmp", sample)
    os.remove(damaged + ".tmp")
    return damaged, sample


def write_sample(path, healthy, kind, megabytes):
    """The healthy sample with Huffman segments for an unread table put in where `kind` says."""
    scan, scan_end = dt.first_scan(healthy)
    at = {"between the tables and the scan": scan, "behind the SOI": 2, "behind the scan header": scan_end,
          "Exif length broken": scan}[kind]
    data = healthy
    if kind == "Exif length broken":
        app1 = dt.app1(healthy)
        data = healthy[:app1 + 2] + b"\xff\xff" + healthy[app1 + 4:]
    count = max(0, (megabytes * 1000000 - len(data)) // len(UNREAD_DHT))
    block = UNREAD_DHT * 65536
    with open(path, "wb") as f:
        f.write(data[:at])
        for _ in range(count // 65536):
            f.write(block)
        f.write(UNREAD_DHT * (count % 65536))
        f.write(data[at:])
    return count


def timed_run(repair_run, work, sample, damaged):
    """(row status, reason line, wall seconds, peak MB) of one repair-run."""
    shutil.rmtree(work, ignore_errors=True)
    proc = subprocess.run(["/usr/bin/time", "-v", repair_run, "--work", work, "--sample", sample, damaged],
                          capture_output=True, text=True)
    wall = re.search(r"Elapsed \(wall clock\) time.*: (?:(\d+):)?(\d+):(\d+(?:\.\d+)?)", proc.stderr)
    seconds = (int(wall.group(1) or 0) * 3600 + int(wall.group(2)) * 60 + float(wall.group(3))) if wall else -1
    peak = re.search(r"Maximum resident set size \(kbytes\): (\d+)", proc.stderr)
    status = proc.stdout.split("\t")[1] if proc.stdout.count("\t") >= 2 else "exit %d" % proc.returncode
    reason = next((line.split(": ", 2)[-1] for line in proc.stderr.splitlines()
                   if line.startswith("repair-run: ") and ("--sample" in line or damaged in line)), "")
    return status, reason, seconds, int(peak.group(1)) / 1024 if peak else -1


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("repair_run")
    ap.add_argument("--megabytes", default="278,28")
    ap.add_argument("--folder", default=os.path.join(tempfile.gettempdir(), "lumivex-big-sample"))
    ap.add_argument("--only", default="")
    args = ap.parse_args()
    for tool in ("cjpeg", "djpeg", "exiftool"):
        if not shutil.which(tool):
            sys.exit("needs %s (scripts/install-deps)" % tool)
    damaged, healthy_path = build_photos(args.folder)
    healthy = open(healthy_path, "rb").read()
    work = os.path.join(args.folder, "work")
    kinds = ["between the tables and the scan", "behind the SOI", "behind the scan header", "Exif length broken"]
    if args.only:
        kinds = [k for k in kinds if any(part in k for part in args.only.split(","))]
    print("| sample | Huffman segments | status | reason | time (s) | peak (MB) |")
    print("|---|---|---|---|---|---|")
    status, reason, seconds, peak = timed_run(args.repair_run, work, healthy_path, damaged)
    print("| healthy, %.1f MB | 0 | %s | %s | %.2f | %.0f |" % (len(healthy) / 1e6, status, reason, seconds, peak))
    for megabytes in (int(v) for v in args.megabytes.split(",")):
        for kind in kinds:
            path = os.path.join(args.folder, "big-sample.jpg")
            count = write_sample(path, healthy, kind, megabytes)
            status, reason, seconds, peak = timed_run(args.repair_run, work, path, damaged)
            os.remove(path)
            print("| %s, %d MB | %d | %s | %s | %.2f | %.0f |" % (kind, megabytes, count, status, reason, seconds,
                                                                 peak))
            sys.stdout.flush()
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
