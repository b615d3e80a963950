#!/usr/bin/env python3
"""The desktop's translations (translations/camtune_<language>.ts) as the
page's texts: one ES module that maps each language to {source: translation}.

    page-texts.py OUTPUT --ts A.ts [B.ts ...] --used FILE [FILE ...]

The first .ts file's language is the page's fallback. Only finished
translations are taken; one equal to its source is left out (tr() gives the
source then). Fails, as the desktop's build does, when a text the page uses
has no finished translation in every language: a tr('...') literal in a
--used script, or a CAMTUNE_TRANSLATE_NOOP("camtune", "...") text of a --used
header.
"""
import argparse
import json
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

CONTEXT = "camtune"
# tr('text') or tr("text") in a script: a literal, with its escapes.
SCRIPT_TEXT = re.compile(r"""\btr\(\s*(?:'((?:[^'\\]|\\.)*)'|"((?:[^"\\]|\\.)*)")\s*\)""")
HEADER_TEXT = re.compile(r'CAMTUNE_TRANSLATE_NOOP\(\s*"camtune"\s*,\s*"((?:[^"\\]|\\.)*)"\s*\)')


def language_of(ts):
    """camtune_zh_CN.ts -> zh_CN"""
    return ts.stem.split("_", 1)[1]


def finished(ts):
    """{source: translation} of the finished translations in the context."""
    out = {}
    for context in ElementTree.parse(ts).getroot().iter("context"):
        if context.findtext("name") != CONTEXT:
            continue
        for message in context.iter("message"):
            source, translation = message.findtext("source"), message.find("translation")
            if source is None or translation is None or translation.get("type") or not translation.text:
                continue
            out[source] = translation.text
    return out


ESCAPE = re.compile(r"\\(u[0-9a-fA-F]{4}|.)")
SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r"}


def unescape(literal):
    """A JavaScript or C++ string literal's text: its escapes resolved."""
    def one(match):
        e = match.group(1)
        return chr(int(e[1:], 16)) if len(e) == 5 else SIMPLE_ESCAPES.get(e, e)
    return ESCAPE.sub(one, literal)


def used_texts(paths):
    texts = set()
    for path in paths:
        text = path.read_text(encoding="utf-8")
        if path.suffix in (".h", ".hpp"):
            texts.update(unescape(m) for m in HEADER_TEXT.findall(text))
        else:
            texts.update(unescape(a or b) for a, b in SCRIPT_TEXT.findall(text))
    return texts


# Each language's name for itself, as the page's language menu shows it.
NAMES = {"en": "English", "zh_CN": "\u7b80\u4f53\u4e2d\u6587", "de": "Deutsch", "fr": "Fran\u00e7ais",
         "es": "Espa\u00f1ol"}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("output", type=pathlib.Path)
    parser.add_argument("--ts", type=pathlib.Path, nargs="+", required=True)
    parser.add_argument("--used", type=pathlib.Path, nargs="*", default=[])
    args = parser.parse_args()

    tables = {language_of(ts): finished(ts) for ts in args.ts}
    faults = [f"  {ts.name}: \"{text}\"" for text in sorted(used_texts(args.used)) for ts in args.ts
              if text not in tables[language_of(ts)]]
    if faults:
        print("The page uses texts without a finished translation (add them to the sources the "
              "translations are made from, update the .ts files, then translate):\n" + "\n".join(faults),
              file=sys.stderr)
        return 1

    languages = [language_of(ts) for ts in args.ts]
    unnamed = [language for language in languages if language not in NAMES]
    if unnamed:
        print(f"No name for the language menu (page-texts.py, NAMES): {', '.join(unnamed)}", file=sys.stderr)
        return 1
    texts = {language: {s: t for s, t in tables[language].items() if s != t} for language in languages}
    args.output.parent.mkdir(parents=True, exist_ok=True)
    args.output.write_text(
        "// Made by the build from translations/*.ts: do not edit.\n"
        f"export const languages = {json.dumps(languages)};\n"
        f"export const languageNames = {json.dumps({l: NAMES[l] for l in languages}, ensure_ascii=False)};\n"
        f"export const texts = {json.dumps(texts, ensure_ascii=False, separators=(',', ':'), sort_keys=True)};\n",
        encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
