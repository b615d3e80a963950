#!/usr/bin/python3
"""What a screen reader meets in the main window, read through the real
accessibility bus (AT-SPI): the interval unit list's name, description and
relations, the focus request on lists, and the toggle action of an "On" button,
which must answer before the button's dialog opens.

Run it through scripts/check-atspi.sh, which starts the X server, the session
bus and the program. Prints what the bus reports; exits non-zero when one of
the checks fails.
"""
import sys
import time

import pyatspi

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


def main():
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
                cancel = [b for b in descendants(dialog, pyatspi.ROLE_PUSH_BUTTON) if b.name == "Cancel"]
                if cancel:
                    cancel[0].queryAction().doAction(0)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
