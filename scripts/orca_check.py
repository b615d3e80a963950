#!/usr/bin/python3
"""What Orca itself says about the program, read from its debug log's speech
lines while the controls are focused through the accessibility bus and keys are
typed with xdotool: a list says its label and entry and each new entry, a field
its whole value and allowed range, an On/Off radio its row (in English and in
German, in a German locale made for the run where the machine has none), and neither the password dialog nor the
MMS / 4G dialog's SMTP and FTP password fields say a stored, typed or deleted
character. The MMS / 4G dialog's lists and the provider chooser's are gone
through one by one, in one table of steps.

Run it through scripts/check-atspi.sh, which starts the X server and the
session bus; this starts Orca, then the program given as its argument. Prints
what Orca said for each step; exits non-zero when one of the checks fails.
"""
import contextlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi

from atspi_check import check, descendants, failures, find_dialog, find_window, labels_of, pump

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

    def said(self, quiet=1.5, longest=10.0, silent=3.0, until=()):
        """What Orca said from now until it has been quiet for `quiet` seconds
        after saying something, or after `silent` seconds of nothing (at most
        `longest` seconds). With `until`, it listens on through quiet spells,
        for up to 20 seconds, until every one of those words has been said: on
        a busy machine Orca may say what a step expects seconds late."""
        if until:
            longest = max(longest, 20.0)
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
            elif ((lines or time.monotonic() - started >= silent) and time.monotonic() - last >= quiet
                  and all(w in " ".join(lines) for w in until)):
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
            with started(sys.argv[1], os.environ) as (app, window):
                if window is None:
                    return 1
                log.said(quiet=2.0)  # what Orca says as the window appears
                run(log, app, window)
            german = german_locale(home)
            if german is None:
                print("SKIP what Orca says in German: the machine has no de_DE UTF-8 locale (locale -a)"
                      " and cannot make one (localedef, the locales package)")
            else:
                with started(sys.argv[1], dict(os.environ, LANGUAGE="de", **german)) as (app, window):
                    if window is None:
                        return 1
                    log.said(quiet=2.0)
                    run_steps(log, app, window, GERMAN_STEPS)
            return 1 if failures else 0
        finally:
            log.stop()


@contextlib.contextmanager
def started(program, env):
    """The program, running with `env` until the block ends, and its main
    window on the accessibility bus (None, said as a failure, when none came)."""
    process = subprocess.Popen([program], env=env)
    try:
        app, window = find_window()
        if window is None:
            print("FAIL no main window on the accessibility bus")
        yield app, window
    finally:
        process.terminate()
        process.wait(timeout=10)


def german_locale(folder):
    """The settings that run a program in a German UTF-8 locale: the machine's
    own, or else one made into `folder` from glibc's locale sources (a fresh
    machine has none built); None when neither can be had."""
    names = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if any(name.lower().replace("-", "") == "de_de.utf8" for name in names):
        return {"LC_ALL": "de_DE.UTF-8"}
    path = os.path.join(folder, "locales")
    os.makedirs(path, exist_ok=True)
    made = subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(path, "de_DE.UTF-8")],
                          capture_output=True, text=True) if shutil.which("localedef") else None
    if made is None or made.returncode != 0:
        return None
    return {"LC_ALL": "de_DE.UTF-8", "LOCPATH": path}


def labelled(node, role):
    """The controls of a role under `node`, by their names and by the labels
    they are labelled by."""
    found = {}
    controls = descendants(node, role)
    # Of two with one label (the SMTP and FTP passwords), the one that can take the focus.
    controls.sort(key=lambda c: not c.getState().contains(pyatspi.STATE_ENABLED))
    for control in controls:
        for name in [control.name] + labels_of(control):
            found.setdefault(name, control)
    return found


def entry(combo):
    return combo.queryText().getText(0, -1)


def focus(log, control):
    """Moves the focus to `control` afresh, so that Orca speaks of it: one it
    has already is left and taken again."""
    if control.getState().contains(pyatspi.STATE_FOCUSED):
        key("Tab")
        log.said()
        key("shift+Tab")
    else:
        control.queryComponent().grabFocus()


def say_list(log, where, label, combo):
    """A list says its label and entry on focus, and each new entry an arrow
    key gives it."""
    focus(log, combo)
    before = entry(combo)
    heard(f"{where}: the {label} list says its label and entry", log.said(until=(label, "combo box", before)),
          label, "combo box", before)
    key("Down")
    back = "Up"
    if entry(combo) == before:  # its last entry: go the other way
        key("Up")
        back = "Down"
    after = entry(combo)
    heard(f"{where}: an arrow key on {label} says the new entry", log.said(until=(after,)), after)
    key(back)
    log.said()


def choose(log, where, label, combo, wanted):
    """Sets a list to the entry `wanted` by keys, for the steps after it."""
    focus(log, combo)
    key("Home")
    for _ in range(20):
        if entry(combo) == wanted:
            break
        key("Down")
    log.said()
    check(f"{where}: {label} set to {wanted!r}", entry(combo) == wanted, entry(combo))


