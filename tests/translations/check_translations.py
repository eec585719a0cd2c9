#!/usr/bin/env python3
"""Fails when a text that lupdate finds in the code has no finished translation in one of the language
files, or when a translation drops a place marker (%1, %2, ...) of its source text.

The committed files are copied, brought up to date with scripts/update-translations (the command every
developer runs after adding a text) and then read: a text missing from a file comes back as an unfinished
entry there. LANG_EN.ts repeats the English text."""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ["EN", "DE", "FR", "IT", "ES", "CN", "JA", "KO", "DU", "BR", "HI"]


def main():
    root = sys.argv[1]
    with tempfile.TemporaryDirectory() as tmp:
        copies = []
        for code in LANGUAGES:
            source = os.path.join(root, "resources", "translations", "LANG_%s.ts" % code)
            if not os.path.exists(source):
                print("missing translation file: %s" % source)
                return 1
            copies.append(shutil.copy(source, tmp))
        subprocess.run([os.path.join(root, "scripts", "update-translations")] + copies, check=True)

        problems = []
        counts = {}
        for code, path in zip(LANGUAGES, copies):
            counts[code] = 0
            for context in ET.parse(path).getroot().iter("context"):
                name = context.findtext("name")
                for message in context.iter("message"):
                    translation = message.find("translation")
                    kind = translation.get("type")
                    if kind in ("vanished", "obsolete"):
                        continue
                    counts[code] += 1
                    source = message.findtext("source") or ""
                    forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
                    where = "LANG_%s.ts [%s] %r" % (code, name, source[:70])
                    if kind == "unfinished" or not all(forms):
                        problems.append(where + ": not translated")
                        continue
                    markers = set(re.findall(r"%\d", source))
                    for form in forms:
                        if not markers <= set(re.findall(r"%\d", form)):
                            problems.append(where + ": place markers %s missing" % sorted(markers))
        for problem in problems:
            print(problem)
        print("texts per file: %s" % ", ".join("%s %d" % item for item in counts.items()))
        if problems:
            print("%d problem(s). Run scripts/update-translations and fill the new entries of every "
                  "resources/translations/LANG_<code>.ts." % len(problems))
            return 1
        return 0


if __name__ == "__main__":
    sys.exit(main())
