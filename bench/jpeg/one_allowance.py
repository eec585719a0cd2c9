#!/usr/bin/env python3
"""Time and peak memory of repair-run on inputs whose decodes, each within what its own stream may cost,
add up to far more than the input holds, beside real progressive photos.

Makes (once, cached in the corpus folder, shared with bounded_decode.py):
  refined  a 64x48 photo carrying 68 progressive 2048x2048 CMYK images, each in an APP1 segment of its
           own: an empty DC scan, then 120 AC refinement scans of one component each whose few bytes of
           end-of-band runs cover every block (151 KB). Each image holds 32 MiB of coefficients and
           walks 8.1 million blocks, just within what its 2.2 KB may cost.
  empty    the same photo carrying 100 such images, near empty: an empty DC scan and five empty AC
           scans each (23 KB).
  flat     one flat 16384x16384 CMYK progressive image: a DC scan of one bit a block (2 MB), then nine
           empty AC scans. 2 GiB of coefficients, within what 2 MB could claim a byte at a time.
  largest  the same of 16384x12288 in one component with three empty AC scans (393 KB): the most
           coefficients one decode may hold (384 MiB), for the peak memory of a check.
  photos   photo-like pictures made progressive by cjpeg at quality 90 (4:2:0): 24 MP (6000x4000) and
           100 MP (10000x10000).
Each file is repaired alone under GNU time (-v), --runs rounds in which every build repairs every file in
turn: the row status, the median wall and CPU time (user + system), the CPU time against the 24 MP
photo's in the same build, and the peak resident memory. A photo's output is compared with the photo by
djpeg's pixels.

Usage: one_allowance.py REPAIR_RUN [REPAIR_RUN...] [--corpus DIR] [--cap SECONDS] [--runs N]
Needs cjpeg and djpeg (libjpeg-turbo-progs) and GNU time (package time).
"""
import argparse
import os
import statistics
import struct
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import bounded_decode  # noqa: E402  (the photos and the timed repair)
import damage_table  # noqa: E402

segment = bounded_decode.segment

# One code of one bit each: category 0 for the DC scans, an end-of-band run of 2^14 and more (EOB14)
# for the AC scans.
DC_TABLE = segment(0xC4, b"\x00" + bytes([1] + [0] * 15) + b"\x00")
AC_TABLE = segment(0xC4, b"\x10" + bytes([1] + [0] * 15) + b"\xe0")
EOB14_MOST = (1 << 15) - 1


def head(width, height, components):
    frame = bytes([8]) + struct.pack(">HH", height, width) + bytes([components])
    frame += b"".join(bytes([c, 0x11, 0]) for c in range(1, components + 1))
    return (b"\xff\xd8" + segment(0xDB, b"\x00" + bytes([1] * 64)) + segment(0xC2, frame) + DC_TABLE +
            AC_TABLE)


def scan(components, ss, se, ah_al, data=b""):
    header = bytes([len(components)]) + b"".join(bytes([c, 0]) for c in components)
    return segment(0xDA, header + bytes([ss, se, ah_al])) + data


def entropy_bytes(bits):
    """Bits padded with 1s to whole bytes, an FF followed by a stuffed 00."""
    bits += "1" * (-len(bits) % 8)
    out = bytearray()
    for i in range(0, len(bits), 8):
        out.append(int(bits[i:i + 8], 2))
        if out[-1] == 0xFF:
            out.append(0)
    return bytes(out)


def eob_runs(blocks):
    """Scan data whose end-of-band runs cover `blocks` blocks (the last run may reach past them)."""
    bits = ""
    while blocks > 0:
        run = min(max(blocks, 1 << 14), EOB14_MOST)
        bits += "0" + format(run - (1 << 14), "014b")
        blocks -= run
    return entropy_bytes(bits)


