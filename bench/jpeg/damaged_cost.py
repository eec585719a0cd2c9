#!/usr/bin/env python3
"""What repair-run costs on damaged 24 MP photos and on crafted refinement streams, against djpeg's full
decode of the healthy photo.

Makes (once, cached in the corpus folder):
  photos       a photo-like picture (damage_table's) of 6000x4000 made by cjpeg at quality 90 progressive,
               baseline (the standard tables) and baseline optimised (tables of its own); each healthy and
               in three copies with one bit of one Huffman symbol flipped, a symbol the data uses, drawn
               with a generator seeded with the file's SHA-1 (tables made for the scans behind them hold
               only symbols they use; the standard tables' used symbols are those left in
               jpegtran -optimize's tables).
  grain        the same picture of 6000x4000 with seeded grain (every sample moved by up to 24 either
               way), progressive at quality 90, healthy and, for every DHT segment of it (each scan's tables
               stand before it), a copy with one bit of one of that segment's symbols flipped (seeded).
  refinement   progressive greyscale streams of one DC refinement scan (Ss 0, Se 0, Ah 1, Al 0: one bit a
               block, no Huffman code, so no DHT segment): SOI, DQT, SOF2 of one component, SOS, N bytes
               of seeded random data without FF holding one restart marker FF D0 16 bytes before their end,
               EOI; N = 32 KB, 128 KB and 384 KiB (393 KB), the frame as many blocks as the data has bits
               (2048 wide, 4096 where 2048 would pass 65535 rows).
Each round times, in turn, every runner on every file (a fresh work folder per run) and djpeg's full decode
of each healthy photo to /dev/null: wall-clock and CPU time (user + system of the child). Prints per file
and runner the row status (for a photo, whether the first round's output has the healthy photo's pixels),
the median wall and CPU time with their range, and the ratio of the medians to djpeg's on the healthy
photo of the same kind (the crafted streams against the progressive photo's).

--callgrind counts instructions instead (valgrind --tool=callgrind, one run of each, djpeg's on the healthy
photos as the unit): the same on any load, but 50 to 100 times slower than a run; --only picks files.

The grain photos need numpy (python3-numpy; run the script with Debian's /usr/bin/python3).

Usage: damaged_cost.py [NAME=]REPAIR_RUN [[NAME=]REPAIR_RUN...] [--runs N] [--cap SECONDS] [--only TEXT]
                       [--callgrind] [--corpus DIR]
Needs cjpeg, djpeg and jpegtran (libjpeg-turbo-progs); valgrind for --callgrind.
"""
import argparse
import hashlib
import os
import random
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import damage_table  # noqa: E402  (the photo-like pictures, the segment walks, the runner names)
from run_bench import Timed  # noqa: E402

STATUS = {"5": "repaired", "3": "no output", "2": "failed", "1": "stopped"}
SIZES = (32 * 1024, 128 * 1024, 384 * 1024)


def kept(path, make):
    """`path`, made by make(path) unless a run before made it."""
    if not os.path.exists(path):
        make(path + ".tmp")
        os.replace(path + ".tmp", path)
    return path


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def all_tables(data):
    """(class and number, position of the first symbol, symbol count) of the tables of every DHT segment
    of the stream, between the scans too."""
    dhts = [(p, length) for p, code, length in damage_table.stream_segments(data) if code == 0xC4]
    return [(data[at - 17], at, count) for _, at, count in damage_table.tables_of(data, dhts)]


def used_symbols(path, own_tables):
    """Positions of the table symbols the photo's data uses (own_tables: tables made for its scans)."""
    with open(path, "rb") as f:
        data = f.read()
    tables = all_tables(data)
    if own_tables:
        # Tables made for the scans behind them: every symbol they hold is used.
        return [at + i for _, at, count in tables for i in range(count)]
    optimized = subprocess.run(["jpegtran", "-optimize", path], capture_output=True, check=True).stdout
    used = {}
    for which, at, count in all_tables(optimized):
        used.setdefault(which, set()).update(optimized[at:at + count])
    return [at + i for which, at, count in tables for i in range(count) if data[at + i] in used.get(which, ())]


def symbol_bit_copies(path, own_tables):
    """Three copies of the photo, each with one bit of one used symbol flipped (seeded)."""
    with open(path, "rb") as f:
        data = f.read()
    positions = used_symbols(path, own_tables)
    copies = []
    for copy in range(3):
        rnd = random.Random("%s symbolbit %d" % (hashlib.sha1(data).hexdigest(), copy))
        out = bytearray(data)
        out[rnd.choice(positions)] ^= 1 << rnd.randrange(8)
        copies.append(bytes(out))
    return copies


