#!/usr/bin/env python3
"""Time and peak memory of repair-run on large sound progressive photos whose check holds more than the cap
on one decode's coefficients, and on crafted streams that ask as much from few bytes, beside djpeg on the
same files.

Makes (once, cached in the corpus folder; the 24 MP photo and the source picture are shared with
bounded_decode.py and one_allowance.py):
  photos   photo-like pictures made progressive by Pillow at quality 90 without subsampling, cut from
           one 10000x10000 source picture: 70 MP (10000x7000) and 100 MP (10000x10000) in 4:4:4, and
           52 MP (8800x5900) in CMYK; beside them the 24 MP photo of bounded_decode.py (cjpeg, quality
           90, 4:2:0), the measure of the crafted files' time.
  crafted  progressive streams of one flat grey or CMYK picture whose first DC scan codes every block
           with one bit, then empty AC scans: 16384x12288 grey (393 KB, the cap's 384 MiB), 14184x14184
           grey padded to 1 MB (384 MiB), 16384x16384 CMYK (2 MB, 2 GiB), and, paying past the cap at
           128 bytes of coefficients a byte, 16384x16384 grey padded to 4 MiB (512 MiB) and 16384x16384
           CMYK padded to 16 MiB (2 GiB). The padding is zero bytes behind the DC scan's data, which a
           decoder reads and skips.
Every build repairs every file in turn, round by round, under GNU time (-v), and djpeg decodes it to
/dev/null in the same rounds: the row status, median wall and CPU time (user + system), the CPU time
against the 24 MP photo's in the same build, the largest peak resident memory of the rounds, and whether a
photo came back pixel-exact by djpeg's pixels. The load average is printed before and after.

Usage: big_photos.py REPAIR_RUN [REPAIR_RUN...] [--corpus DIR] [--cap SECONDS] [--runs N] [--only TEXT]
Needs Pillow (python3-pil), cjpeg and djpeg (libjpeg-turbo-progs) and GNU time (package time).
"""
import argparse
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import bounded_decode  # noqa: E402  (the 24 MP photo and the timed repair)
import damage_table  # noqa: E402  (the source picture)
import one_allowance  # noqa: E402  (the crafted streams)


def pillow_photo(root, name, box, mode):
    """A part of the source picture saved by Pillow: progressive, quality 90, no subsampling."""
    path = os.path.join(root, name)
    if not os.path.exists(path):
        from PIL import Image
        Image.MAX_IMAGE_PIXELS = None
        with Image.open(damage_table.cached_picture(root, 10000, 10000, 1)) as source:
            part = source.crop(box)
            if mode != part.mode:
                part = part.convert(mode)
            part.save(path + ".tmp", "JPEG", progressive=True, quality=90, subsampling=0)
        os.replace(path + ".tmp", path)
    return path


def padded(stream, size):
    """The stream with zero bytes behind its first scan's data, up to `size` bytes in all."""
    scan = stream.index(b"\xff\xda")
    after = stream.index(b"\xff", scan + 2 + int.from_bytes(stream[scan + 2:scan + 4], "big"))
    return stream[:after] + bytes(max(0, size - len(stream))) + stream[after:]


def build_corpus(root):
    os.makedirs(root, exist_ok=True)
    files = []
    p24 = bounded_decode.progressive_photo(root, 6000, 4000)
    files.append(("photo", p24))
    files.append(("photo", pillow_photo(root, "pillow_10000x7000_444_q90.jpg", (0, 0, 10000, 7000), "RGB")))
    files.append(("photo", pillow_photo(root, "pillow_10000x10000_444_q90.jpg", (0, 0, 10000, 10000), "RGB")))
    files.append(("photo", pillow_photo(root, "pillow_8800x5900_cmyk_q90.jpg", (0, 0, 8800, 5900), "CMYK")))

    def crafted(name, data):
        files.append(("crafted", one_allowance.kept(os.path.join(root, name), data)))

    flat = one_allowance.flat_image
    crafted("flat_16384x12288_grey.jpg", flat(16384, 12288, 1, 3))
    crafted("flat_14184_grey_1mb.jpg", padded(flat(14184, 14184, 1, 3), 1000000))
    crafted("flat_16384_cmyk.jpg", flat(16384, 16384, 4, 9))
    crafted("flat_16384_grey_4mib.jpg", padded(flat(16384, 16384, 1, 3), 4 << 20))
    crafted("flat_16384_cmyk_16mib.jpg", padded(flat(16384, 16384, 4, 9), 16 << 20))
    return files


def djpeg(path, cap):
    run = bounded_decode.timed(["djpeg", "-outfile", "/dev/null", path], cap)
    if run is None:
        return {"status": "killed at %d s" % cap, "seconds": None, "cpu": None, "peak": None, "exact": None}
    return {"status": "decoded", "seconds": run["seconds"], "cpu": run["cpu"], "peak": run["peak"], "exact": None}


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("repair_run", nargs="+")
    ap.add_argument("--corpus", default=os.path.join(tempfile.gettempdir(), "lumivex-bounded-corpus"))
    ap.add_argument("--cap", type=int, default=300, help="seconds before a run is killed")
    ap.add_argument("--runs", type=int, default=5, help="runs of each file per build (median shown)")
    ap.add_argument("--only", help="only files whose name holds this text (and the 24 MP photo)")
    args = ap.parse_args()
    files = build_corpus(args.corpus)
    photo24 = files[0][1]
    if args.only:
        files = [f for f in files if args.only in os.path.basename(f[1]) or f[1] == photo24]
    builds = [os.path.abspath(r) for r in args.repair_run]
    columns = builds + ["djpeg"]
    expected = {path: bounded_decode.pixels(path) for kind, path in files if kind == "photo"}
    print("load average before: %s" % load(), flush=True)
    # Round by round, every file by every build and djpeg in turn: a change of load hits them alike.
    results = {}
    for round_ in range(args.runs):
        for _, path in files:
            for column in columns:
                if column == "djpeg":
                    result = djpeg(path, args.cap)
                else:
                    result = bounded_decode.repair(column, path, args.cap, round_ == 0 and path in expected)
                results.setdefault((path, column), []).append(result)
    print("load average after: %s" % load(), flush=True)
    names = ["build %d" % (i + 1) for i in range(len(builds))] + ["djpeg"]
    one_allowance.print_table([path for _, path in files], columns, names, results, expected, photo24)


if __name__ == "__main__":
    main()
