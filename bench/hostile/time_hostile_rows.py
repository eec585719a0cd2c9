#!/usr/bin/env python3
"""Times the engine tests' hostile inputs row by row, with QtTest's own clock.

The tests check that the engines end on these inputs and what they leave behind; how long they take is
measured here, on a machine chosen for it. Each row runs in a process of its own (`function:tag`), and
the time is the Duration QtTest reports for the function (the row's data is built within it). Prints the
median and the largest time of each row against its goal.

    python3 bench/hostile/time_hostile_rows.py BUILD_DIR [--runs N] [--only TEXT]
"""
import argparse
import os
import re
import statistics
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# (test program below the build folder, test function, goal per row in ms)
CASES = [
    ("tests/jpeg/tst_photo_position", "hostileFilesTakeBoundedTime", 5000),
    ("tests/jpeg/tst_jpeg_core", "hostileInputStaysBounded", 60000),
    ("tests/heic/test_heic", "hostileInputs", 5000),
    ("tests/runs/tst_repair_road", "stopWritesNothing", 1000),
    ("tests/runs/tst_repair_road", "fileOfTwoGibibytesIsRefused", 5000),
]


def environment(build):
    env = dict(os.environ)
    env.update(QT_QPA_PLATFORM="offscreen", LUMIVEX_TESTDATA=os.path.join(ROOT, "tests", "data"),
               LUMIVEX_SOURCE_DIR=ROOT, LUMIVEX_BINARY_DIR=os.path.abspath(build))
    return env


def tags(program, function, env):
    out = subprocess.run([program, "-datatags"], env=env, capture_output=True, text=True, check=True).stdout
    found = []
    for line in out.splitlines():
        parts = line.split(" ", 2)
        if len(parts) >= 2 and parts[1] == function:
            found.append(parts[2] if len(parts) == 3 else None)
    return found or [None]


def duration_ms(program, function, tag, env):
    selector = function if tag is None else function + ":" + tag
    done = subprocess.run([program, selector, "-o", "-,xml"], env=env, capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError("%s %s failed:\n%s" % (program, selector, done.stdout[-2000:]))
    block = re.search(r'<TestFunction name="%s">.*?<Duration msecs="([0-9.]+)"/>' % re.escape(function),
                      done.stdout, re.S)
    return float(block.group(1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--only", default="")
    args = parser.parse_args()
    env = environment(args.build)
    over = 0
    print("%-70s %10s %10s %8s" % ("row", "median ms", "max ms", "goal ms"))
    for program, function, goal in CASES:
        path = os.path.join(args.build, program)
        for tag in tags(path, function, env):
            name = "%s %s%s" % (os.path.basename(program), function, "" if tag is None else ":" + tag)
            if args.only not in name:
                continue
            times = [duration_ms(path, function, tag, env) for _ in range(args.runs)]
            over += max(times) > goal
            print("%-70s %10.1f %10.1f %8d%s" % (name[:70], statistics.median(times), max(times), goal,
                                                 "  over" if max(times) > goal else ""))
    print("rows over their goal: %d" % over)
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