def grainy_picture(root, width, height):
    """damage_table's picture with seeded grain: every sample moved by -24 to +24 (kept in 0 to 255)."""
    path = os.path.join(root, "parts", "grain_%dx%d.ppm" % (width, height))
    if os.path.exists(path):
        return path
    import numpy
    with open(damage_table.cached_picture(root, width, height, 1), "rb") as f:
        header = b"".join(f.readline() for _ in range(3))
        pixels = numpy.frombuffer(f.read(), dtype=numpy.uint8).astype(numpy.int16)
    noise = numpy.random.default_rng(width * height).integers(-24, 25, size=pixels.size, dtype=numpy.int16)
    with open(path + ".tmp", "wb") as f:
        f.write(header + numpy.clip(pixels + noise, 0, 255).astype(numpy.uint8).tobytes())
    os.replace(path + ".tmp", path)
    return path


def segment_symbol_bit_copies(path):
    """For every DHT segment of the stream, a copy with one bit of one of its symbols flipped (seeded)."""
    with open(path, "rb") as f:
        data = f.read()
    copies = []
    for k, (p, code, length) in enumerate(damage_table.stream_segments(data)):
        if code != 0xC4:
            continue
        symbols = [at + i for _, at, count in damage_table.tables_of(data, [(p, length)]) for i in range(count)]
        rnd = random.Random("%s dht %d" % (hashlib.sha1(data).hexdigest(), k))
        out = bytearray(data)
        out[rnd.choice(symbols)] ^= 1 << rnd.randrange(8)
        copies.append(bytes(out))
    return copies


