#!/usr/bin/python3
"""What a screen reader meets in the main window, read through the real
accessibility bus (AT-SPI): the interval unit list's name, description and
relations, each list's entry as its text, a field's whole text in one attribute
run and its allowed range as its description, the focus request on lists, the
toggle action of an "On" button, which must answer before the button's dialog
opens, and that dialog's password field, which gives out only '*'s, in its text
and in the text-changed events of the code it opens with and of text inserted.

Run it through scripts/check-atspi.sh, which starts the X server and the
session bus: python3 scripts/atspi_check.py PROGRAM. It starts the program
itself, once it listens: Qt asks the bus at start which events anyone listens
for and sends only those, so a listener that arrives while the program starts
may never hear a text event. Prints what the bus reports; exits non-zero when
one of the checks fails.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "Ridgewatch-Camtune V3.10"
failures = []


def check(what, ok, seen):
    print(f"{'ok  ' if ok else 'FAIL'} {what}: {seen}")
    if not ok:
        failures.append(what)


def find_window(seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == TITLE:
                    return app, window
        time.sleep(0.2)
    return None, None


def descendants(node, role):
    return pyatspi.findAllDescendants(node, lambda n: n is not None and n.getRole() == role)


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def find_dialog(app, name, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for window in app:
            if window is not None and window.name == name:
                return window
        time.sleep(0.1)
    return None


def pump(seconds):
    """Lets the events the program sent arrive."""
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def only_stars(text):
    return all(c == "*" for c in text)


def main():
    text_events = []

    def on_text_changed(event):
        text_events.append((event.source.getRole() if event.source else None, event.type, event.any_data))

    pyatspi.Registry.registerEventListener(on_text_changed, "object:text-changed")
    pump(0.5)  # the registration reaches the bus before the program starts
    program = subprocess.Popen(sys.argv[1:])
    try:
        return check_program(text_events)
    finally:
        program.terminate()
        program.wait()


def check_program(text_events):
    app, window = find_window()
    if window is None:
        print(f"FAIL no window named {TITLE!r} on the accessibility bus")
        return 1

    # The interval unit list: the combo box whose name is an entry of the unit
    # list, said with what it is.
    combos = descendants(window, pyatspi.ROLE_COMBO_BOX)
    print(f"     {len(combos)} combo boxes: " + ", ".join(
        f"{c.name!r} (labelled by {labels_of(c)}, description {c.description!r})" for c in combos))
    unit = [c for c in combos if c.description == "Interval unit" or "Interval unit" in labels_of(c)]
    check("one list said to be the interval unit", len(unit) == 1, [c.name for c in unit])
    if unit:
        check("its name is its entry", unit[0].name in ("sec", "min"), repr(unit[0].name))

    # A list's entry is its text too: readers take the spoken value from there.
    for combo in combos:
        text = combo.queryText()
        check(f"list {combo.name!r} holds its entry as text", text.getText(0, -1) == combo.name,
              repr(text.getText(0, -1)))

    # A field's text in one attribute run (readers build the line from the runs)
    # and its allowed range read after its name.
    fields = {t.name: t for t in descendants(window, pyatspi.ROLE_TEXT)}
    for name, described in (("Video Length", "(5s-30s)"), ("Interval", "(3sec-60min)")):
        field = fields.get(name)
        check(f"a field named {name!r}", field is not None, sorted(fields))
        if field is None:
            continue
        text = field.queryText()
        _, start, end = text.getAttributeRun(0, False)
        check(f"{name}: one run over its text", (start, end) == (0, text.characterCount),
              f"run {start}..{end} of {text.getText(0, -1)!r}")
        check(f"{name}: its range as description", field.description == described, repr(field.description))

    # The focus request on every list.
    for combo in combos:
        granted = combo.queryComponent().grabFocus()
        focused = combo.getState().contains(pyatspi.STATE_FOCUSED)
        check(f"GrabFocus on list {combo.name!r}", granted and focused, f"answer {granted}, focused {focused}")

    # The toggle action of "Password On": the call answers while the dialog is
    # still to come, and the dialog opens afterwards.
    radios = [r for r in descendants(window, pyatspi.ROLE_RADIO_BUTTON) if r.name == "Password On"]
    check("a radio button named 'Password On'", len(radios) == 1, [r.name for r in radios])
    if radios:
        action = radios[0].queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        index = names.index("Toggle") if "Toggle" in names else -1
        check("its actions", index >= 0, names)
        if index >= 0:
            started = time.monotonic()
            answered = action.doAction(index)
            took = time.monotonic() - started
            check("Toggle answers at once", answered and took < 2.0, f"answer {answered} after {took:.3f} s")
            dialog = find_dialog(app, "Password Setting")
            check("the password dialog opens afterwards", dialog is not None, dialog.name if dialog else None)
            if dialog is not None:
                check_password_field(dialog, text_events)
                cancel = [b for b in descendants(dialog, pyatspi.ROLE_PUSH_BUTTON) if b.name == "Cancel"]
                if cancel:
                    cancel[0].queryAction().doAction(0)
    return 1 if failures else 0


def check_password_field(dialog, text_events):
    """The stored code the dialog opens with and text inserted into the field
    reach the bus only as '*'s."""
    fields = descendants(dialog, pyatspi.ROLE_PASSWORD_TEXT)
    check("the dialog has a password field", len(fields) == 1, len(fields))
    if not fields:
        return
    field = fields[0]
    before = len(text_events)
    field.queryEditableText().insertText(0, "2580", 4)
    for _ in range(40):  # the insert's own events, within 10 s
        pump(0.25)
        if any(role == pyatspi.ROLE_PASSWORD_TEXT for role, _, _ in text_events[before:]):
            break
    text = field.queryText().getText(0, -1)
    check("its text is only '*'", text != "" and only_stars(text), repr(text))
    changes = [(kind, data) for role, kind, data in text_events if role == pyatspi.ROLE_PASSWORD_TEXT]
    check("its text changes reached the bus", len(changes) > 0, changes)
    check("every one of them only '*'", all(only_stars(str(data)) for _, data in changes), changes)


if __name__ == "__main__":
    sys.exit(main())
