#!/usr/bin/python3
"""What Orca itself says about the program, read from its debug log's speech
lines while the controls are focused through the accessibility bus and keys are
typed with xdotool: a list says its label and entry and each new entry, a field
its whole value and allowed range, an On/Off radio its row, and the password
dialog neither the code it opens with nor a typed or deleted character.

Run it through scripts/check-atspi.sh, which starts the X server and the
session bus; this starts Orca, then the program given as its argument. Prints what Orca said for each step; exits
non-zero when one of the checks fails.
"""
import os
import re
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi

from atspi_check import check, descendants, failures, find_dialog, find_window, pump

SPEECH = re.compile(r"SPEECH OUTPUT: '([^']*)'")


class Orca:
    """Orca, started here with its debug log on a pseudo-terminal: Orca writes
    a log file block by block, a terminal line by line, so each step's speech
    is there as soon as it is said."""

    def __init__(self, home):
        # The terminal side stays open here: with none open, reading it fails
        # until Orca has opened it.
        self.master, self.slave = os.openpty()
        tty = os.ttyname(self.slave)
        self.text = ""
        self.offset = 0
        self.lock = threading.Lock()
        env = dict(os.environ, HOME=home)
        self.process = subprocess.Popen(["orca", "--replace", f"--debug-file={tty}"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=open(os.path.join(home, "orca.err"), "w"))
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            with self.lock:
                self.text += chunk.decode("utf-8", errors="replace")

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def said(self, quiet=1.5, longest=10.0, silent=3.0):
        """What Orca said from now until it has been quiet for `quiet` seconds
        after saying something, or after `silent` seconds of nothing (at most
        `longest` seconds)."""
        lines = []
        started = last = time.monotonic()
        while time.monotonic() - started < longest:
            pump(0.25)
            with self.lock:
                text = self.text[self.offset:]
                self.offset = len(self.text)
            new = [m.group(1).strip() for m in SPEECH.finditer(text) if m.group(1).strip()]
            if new:
                lines += new
                last = time.monotonic()
            elif (lines or time.monotonic() - started >= silent) and time.monotonic() - last >= quiet:
                break
        return lines


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "300", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "300", text], check=True)


def heard(what, lines, *words):
    spoken = " ".join(lines)
    check(what, all(w in spoken for w in words), lines)


def main():
    # Orca keeps its settings under the home folder: a fresh one, with its defaults.
    with tempfile.TemporaryDirectory() as home:
        log = Orca(home)
        try:
            if not log.said(quiet=1.0, longest=30.0, silent=30.0):
                print("FAIL Orca said nothing as it started:", open(os.path.join(home, "orca.err")).read()[-2000:], log.text[-1500:])
                return 1
            program = subprocess.Popen([sys.argv[1]])
            try:
                return run(log)
            finally:
                program.terminate()
                program.wait(timeout=10)
        finally:
            log.stop()


def run(log):
    app, window = find_window()
    if window is None:
        print("FAIL no main window on the accessibility bus")
        return 1
    log.said(quiet=2.0)  # what Orca says as the window appears

    lists = {labels[0]: c for c in descendants(window, pyatspi.ROLE_COMBO_BOX)
             for labels in [[r.getTarget(0).name for r in c.getRelationSet()
                             if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]] if labels}
    language = lists.get("Language")
    check("a list labelled 'Language'", language is not None, sorted(lists))
    if language is not None:
        language.queryComponent().grabFocus()
        heard("the Language list says its label and entry", log.said(), "Language", "combo box", language.name)
        key("Down")
        heard("Down says the new entry", log.said(), language.name)
        key("Up")
        log.said()

    fields = {t.name: t for t in descendants(window, pyatspi.ROLE_TEXT)}
    length = fields.get("Video Length")
    check("a field named 'Video Length'", length is not None, sorted(fields))
    if length is not None:
        value = length.queryText().getText(0, -1)
        length.queryComponent().grabFocus()
        heard("Video Length says its whole value and range", log.said(), "Video Length", value, "5s-30s")

    radios = {r.name: r for r in descendants(window, pyatspi.ROLE_RADIO_BUTTON)}
    serial = radios.get("Serial No. Off")
    check("a radio named 'Serial No. Off'", serial is not None, sorted(radios))
    if serial is not None:
        serial.queryComponent().grabFocus()
        heard("the Serial No. radio says its row", log.said(), "Serial No. Off")

    # The password dialog: nothing of the code, typed or deleted, is said.
    on = radios.get("Password On")
    if on is None:
        check("a radio named 'Password On'", False, sorted(radios))
    else:
        action = on.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Toggle"))
        dialog = find_dialog(app, "Password Setting")
        check("the password dialog opens", dialog is not None, None)
        if dialog is not None:
            # The stored code is the factory's 0000.
            opened = log.said(quiet=2.0)
            heard("it says its title and field", opened, "Password Setting", "Password")
            check("it says nothing of the stored code", not any(re.search(r"0", s) for s in opened), opened)
            type_text("2580")
            key("BackSpace")
            typed = log.said(quiet=2.0)
            check("typing and BackSpace say no typed digit", not any(re.search(r"[0258]", s) for s in typed), typed)
            key("Escape")
            log.said()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
