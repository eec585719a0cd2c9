#!/usr/bin/env python3
"""What the runner makes of real JPEGs whose first bytes are zeroed or that were cut short.

    python3 bench/jpeg/head_damage.py build/tools/repair-run [--before OLD/repair-run] [DIR...]

Each JPEG of the folders given (tests/data/camera-jpeg and the shared camera-jpeg folder by default)
is zeroed at its first 2, 64, 512 and 1024 bytes and cut at 30 % and 70 %; every variant goes through
each runner once. A row per variant: the status, whether the photo and how many thumbnails are listed,
and the reason on standard error. A thumbnail listed for a variant counts as its healthy copy's only
where it is byte for byte the image the healthy copy lists under that name.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

DAMAGES = [("zero2", 2), ("zero64", 64), ("zero512", 512), ("zero1024", 1024), ("cut30", 0.3), ("cut70", 0.7)]


def damaged(data, kind, amount):
    if kind.startswith("zero"):
        return bytes(amount) + data[amount:]
    return data[: int(len(data) * amount)]


def run(runner, files, work):
    """{input path: (status, [outputs], reason)} of one runner over `files`."""
    if os.path.exists(work):
        shutil.rmtree(work)
    done = subprocess.run([runner, "--work", work, "--"] + files, capture_output=True, text=True)
    rows = {}
    for line in done.stdout.splitlines():
        parts = line.split("\t")
        outputs = [p for p in parts[2].split("|") if p] if len(parts) > 2 else []
        rows[parts[0]] = [parts[1], outputs, ""]
    for line in done.stderr.splitlines():
        if not line.startswith("repair-run: "):
            continue
        rest = line[len("repair-run: "):]
        for path in rows:
            if rest.startswith(path + ": "):
                rows[path][2] = rest[len(path) + 2:]
    return rows


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def describe(row, work, healthy_work, healthy_outputs, stem):
    status, outputs, reason = row
    photo = any("/" not in o for o in outputs)
    thumbs = [o for o in outputs if o.startswith("Thumbnail Repaired/")]
    exact = 0
    for t in thumbs:
        # The healthy copy's thumbnail of the same number, under the healthy file's name.
        healthy = t.replace(os.path.basename(t).split("_[T")[0], stem, 1)
        if healthy in healthy_outputs and read(os.path.join(work, t)) == read(os.path.join(healthy_work, healthy)):
            exact += 1
    text = "%s %s T%d" % (status, "photo" if photo else "-", len(thumbs))
    if thumbs:
        text += " (%d exact)" % exact
    if reason:
        text += " " + reason
    return text


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("runner")
    parser.add_argument("--before")
    parser.add_argument("folders", nargs="*")
    args = parser.parse_args()
    here = os.path.dirname(os.path.abspath(__file__))
    folders = args.folders or [os.path.join(here, "..", "..", "tests", "data", "camera-jpeg"),
                               "/work/shared/testdata/camera-jpeg"]
    originals = []
    seen = set()
    for folder in folders:
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            if name.lower().endswith((".jpg", ".jpeg")) and name not in seen:
                seen.add(name)
                originals.append(os.path.join(folder, name))
    runners = [("before", args.before)] if args.before else []
    runners.append(("after", args.runner))
    temp = tempfile.mkdtemp(prefix="head-damage-")
    try:
        inputs = os.path.join(temp, "in")
        os.mkdir(inputs)
        healthy_files, variant_files = [], []
        for original in originals:
            data = read(original)
            stem, ext = os.path.splitext(os.path.basename(original))
            healthy = os.path.join(inputs, stem + ext)
            with open(healthy, "wb") as f:
                f.write(data)
            healthy_files.append(healthy)
            for kind, amount in DAMAGES:
                path = os.path.join(inputs, "%s.%s%s" % (stem, kind, ext))
                with open(path, "wb") as f:
                    f.write(damaged(data, kind, amount))
                variant_files.append((stem, kind, path))
        results = {}
        for label, runner in runners:
            work = os.path.join(temp, label)
            healthy_work = os.path.join(temp, label + "-healthy")
            results[label] = (run(runner, variant_files and [p for _, _, p in variant_files], work),
                              run(runner, healthy_files, healthy_work), work, healthy_work)
        print("| file | damage | healthy | " + " | ".join(label for label, _ in runners) + " |")
        print("|---|---|---|" + "---|" * len(runners))
        for stem, kind, path in variant_files:
            cells = []
            healthy_cell = ""
            for label, _ in runners:
                rows, healthy_rows, work, healthy_work = results[label]
                healthy_path = next(h for h in healthy_files if os.path.splitext(os.path.basename(h))[0] == stem)
                healthy_outputs = healthy_rows.get(healthy_path, ["", [], ""])[1]
                healthy_cell = "T%d" % sum(o.startswith("Thumbnail Repaired/") for o in healthy_outputs)
                cells.append(describe(rows.get(path, ["?", [], ""]), work, healthy_work, healthy_outputs, stem))
            print("| %s | %s | %s | %s |" % (stem, kind, healthy_cell, " | ".join(cells)))
    finally:
        shutil.rmtree(temp)
    return 0


if __name__ == "__main__":
    sys.exit(main())