def refinement_stream(size, seed):
    """A DC refinement scan of `size` bytes (no FF) with FF D0 16 bytes before its end, one bit a block."""
    blocks = size * 8
    width = 2048 if 8 * -(-blocks // 256) <= 65535 else 4096
    height = 8 * -(-blocks // (width // 8))
    rnd = random.Random(seed)
    data = bytes(rnd.randrange(255) for _ in range(size))
    data = data[:size - 16] + b"\xff\xd0" + data[size - 16:]
    frame = bytes([8]) + struct.pack(">HH", height, width) + bytes([1, 1, 0x11, 0])
    return (b"\xff\xd8" + damage_table.segment(0xDB, b"\x00" + bytes([1] * 64)) +
            damage_table.segment(0xC2, frame) + damage_table.segment(0xDA, bytes([1, 1, 0x00, 0, 0, 0x10])) +
            data + b"\xff\xd9"), width, height


def build_corpus(root):
    """[(file, healthy photo of its kind)], the healthy photos first."""
    os.makedirs(root, exist_ok=True)
    ppm = damage_table.cached_picture(root, 6000, 4000, 1)
    files = []
    for kind, options in (("progressive", ["-progressive"]), ("baseline", []), ("optimized", ["-optimize"])):
        healthy = kept(os.path.join(root, "%s_6000x4000_q90.jpg" % kind),
                       lambda p, o=options: damage_table.cjpeg(ppm, p, o + ["-quality", "90"]))
        files.append((healthy, healthy))
        names = [os.path.join(root, "%s_6000x4000_q90_symbolbit%d.jpg" % (kind, k + 1)) for k in range(3)]
        if not all(os.path.exists(n) for n in names):
            for name, data in zip(names, symbol_bit_copies(healthy, kind != "baseline")):
                write(name, data)
        files += [(name, healthy) for name in names]
    grain = kept(os.path.join(root, "grain_progressive_6000x4000_q90.jpg"),
                 lambda p: damage_table.cjpeg(grainy_picture(root, 6000, 4000), p, ["-progressive", "-quality", "90"]))
    files.append((grain, grain))
    names = [os.path.join(root, "grain_progressive_6000x4000_q90_dht%02d.jpg" % (k + 1))
             for k in range(len(segment_symbol_bit_copies(grain)))]
    if not all(os.path.exists(n) for n in names):
        for name, data in zip(names, segment_symbol_bit_copies(grain)):
            write(name, data)
    files += [(name, grain) for name in names]
    progressive = files[0][0]
    for size in SIZES:
        name = os.path.join(root, "refinement_%d.jpg" % size)
        kept(name, lambda p, s=size: write(p, refinement_stream(s, s)[0]))
        files.append((name, progressive))
    return files


def pixels(path):
    out = subprocess.run(["djpeg", "-ppm", path], capture_output=True).stdout
    return hashlib.sha1(out).hexdigest() if out else None


def repair(runner, path, cap, healthy=None):
    """One timed run in a work folder of its own: (Timed or None when killed at the cap, status); with
    `healthy` (its djpeg pixels' SHA-1) the status tells whether the photo output has those pixels."""
    work = tempfile.mkdtemp(prefix="lumivex-cost-")
    try:
        with Timed() as t:
            try:
                run = subprocess.run([runner, "--work", os.path.join(work, "w"), path], stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, timeout=cap)
            except subprocess.TimeoutExpired:
                return None, "killed at %d s" % cap
        parts = run.stdout.rstrip("\n").split("\t")
        if len(parts) != 3:
            return t, "exit %d" % run.returncode
        status = STATUS.get(parts[1], parts[1])
        output = damage_table.photo_output(path, [o for o in parts[2].split("|") if o])
        if healthy and output:
            same = pixels(os.path.join(work, "w", output)) == healthy
            status += ", pixel-exact" if same else ", other pixels"
        return t, status
    finally:
        shutil.rmtree(work, ignore_errors=True)


def decode(path):
    with Timed() as t:
        subprocess.run(["djpeg", "-outfile", os.devnull, path], stderr=subprocess.DEVNULL)
    return t


def instructions(command):
    """Instructions one run of `command` executes, by callgrind."""
    folder = tempfile.mkdtemp(prefix="lumivex-callgrind-")
    try:
        out = os.path.join(folder, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out] + command,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(out) as f:
            for line in f:
                if line.startswith(("summary:", "totals:")):
                    return int(line.split()[1])
        return None
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def describe(values):
    return "%.2f s (%.2f to %.2f)" % (statistics.median(values), min(values), max(values))


def timed_table(files, runners, rounds, cap):
    healthy = sorted({h for _, h in files})
    units = {h: [] for h in healthy}
    runs = {(path, name): [] for path, _ in files for name, _ in runners}
    statuses = {}
    expected = {h: pixels(h) for h in healthy}
    for round_ in range(rounds):
        for h in healthy:
            units[h].append(decode(h))
        for path, h in files:
            for name, runner in runners:
                photo = round_ == 0 and not os.path.basename(path).startswith("refinement")
                t, status = repair(runner, path, cap, expected[h] if photo else None)
                statuses.setdefault((path, name), status)
                if t:
                    runs[(path, name)].append(t)
            print("  %s done" % os.path.basename(path), file=sys.stderr, flush=True)
    print("rounds: %d, median (range); ratio: the medians against djpeg's on the healthy photo" % rounds)
    for h in healthy:
        print("djpeg %s: wall %s, cpu %s" % (os.path.basename(h), describe([t.wall for t in units[h]]),
                                             describe([t.cpu for t in units[h]])))
    print("| file | bytes | " + " | ".join("%s: status, wall, cpu, ratio wall / cpu" % n for n, _ in runners) + " |")
    print("|---|---|" + "---|" * len(runners))
    for path, h in files:
        unit_wall = statistics.median(t.wall for t in units[h])
        unit_cpu = statistics.median(t.cpu for t in units[h])
        cells = []
        for name, _ in runners:
            done = runs[(path, name)]
            cell = statuses[(path, name)]
            if done:
                wall, cpu = [t.wall for t in done], [t.cpu for t in done]
                cell += ", %s, %s, %.1f / %.1f" % (describe(wall), describe(cpu),
                                                   statistics.median(wall) / unit_wall,
                                                   statistics.median(cpu) / unit_cpu)
            cells.append(cell)
        print("| %s | %d | %s |" % (os.path.basename(path), os.path.getsize(path), " | ".join(cells)), flush=True)


def callgrind_table(files, runners):
    units = {h: instructions(["djpeg", "-outfile", os.devnull, h]) for h in sorted({h for _, h in files})}
    for h, count in units.items():
        print("djpeg %s: %.1f M instructions" % (os.path.basename(h), count / 1e6))
    print("| file | bytes | " + " | ".join("%s: M instructions (ratio to djpeg)" % n for n, _ in runners) + " |")
    print("|---|---|" + "---|" * len(runners))
    for path, h in files:
        cells = []
        for _, runner in runners:
            work = tempfile.mkdtemp(prefix="lumivex-cost-")
            try:
                count = instructions([runner, "--work", os.path.join(work, "w"), path])
            finally:
                shutil.rmtree(work, ignore_errors=True)
            cells.append("%.1f (%.1f)" % (count / 1e6, count / units[h]) if count else "-")
        print("| %s | %d | %s |" % (os.path.basename(path), os.path.getsize(path), " | ".join(cells)), flush=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("repair_run", nargs="+", help="[NAME=]PATH; several are timed in turn in every round")
    ap.add_argument("--corpus", default=os.path.join(tempfile.gettempdir(), "lumivex-damaged-cost"))
    ap.add_argument("--runs", type=int, default=3, help="rounds (median shown)")
    ap.add_argument("--cap", type=int, default=600, help="seconds before a run is killed")
    ap.add_argument("--only", help="only files whose name holds this text")
    ap.add_argument("--callgrind", action="store_true", help="count instructions, one run of each")
    args = ap.parse_args()
    runners = [damage_table.runner_name(r) for r in args.repair_run]
    files = [(p, h) for p, h in build_corpus(args.corpus) if not args.only or args.only in os.path.basename(p)]
    if args.callgrind:
        callgrind_table(files, runners)
    else:
        timed_table(files, runners, args.runs, args.cap)


if __name__ == "__main__":
    main()