def say_password(log, where, label, field):
    """A password field says '*'s as it is typed into, never a character, and
    BackSpace says no deleted character."""
    focus(log, field)
    log.said()
    type_text("2580")
    key("BackSpace")
    typed = log.said(quiet=3.0, until=("*",))
    check(f"{where}: typing into {label} and BackSpace say no typed digit",
          bool(typed) and not any(re.search(r"[0258]", s) for s in typed), typed)
    heard(f"{where}: typing into {label} says '*'s", typed, "*")


def say_field(log, where, label, field, *words):
    focus(log, field)
    value = field.queryText().getText(0, -1)
    heard(f"{where}: {label} says its whole value and range", log.said(until=(label, value, *words)), label, value,
          *words)


def say_radio(log, where, label, radio):
    focus(log, radio)
    heard(f"{where}: the {label} radio says its row", log.said(until=(label,)), label)


# What each kind of step finds its control by, what it calls it, and what it does.
KINDS = {
    "list": (pyatspi.ROLE_COMBO_BOX, "list", say_list),
    "choose": (pyatspi.ROLE_COMBO_BOX, "list", choose),
    "field": (pyatspi.ROLE_TEXT, "field", say_field),
    "password": (pyatspi.ROLE_PASSWORD_TEXT, "password field", say_password),
    "radio": (pyatspi.ROLE_RADIO_BUTTON, "radio", say_radio),
}

# The steps, in order: in which window, what kind of control, its label, and
# further words it must say ("choose": the entry to set). "open" presses the button of that name (space)
# and waits for the window of the given title, "close" leaves one (Escape).
MMS = "MMS / 4G Setup"
PROVIDERS = "Provider Database"
STEPS = [
    ("main", "list", "Language"),
    ("main", "field", "Video Length", "5s-30s"),
    ("main", "radio", "Serial No. Off"),
    ("main", "open", "MMS / 4G", MMS),
    (MMS, "list", "Mode"),
    (MMS, "list", "Country"),
    (MMS, "list", "Operator"),
    (MMS, "list", "MMS Option"),
    (MMS, "list", "Data Option"),
    (MMS, "choose", "Data Option", "SMTP"),  # the SMTP lists and fields take the focus
    (MMS, "list", "Type"),
    (MMS, "list", "Encrypt"),
    (MMS, "password", "Password"),
    (MMS, "choose", "Data Option", "FTP"),  # and now the FTP ones
    (MMS, "list", "FTP Directory"),
    (MMS, "password", "Password"),
    (MMS, "choose", "Mode", "Manual"),  # the provider chooser is for Manual mode
    (MMS, "open", "Provider database...", PROVIDERS),
    (PROVIDERS, "list", "Country"),
    (PROVIDERS, "list", "Provider"),
    (PROVIDERS, "list", "Data APN"),
    (PROVIDERS, "list", "MMS APN"),
    (PROVIDERS, "close"),
    (MMS, "close"),
]

# In German, the same rows with the program's German words.
GERMAN_STEPS = [
    ("main", "radio", "Seriennr. Ein"),
    ("main", "radio", "Seriennr. Aus"),
]


def run_steps(log, app, window, steps):
    windows = {"main": window}
    for where, kind, *rest in steps:
        node = windows.get(where)
        if node is None:  # its window did not open: that is already a failure
            continue
        if kind == "close":
            key("Escape")
            log.said()
            continue
        if kind == "open":
            label, title = rest
            buttons = {b.name: b for b in descendants(node, pyatspi.ROLE_PUSH_BUTTON)}
            button = buttons.get(label)
            check(f"{where}: a button named {label!r}", button is not None, sorted(buttons))
            if button is None:
                continue
            button.queryComponent().grabFocus()
            log.said()
            key("space")
            windows[title] = find_dialog(app, title)
            check(f"the {title!r} window opens", windows[title] is not None, title if windows[title] else None)
            if windows[title] is not None:
                heard(f"{title} says its title", log.said(quiet=2.0, until=(title,)), title)
            continue
        role, noun, do = KINDS[kind]
        label, *words = rest
        controls = labelled(node, role)
        control = controls.get(label)
        check(f"{where}: a {noun} labelled {label!r}", control is not None, sorted(controls))
        if control is None:
            continue
        if not control.getState().contains(pyatspi.STATE_ENABLED):
            check(f"{where}: {label} can take the focus", False, "disabled")
            continue
        do(log, where, label, control, *words)


def run(log, app, window):
    run_steps(log, app, window, STEPS)

    # The password dialog: nothing of the code, typed or deleted, is said.
    radios = {r.name: r for r in descendants(window, pyatspi.ROLE_RADIO_BUTTON)}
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
            opened = log.said(quiet=2.0, until=("Password Setting", "Password"))
            heard("it says its title and field", opened, "Password Setting", "Password")
            check("it says nothing of the stored code", not any(re.search(r"0", s) for s in opened), opened)
            type_text("2580")
            key("BackSpace")
            typed = log.said(quiet=3.0)
            check("typing and BackSpace say no typed digit", not any(re.search(r"[0258]", s) for s in typed), typed)
            key("Escape")
            log.said()


if __name__ == "__main__":
    sys.exit(main())
