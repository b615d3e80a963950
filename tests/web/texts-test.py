#!/usr/bin/env python3
"""The page's texts made from .ts files (src/web/tools/page-texts.py): a
finished translation is taken and an unfinished one is not; a text the page
uses without a finished translation in every language stops the build, with
each such text and language named.

    texts-test.py CONVERTER FIXTURES WORK_DIR
"""
import json
import pathlib
import re
import subprocess
import sys


def main():
    converter, fixtures, work = (pathlib.Path(a) for a in sys.argv[1:4])
    work.mkdir(parents=True, exist_ok=True)
    ts = [fixtures / "camtune_en.ts", fixtures / "camtune_de.ts"]
    rows = [
        ("texts translated in every language", ["translated.js"], 0, []),
        ("an unfinished translation and texts no language has", ["untranslated.js", "untranslated.h"], 1,
         ['camtune_de.ts: "Header text"', 'camtune_en.ts: "Header text"',
          'camtune_de.ts: "Not in the \'translations\'"', 'camtune_en.ts: "Not in the \'translations\'"',
          'camtune_de.ts: "Page hint"']),
    ]
    failures = 0
    for what, used, status, faults in rows:
        output = work / "translations.js"
        output.unlink(missing_ok=True)
        run = subprocess.run([sys.executable, str(converter), str(output), "--ts", *map(str, ts),
                              "--used", *(str(fixtures / u) for u in used)], capture_output=True, text=True)
        named = sorted(line.strip() for line in run.stderr.splitlines() if line.startswith("  "))
        if run.returncode != status or named != sorted(faults) or output.exists() == bool(status):
            print(f"FAIL {what}: exit {run.returncode}, named {named}, wrote {output.exists()}\n{run.stderr}")
            failures += 1
            continue
        if not status:
            module = output.read_text(encoding="utf-8")
            languages = json.loads(re.search(r"export const languages = (.*);", module).group(1))
            texts = json.loads(re.search(r"export const texts = (.*);", module).group(1))
            # English's translations equal their sources, and "Page hint" is unfinished in German.
            wanted = {"en": {}, "de": {"Save Config File": "Konfiguration speichern"}}
            if languages != ["en", "de"] or texts != wanted:
                print(f"FAIL {what}: languages {languages}, texts {texts}")
                failures += 1
                continue
        print(f"ok   {what}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
