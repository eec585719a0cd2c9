#!/usr/bin/env python3
"""Times repair-run on camera-size JPEGs against a plain full decode plus a file copy.

Makes N JPEGs of WIDTHxHEIGHT (default 20 of 4000x3000, 12 MP) with cjpeg, each with an Exif-style APP1
thumbnail, then measures in one run:
  floor  = for every file, djpeg's full decode (to /dev/null) and a copy of the file;
  repair = repair-run on all files in one process (peak memory taken with /usr/bin/time -v).
Prints the ratio repair / floor and the peak memory against the decoded size of one image plus 64 MB.

Usage: run_bench.py REPAIR_RUN [--count N] [--size WxH] [--keep DIR]
"""
import argparse
import os
import shutil
import subprocess
import tempfile
import time


def make_ppm(path, width, height, seed):
    # A smooth gradient with texture: compresses like a photo, not like flat colour or noise.
    row = bytearray(width * 3)
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height))
        for y in range(height):
            for x in range(0, width * 3, 3):
                px = x // 3
                row[x] = (px * 255 // width + ((px * 7 + y * 3 + seed) % 23)) & 0xFF
                row[x + 1] = (y * 255 // height + ((px ^ y) % 17)) & 0xFF
                row[x + 2] = ((px + y + seed * 31) // 8) & 0xFF
            f.write(row)


def cjpeg(ppm, out, quality):
    with open(out, "wb") as f:
        subprocess.run(["cjpeg", "-quality", str(quality), ppm], stdout=f, check=True)


def with_app1_thumbnail(jpeg, thumbnail):
    payload = b"Exif\0\0" + thumbnail
    app1 = b"\xff\xe1" + (len(payload) + 2).to_bytes(2, "big") + payload
    return jpeg[:2] + app1 + jpeg[2:]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("repair_run")
    ap.add_argument("--count", type=int, default=20)
    ap.add_argument("--size", default="4000x3000")
    ap.add_argument("--keep")
    args = ap.parse_args()
    width, height = (int(v) for v in args.size.split("x"))
    root = args.keep or tempfile.mkdtemp(prefix="lumivex-bench-")
    inputs = os.path.join(root, "in")
    os.makedirs(inputs, exist_ok=True)

    # One large and one small source image; each input gets its own quality so the files differ.
    big_ppm, small_ppm = os.path.join(root, "big.ppm"), os.path.join(root, "small.ppm")
    if not os.path.exists(big_ppm):
        make_ppm(big_ppm, width, height, 1)
        make_ppm(small_ppm, 160, 120, 2)
    files = []
    for i in range(args.count):
        path = os.path.join(inputs, "IMG_%04d.JPG" % i)
        if not os.path.exists(path):
            cjpeg(big_ppm, path + ".main", 80 + i % 15)
            cjpeg(small_ppm, path + ".thumb", 75)
            with open(path + ".main", "rb") as m, open(path + ".thumb", "rb") as t:
                data = with_app1_thumbnail(m.read(), t.read())
            with open(path, "wb") as f:
                f.write(data)
            os.remove(path + ".main")
            os.remove(path + ".thumb")
        files.append(path)

    copies = os.path.join(root, "copies")
    os.makedirs(copies, exist_ok=True)
    start = time.perf_counter()
    for path in files:
        subprocess.run(["djpeg", "-outfile", os.devnull, path], check=True)
        shutil.copyfile(path, os.path.join(copies, os.path.basename(path)))
    floor = time.perf_counter() - start

    work = os.path.join(root, "work")
    start = time.perf_counter()
    run = subprocess.run(["/usr/bin/time", "-v", args.repair_run, "--work", work] + files,
                         capture_output=True, text=True, check=True)
    repair = time.perf_counter() - start
    peak_kb = next(int(line.split()[-1]) for line in run.stderr.splitlines() if "Maximum resident" in line)
    statuses = [line.split("\t")[1] for line in run.stdout.splitlines()]

    decoded_mb = width * height * 4 / 2**20
    print("files: %d of %dx%d, %s repaired" % (len(files), width, height, statuses.count("5")))
    print("floor (djpeg full decode + copy): %.2f s" % floor)
    print("repair-run: %.2f s" % repair)
    print("ratio: %.2f (goal <= 1.5)" % (repair / floor))
    print("peak memory: %.1f MB (goal <= %.1f MB: decoded image %.1f MB + 64 MB)" %
          (peak_kb / 1024, decoded_mb + 64, decoded_mb))
    if not args.keep:
        shutil.rmtree(root)


if __name__ == "__main__":
    main()