def refined_image(side, refinements):
    blocks = (side // 8) ** 2
    data = head(side, side, 4) + scan([1, 2, 3, 4], 0, 0, 0x00)
    for k in range(refinements):
        data += scan([1 + k % 4], 1, 63, 0x10, eob_runs(blocks))
    return data + b"\xff\xd9"


def empty_image(side, ac_scans):
    data = head(side, side, 4) + scan([1, 2, 3, 4], 0, 0, 0x00)
    for k in range(ac_scans):
        data += scan([1 + k % 4], 1, 63, 0x00)
    return data + b"\xff\xd9"


def flat_image(width, height, components, ac_scans):
    """A DC scan of one bit a block, then empty AC scans."""
    ids = list(range(1, components + 1))
    blocks = components * (width // 8) * (height // 8)
    data = head(width, height, components) + scan(ids, 0, 0, 0x00, bytes(blocks // 8))
    for k in range(ac_scans):
        data += scan([ids[k % components]], 1, 63, 0x00)
    return data + b"\xff\xd9"


def with_app1_images(photo, images):
    return photo[:2] + b"".join(segment(0xE1, image) for image in images) + photo[2:]


def kept(path, data):
    """`path`, written with `data` unless a run before wrote it."""
    if not os.path.exists(path):
        with open(path + ".tmp", "wb") as f:
            f.write(data)
        os.replace(path + ".tmp", path)
    return path


def build_corpus(root):
    os.makedirs(root, exist_ok=True)
    small = os.path.join(root, "baseline_64x48.jpg")
    if not os.path.exists(small):
        damage_table.cjpeg(damage_table.cached_picture(root, 64, 48, 1), small + ".tmp", ["-quality", "90"])
        os.replace(small + ".tmp", small)
    with open(small, "rb") as f:
        photo = f.read()
    files = []

    def crafted(name, data):
        files.append(("crafted", kept(os.path.join(root, name), data), None))

    crafted("app1_68x_2048_cmyk_120refine.jpg", with_app1_images(photo, [refined_image(2048, 120)] * 68))
    crafted("app1_100x_2048_cmyk_empty.jpg", with_app1_images(photo, [empty_image(2048, 5)] * 100))
    crafted("flat_16384_cmyk.jpg", flat_image(16384, 16384, 4, 9))
    crafted("flat_16384x12288_grey.jpg", flat_image(16384, 12288, 1, 3))
    for width, height in ((6000, 4000), (10000, 10000)):
        path = bounded_decode.progressive_photo(root, width, height)
        files.append(("photo", path, path))
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("repair_run", nargs="+")
    ap.add_argument("--corpus", default=os.path.join(tempfile.gettempdir(), "lumivex-bounded-corpus"))
    ap.add_argument("--cap", type=int, default=900, help="seconds before a run is killed")
    ap.add_argument("--runs", type=int, default=3, help="runs of each file per build (median shown)")
    args = ap.parse_args()
    files = build_corpus(args.corpus)
    builds = [os.path.abspath(r) for r in args.repair_run]
    expected = {path: bounded_decode.pixels(original) for _, path, original in files if original}
    # Round by round, every file by every build in turn: a change of load hits them alike.
    results = {}
    for round_ in range(args.runs):
        for _, path, _ in files:
            for build in builds:
                compare = round_ == 0 and path in expected
                results.setdefault((path, build), []).append(
                    bounded_decode.repair(build, path, args.cap, compare))

    photo = next(path for _, path, _ in files if "6000x4000" in path)
    print_table([path for _, path, _ in files], builds, ["build %d" % (i + 1) for i in range(len(builds))],
                results, expected, photo)


def print_table(paths, columns, names, results, expected, photo):
    """One row a file, one cell a column (a build, or another decoder): the first run's status and
    whether it came back pixel-exact, the median wall and CPU time, the CPU time against that of `photo`
    in the same column, and the largest peak memory of the runs."""
    def median(path, column, key):
        values = [r[key] for r in results[(path, column)] if r[key] is not None]
        return statistics.median(values) if values else None

    print("| file | bytes | " + " | ".join("%s: status, wall s, cpu s (of the 24 MP photo's), peak MB" % name
                                             for name in names) + " |")
    print("|---|---|" + "---|" * len(columns))
    for path in paths:
        cells = []
        for column in columns:
            first = results[(path, column)][0]
            cell = first["status"]
            if first["exact"]:
                cell += ", pixel-exact" if first["exact"] == expected[path] else ", other pixels"
            seconds, cpu = median(path, column, "seconds"), median(path, column, "cpu")
            if seconds is not None:
                peaks = [r["peak"] for r in results[(path, column)] if r["peak"] is not None]
                cell += ", %.2f s, %.2f s (%.1fx), %.0f MB" % (seconds, cpu, cpu / median(photo, column, "cpu"),
                                                                max(peaks))
            cells.append(cell)
        print("| %s | %d | %s |" % (os.path.basename(path), os.path.getsize(path), " | ".join(cells)), flush=True)


if __name__ == "__main__":
    main()
