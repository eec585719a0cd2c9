#!/usr/bin/env python3
"""How long each test function takes, one test program at a time on the CPUs given, optionally beside busy
loops: the headroom every function keeps under QtTest's limit of 300 s a function.

    python3 bench/test_functions.py build-sanitize --label engine --cpus 0 --busy 16
    python3 bench/test_functions.py build --cpus 0 --busy 16 --top 10

Runs every CTest test of the tree (of one label with --label) as CTest would, with its environment and
working folder, under `taskset -c CPUS`; a QtTest program writes its functions' durations as XML. A test
that is no QtTest program (a replay of fuzz inputs, a script) counts as one function. --busy N starts N
processes that spin on every CPU for the whole run (or start them yourself, for several measurements at
once). Prints the slowest functions, then the total."""

import argparse
import json
import os
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

QTEST_LIMIT_S = 300.0


def ctest_tests(build, label):
    command = ["ctest", "--test-dir", build, "--show-only=json-v1"]
    if label:
        command += ["-L", label]
    listing = json.loads(subprocess.run(command, check=True, capture_output=True, text=True).stdout)
    for test in listing["tests"]:
        if "command" not in test:  # a test whose program this tree does not build
            continue
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        environment = dict(os.environ)
        for pair in properties.get("ENVIRONMENT", []):
            name, _, value = pair.partition("=")
            environment[name] = value
        yield test["name"], test["command"], properties.get("WORKING_DIRECTORY", build), environment


def default_signals():
    """The tests of the end signals need them as a shell gives them: not ignored (nohup ignores SIGHUP)."""
    for number in (signal.SIGHUP, signal.SIGINT, signal.SIGTERM, signal.SIGPIPE):
        signal.signal(number, signal.SIG_DFL)


def is_qtest(command):
    try:
        with open(command[0], "rb") as program:
            return b"QTest" in program.read()
    except OSError:
        return False


def run_one(name, command, folder, environment, cpus):
    """[(function, seconds)] of one test program, and whether it passed."""
    with tempfile.TemporaryDirectory() as scratch:
        report = os.path.join(scratch, "report.xml")
        qtest = is_qtest(command)
        full = ["taskset", "-c", cpus] + command + (["-o", report + ",xml"] if qtest else [])
        started = time.monotonic()
        done = subprocess.run(full, cwd=folder, env=environment, stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, preexec_fn=default_signals)
        took = time.monotonic() - started
        if not qtest or not os.path.exists(report):
            return [(name, took)], done.returncode == 0
        functions = []
        for function in ET.parse(report).getroot().iter("TestFunction"):
            duration = function.find("Duration")
            if duration is not None:
                functions.append((name + " " + function.get("name"), float(duration.get("msecs")) / 1000))
        return functions, done.returncode == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--label", default="")
    parser.add_argument("--cpus", default="0", help="taskset CPU list for the tests (default 0)")
    parser.add_argument("--busy", type=int, default=0, help="busy loops beside the tests, on every CPU")
    parser.add_argument("--top", type=int, default=10)
    parser.add_argument("-R", dest="only", default="", help="only tests whose name holds this")
    arguments = parser.parse_args()

    spinners = [subprocess.Popen([sys.executable, "-c", "while True: pass"]) for _ in range(arguments.busy)]
    functions, failed = [], []
    started = time.monotonic()
    try:
        for name, command, folder, environment in ctest_tests(arguments.build, arguments.label):
            if arguments.only and arguments.only not in name:
                continue
            measured, passed = run_one(name, command, folder, environment, arguments.cpus)
            functions += measured
            if not passed:
                failed.append(name)
            print(f"{sum(s for _, s in measured):8.1f} s  {name}{'' if passed else '  FAILED'}", flush=True)
    finally:
        for spinner in spinners:
            spinner.kill()
    total = time.monotonic() - started
    print(f"\nslowest {arguments.top} test functions ({arguments.build}, cpus {arguments.cpus}, "
          f"{arguments.busy} busy loops; limit {QTEST_LIMIT_S:.0f} s, tenth {QTEST_LIMIT_S / 10:.0f} s):")
    for function, seconds in sorted(functions, key=lambda f: -f[1])[:arguments.top]:
        print(f"{seconds:8.1f} s  {function}")
    print(f"\n{len(functions)} functions in {total:.0f} s; failed: {', '.join(failed) or 'none'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
