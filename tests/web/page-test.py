#!/usr/bin/env python3
"""The page in Debian's headless chromium, driven through chromium-driver: rows
of a user's actions on the page served from 127.0.0.1, each ending in Save,
whose 1792 bytes are camtune-cli's for the same settings (the page's language
among them, from the browser's and from its menu); the question before an
unsaved page is reloaded; the page offline after one visit; then the page at a
phone's width (every control a finger's size, nothing wider than the screen)
and at a desktop's, photographed into WORK_DIR. axe-core (AXE, its
axe.min.js) finds no fault at each state (axe_check), and the page asks for
nothing but its own files. The MMS / 4G dialog is photographed too.

    page-test.py PAGE_DIR HOST_CLI WORK_DIR AXE

Exits 77 (skipped) where chromium, its driver, selenium or camtune-cli is missing.
"""
import functools
import http.server
import json
import pathlib
import shutil
import subprocess
import sys
import threading
import urllib.parse

SKIP = 77
SAVED = "Save Config File OK!"
# Bounds on waits, never a measure: a slow machine passes, a hung page fails.
WAIT = 60
# The browser's languages for every row unless it says otherwise.
BROWSER_LANGUAGES = "en-US,en"
# axe-core's script, run in the page at each state (axe_check).
AXE_SOURCE = None
# The fields of the feature dialogs, by title: each one's accessible name and type.
FIELDS = {
    "Password Setting": [("Password", "password")],
    "Serial Number Setting": [("Serial No.", "text")],
    "Time-lapse Setting": [("Time-lapse hours", "text"), ("Time-lapse minutes", "text"), ("Time-lapse seconds", "text")],
    "SMS Control Setting": [("Interval hours", "text"), ("Interval minutes", "text")],
}

# The page's states past its main window, each opened from it through what
# the page has in every language (ids, the pairs' order): (name, steps). A step
# clicks (a CSS selector), types into the open dialog's n-th field, or picks an
# entry of an MMS / 4G list by the English texts of its label and entry, shown
# in the page's language.
STATES = [
    ("the Timer dialog", [("click", "#timer")]),
    *((f"the {pair} dialog", [("click", f"label:has(> input[name=pair-{i}][value=on])")])
      for i, pair in ((0, "Password"), (1, "Serial No."), (2, "Time-lapse"), (4, "SMS Ctrl"))),
    ("a refusal's message box", [("click", "label:has(> input[name=pair-4][value=on])"), ("type", 0, "0"),
                                 ("type", 1, "5"), ("click", "dialog.window[open] button[type=submit]")]),
    ("About", [("click", "#about")]),
    ("Default Config's question", [("click", "#default")]),
    ("the MMS / 4G dialog in Auto", [("click", "#mms")]),
    ("the MMS / 4G dialog in Manual with SMTP",
     [("click", "#mms"), ("mms", "Mode", "Manual"), ("mms", "Data Option", "SMTP")]),
]
# The MMS / 4G dialog's own dialogs, for axe-core: the parameter password
# prompt and the provider chooser (whose lists are the database's, sorted in
# the page's language, so they are left out of the texts' check).
INNER_STATES = [
    ("the parameter password prompt", [("click", "#mms"), ("click", "#mms-view"), ("wait", "dialog[open] + dialog[open]")]),
    ("the provider chooser", [("click", "#mms"), ("mms", "Mode", "Manual"), ("click", "#mms-provider"),
                              ("wait", "dialog[open] + dialog[open] select")]),
]
# Run before the page's scripts: the core's factory (camtune.js's
# createCamtune) waits for camtuneLetCoreIn(), so that the user acts on the
# page before its core is there.
HOLD_CORE = """
(() => {
  let factory;
  const held = new Promise((resolve) => { globalThis.camtuneLetCoreIn = resolve; });
  Object.defineProperty(globalThis, 'createCamtune', {
    configurable: true,
    get: () => factory && ((...args) => held.then(() => factory(...args))),
    set: (f) => { factory = f; },
  });
})();
"""
# The desktop's translations, as the page's build reads them.
SOURCE = pathlib.Path(__file__).resolve().parents[2]


def translations():
    """{language: {source: translation}} of translations/*.ts, by the page's own reader."""
    import importlib.util
    found = importlib.util.spec_from_file_location("page_texts", SOURCE / "src/web/tools/page-texts.py")
    reader = importlib.util.module_from_spec(found)
    found.loader.exec_module(reader)
    return {reader.language_of(ts): {s.strip(): t.strip() for s, t in reader.finished(ts).items()}
            for ts in sorted((SOURCE / "translations").glob("camtune_*.ts"))}


def open_state(browser, steps, say=lambda text: text):
    """A state of STATES opened on the page as it is; `say` gives an English
    text as the page's language says it."""
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import Select, WebDriverWait
    for step in steps:
        if step[0] == "click":
            browser.find_element(By.CSS_SELECTOR, step[1]).click()
        elif step[0] == "type":
            field = WebDriverWait(browser, WAIT).until(lambda b: b.find_elements(
                By.CSS_SELECTOR, "dialog.window[open] input[type=text], dialog.window[open] input[type=password]"))[step[1]]
            field.clear()
            field.send_keys(step[2])
        elif step[0] == "mms":
            dialog = WebDriverWait(browser, WAIT).until(lambda b: b.find_element(By.CSS_SELECTOR, "dialog.mms[open]"))
            label = dialog.find_element(By.XPATH, f".//label[normalize-space()='{say(step[1])}']")
            Select(dialog.find_element(By.ID, label.get_attribute("for"))).select_by_visible_text(say(step[2]))
        elif step[0] == "wait":
            WebDriverWait(browser, WAIT).until(lambda b: b.find_elements(By.CSS_SELECTOR, step[1]))
    WebDriverWait(browser, WAIT).until(lambda b: b.find_elements(By.CSS_SELECTOR, "dialog[open]"))


def close_all(browser):
    """Every open dialog left with Escape, the topmost first."""
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait
    count = "return document.querySelectorAll('dialog[open]').length"
    while (left := browser.execute_script(count)) > 0:
        browser.switch_to.active_element.send_keys(Keys.ESCAPE)
        WebDriverWait(browser, WAIT).until(lambda b: b.execute_script(count) < left)


def main():
    global AXE_SOURCE
    page_dir, host_cli, work, axe = (pathlib.Path(a) for a in sys.argv[1:5])
    try:
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        from selenium.webdriver.common.by import By
        from selenium.webdriver.common.keys import Keys
        from selenium.webdriver.support import expected_conditions
        from selenium.webdriver.support.ui import Select, WebDriverWait
    except ImportError:
        print("skipped: python3-selenium is not installed")
        return SKIP
    chromium, driver = shutil.which("chromium"), shutil.which("chromedriver")
    if not chromium or not driver or not host_cli.is_file():
        print("skipped: chromium, chromedriver or camtune-cli is missing")
        return SKIP
    AXE_SOURCE = axe.read_text(encoding="utf-8")
    files = work / "page-test"
    files.mkdir(parents=True, exist_ok=True)

    def cli_file(name, *settings):
        """camtune-cli's file for `settings`: from the factory defaults, or,
        when the first is a file, that file's settings changed by the rest
        (`set` on a copy of it)."""
        path = files / name
        path.unlink(missing_ok=True)
        if settings and isinstance(settings[0], pathlib.Path):
            shutil.copyfile(settings[0], path)
            subprocess.run([str(host_cli), "set", str(path), *settings[1:]], check=True, capture_output=True)
        else:
            subprocess.run([str(host_cli), "set", "--new", str(path), *settings], check=True)
        return path

    def patched(name, start, values):
        """A copy of the file `start` with values put into its record at
        {offset: (width, value)} (the file holds each byte negated)."""
        data = bytearray(start.read_bytes())
        for offset, (width, value) in values.items():
            for i in range(width):
                data[offset + i] = -(value >> (8 * i)) & 0xFF
        (files / name).write_bytes(data)
        return files / name

    server, url = serve(page_dir)

    options = webdriver.ChromeOptions()
    options.binary_location = chromium
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1280,900"):
        options.add_argument(argument)
    # Every request the page makes, as the browser's network events.
    options.set_capability("goog:loggingPrefs", {"browser": "SEVERE", "performance": "ALL"})
    browser = webdriver.Chrome(service=Service(executable_path=driver), options=options)
    browser.set_script_timeout(WAIT)
    user_agent = browser.execute_script("return navigator.userAgent")

    def browser_languages(languages):
        browser.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": user_agent, "acceptLanguage": languages})

    def open_page(how):
        """The page loaded (or reloaded) and ready, its loads counted and its saves captured."""
        how()
        WebDriverWait(browser, WAIT).until(
            lambda b: b.execute_script("return document.documentElement.dataset.ready") == "true")
        browser.execute_script("""
            document.addEventListener('camtune-loaded', () => {
              const d = document.documentElement.dataset; d.loads = String(Number(d.loads || 0) + 1); });
            globalThis.camtuneCaptureSave = (bytes) => { globalThis.camtuneSaved = Array.from(bytes); };""")

    try:
        def within():
            """The topmost open dialog where one is open (its controls are the ones a user reaches), else the page."""
            return "(//dialog[@open])[last()]" if browser.find_elements(By.XPATH, "//dialog[@open]") else ""

        def control(label):
            """A list or field by the text of its <label>."""
            return browser.find_element(
                By.XPATH, f"{within()}//label[normalize-space()='{label}']/following::*[self::select or self::input][1]")

        def window(title=None):
            """The open dialog of a window (titled `title`, when given)."""
            dialog = WebDriverWait(browser, WAIT).until(
                lambda b: b.find_element(By.CSS_SELECTOR, "dialog.window[open]"))
            shown = dialog.find_element(By.ID, dialog.get_attribute("aria-labelledby")).text
            if title is not None and shown != title:
                raise AssertionError(f"the dialog is titled {shown!r}, not {title!r}")
            return dialog

        def answer_box(caption, text):
            """The open message box, which must say `text` under `caption`."""
            box = WebDriverWait(browser, WAIT).until(
                lambda b: b.find_element(By.CSS_SELECTOR, "dialog[role=alertdialog][open]"))
            # A blank caption shows no heading: the box is named by its text then.
            said = [box.find_element(By.ID, box.get_attribute(a)).get_attribute("textContent")
                    if box.get_attribute(a) else None for a in ("aria-labelledby", "aria-describedby")]
            if not caption.strip() and said[1] is None:
                said = [caption if box.find_elements(By.TAG_NAME, "h2") == [] else None, said[0]]
            if said != [caption, text]:
                raise AssertionError(f"the box says {said!r}, not {[caption, text]!r}")
            return box

        def press(dialog, label):
            dialog.find_element(By.XPATH, f".//button[normalize-space()='{label}']").click()

        def gone(dialog):
            WebDriverWait(browser, WAIT).until(expected_conditions.staleness_of(dialog))

        def off(pair):
            return browser.find_element(
                By.XPATH, f"//fieldset[legend='{pair}']//input[@value='off']").is_selected()

        def act(action, *args):
            if action == "choose":
                Select(control(args[0])).select_by_visible_text(args[1])
            elif action == "unit":
                Select(browser.find_element(By.CSS_SELECTOR, "select[aria-label='Interval']")).select_by_visible_text(args[0])
            elif action == "type":
                field = control(args[0])
                field.clear()
                field.send_keys(args[1])
            elif action == "load":
                chooser = browser.find_element(By.CSS_SELECTOR, "input[type=file]")
                browser.execute_script("arguments[0].hidden = false", chooser)
                chooser.send_keys(str(args[0]))
                WebDriverWait(browser, WAIT).until(
                    lambda b: b.execute_script("return document.documentElement.dataset.loads") == "1")
            elif action == "default":
                browser.find_element(By.XPATH, "//button[normalize-space()='Default Config']").click()
                box = answer_box("Default", "Restore default config,are you sure?")
                box.find_element(By.XPATH, f".//button[normalize-space()='{'Yes' if args[0] else 'No'}']").click()
                gone(box)
            elif action == "timer":
                browser.find_element(By.XPATH, "//button[normalize-space()='Timer']").click()
                dialog = window("Timer Setting")
                for title, on in args[0].items():
                    switch = dialog.find_element(
                        By.XPATH, f".//fieldset[legend='{title}']//input[@type='checkbox']")
                    if switch.is_selected() != on:
                        switch.click()
                for name, text in args[1].items():
                    field = dialog.find_element(By.CSS_SELECTOR, f"input[aria-label='{name}']")
                    field.clear()
                    field.send_keys(text)
                press(dialog, "OK")
                gone(dialog)
            elif action in ("pair", "pair-cancel", "refused"):
                pair, texts = args[0], args[1]
                browser.find_element(By.XPATH, f"//fieldset[legend='{pair}']//label[normalize-space()='On']").click()
                title = args[2] if action == "pair" and len(args) > 2 else None
                dialog = window(title)
                fields = dialog.find_elements(By.CSS_SELECTOR, "input[type=text], input[type=password]")
                # What a screen reader announces: each field's own name, the code masked.
                if title and [(f.accessible_name, f.get_attribute("type")) for f in fields] != FIELDS[title]:
                    raise AssertionError(f"{title}: the fields are {[(f.accessible_name, f.get_attribute('type')) for f in fields]}")
                for field, text in zip(fields, texts):
                    field.clear()
                    field.send_keys(text)
                if action == "pair-cancel":
                    if args[2] == "Escape":
                        fields[0].send_keys(Keys.ESCAPE)
                    else:
                        press(dialog, "Cancel")
                    gone(dialog)
                    if not off(pair):
                        raise AssertionError(f"{pair} is On after its dialog was left")
                    return
                press(dialog, "OK")
                if action == "pair":
                    gone(dialog)
                    return
                # A refusal: its box, then the refused field has the focus and the dialog stays open.
                caption, message, focused = args[2], args[3], args[4]
                box = answer_box(caption, message)
                press(box, "OK")
                gone(box)
                active = browser.switch_to.active_element
                if focused is not None and active != fields[focused]:
                    raise AssertionError(f"after {message!r} the focus is on {active.get_attribute('aria-label')!r}")
                if not dialog.is_displayed():
                    raise AssertionError(f"the dialog closed after {message!r}")
                press(dialog, "Cancel")
                gone(dialog)
                if not off(pair):
                    raise AssertionError(f"{pair} is On after a refusal and Cancel")
            elif action == "about":
                browser.find_element(By.XPATH, "//button[normalize-space()='About Camtune...']").click()
                dialog = window("About Camtune")
                shown = dialog.text
                for line in ("Camtune 3.10 - settings editor for 4G/MMS trail cameras",
                             "Saves the settings file the camera reads from its SD card.", "camtune 3.10"):
                    if line not in shown:
                        raise AssertionError(f"About shows {shown!r}")
                press(dialog, "OK")
                gone(dialog)
            elif action == "says":
                shown = browser.find_element(By.ID, "message").text
                if shown != args[0]:
                    raise AssertionError(f"the page says {shown!r}, not {args[0]!r}")
            elif action == "unselected":
                if Select(control(args[0])).all_selected_options:
                    raise AssertionError(f"{args[0]} shows an entry")
            elif action == "off":
                browser.find_element(By.XPATH, f"//fieldset[legend='{args[0]}']//label[normalize-space()='Off']").click()
            elif action == "browser languages":
                browser_languages(args[0])
                open_page(browser.refresh)
            elif action == "language":
                Select(browser.find_element(By.ID, "language")).select_by_value(args[0])
            elif action == "reload":
                open_page(browser.refresh)
            elif action == "hold core":
                hold = browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": HOLD_CORE})
                open_page(browser.refresh)
                browser.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": hold["identifier"]})
                if browser.execute_script("return document.documentElement.dataset.core") is not None:
                    raise AssertionError("the page waited for its core before it was ready")
            elif action == "release core":
                # What was pressed meanwhile is done once the core is here: a Save saves.
                browser.execute_script("camtuneLetCoreIn()")
                WebDriverWait(browser, WAIT).until(
                    lambda b: b.execute_script("return document.documentElement.dataset.core") == "ready")
                WebDriverWait(browser, WAIT).until(lambda b: b.execute_script("return globalThis.camtuneSaved"))
                shown = browser.find_element(By.ID, "message").text
                if shown != SAVED:
                    raise AssertionError(f"after the Save pressed before the core was there, the page says {shown!r}")
            elif action == "shows":
                # The page's language, and a control's text in it.
                lang, id, text = args
                shown = browser.execute_script("return [document.documentElement.lang, arguments[0].textContent]",
                                               browser.find_element(By.ID, id))
                if shown != [lang, text]:
                    raise AssertionError(f"the page in {shown[0]!r} shows {shown[1]!r}")
            elif action == "translates":
                # A text through the page's tr(), as a window of it would show it.
                said = browser.execute_async_script("""
                    const done = arguments[arguments.length - 1];
                    import('./texts.js').then((m) => done(m.tr(arguments[0])));""", args[0])
                if said != args[1]:
                    raise AssertionError(f"tr({args[0]!r}) gives {said!r}")
            elif action == "axe":
                if axe_check(browser, args[0]):
                    raise AssertionError(f"axe-core found faults {args[0]}")
            elif action == "mms":
                # The MMS / 4G dialog: its actions, then OK, Cancel or Enter.
                browser.find_element(By.XPATH, "//button[normalize-space()='MMS / 4G']").click()
                dialog = WebDriverWait(browser, WAIT).until(
                    lambda b: b.find_element(By.CSS_SELECTOR, "dialog.mms[open]"))
                for step in args[0]:
                    mms_act(dialog, *step)
                if args[1] == "Enter":  # in the field last typed in: OK, the default button
                    browser.switch_to.active_element.send_keys(Keys.ENTER)
                else:
                    dialog.find_element(By.XPATH, f".//div[@class='buttons']/button[normalize-space()='{args[1]}']").click()
                WebDriverWait(browser, WAIT).until(lambda b: not b.find_elements(By.CSS_SELECTOR, "dialog.mms"))
            elif action == "press":
                browser.find_element(By.XPATH, f"{within()}//button[normalize-space()='{args[0]}']").click()
            elif action == "selected":
                got = Select(control(args[0])).first_selected_option.text
                if got != args[1]:
                    raise AssertionError(f"{args[0]} shows {got!r}, not {args[1]!r}")
            elif action == "box":
                box = WebDriverWait(browser, WAIT).until(
                    lambda b: b.find_element(By.CSS_SELECTOR, "dialog.box[open]"))
                said = box.find_element(By.CSS_SELECTOR, ".box-text").text
                if said != args[0]:
                    raise AssertionError(f"the message box says {said!r}, not {args[0]!r}")
                box.find_element(By.TAG_NAME, "button").click()

        def mms_control(dialog, box, label):
            """A list or field of the MMS / 4G dialog by its box's legend and its <label>."""
            named = dialog.find_element(
                By.XPATH, f".//fieldset[legend='{box}']//label[normalize-space()='{label.strip()}']")
            return dialog.find_element(By.ID, named.get_attribute("for"))

        def mms_act(dialog, action, box, label, *args):
            control = mms_control(dialog, box, label)
            if action == "choose":
                Select(control).select_by_visible_text(args[0])
            elif action == "type":
                control.clear()
                control.send_keys(args[0])
            elif action == "shows":
                shown = (control.get_attribute("value"), control.is_enabled())
                if shown != args[0]:
                    raise AssertionError(f"{box}/{label} shows {shown}, not {args[0]}")

        secured_settings = ["PasswordOff=0", "CameraPassword=1234", "SerialNoOff=0", "SerialNumber=1234"]
        secured = cli_file("secured.cfg", *secured_settings)
        # A card written elsewhere: Image Size and the MMS / 4G settings (mode,
        # data option, mail type, country and carrier) past their lists.
        damaged = patched("damaged.cfg", secured, {0x004: (4, 7), 0x138: (4, 3), 0x140: (4, 3), 0x522: (1, 6),
                                                   0x67A: (1, 37), 0x67B: (1, 3)})
        short = patched("short.cfg", secured, {})
        short.write_bytes(short.read_bytes()[:1791])
        longer = files / "longer.cfg"
        longer.write_bytes(secured.read_bytes() + bytes(range(256)))
        # A gigabyte, sparse: the page reads only its first bytes.
        huge = files / "huge.cfg"
        huge.write_bytes(secured.read_bytes())
        subprocess.run(["truncate", "-s", "1G", str(huge)], check=True)
        rows = [
            # What the desktop's load and save does to a damaged file is what
            # camtune-cli's set does to it for the same edit: the list past its
            # entries shows none until one is chosen, the rest comes out as it went in.
            ("a damaged file loaded, a list chosen, saved",
             [("load", damaged), ("says", ""), ("unselected", "Image Size"), ("choose", "Image Size", "12M 4032x3024")],
             [damaged, "ImageSize=0"], SAVED),
            ("a short file refused, the page's settings kept",
             [("choose", "Image Size", "1.3M 1280x960"), ("load", short), ("says", "File Size Error!")],
             ["ImageSize=3"], SAVED),
            # The desktop loads a longer file's first 1792 bytes and says nothing.
            ("a longer file: its first 1792 bytes", [("load", longer), ("says", "")], [longer], SAVED),
            ("a 1 GB file: its first 1792 bytes, the page not held up", [("load", huge), ("says", "")],
             secured_settings, SAVED),
            ("a list, a number and its unit",
             [("choose", "Image Size", "12M 4032x3024"), ("type", "Interval", "5"), ("unit", "min")],
             ["ImageSize=0", "CaptureInterval=5 min"], SAVED),
            # The window is usable before the core is there; what is done
            # meanwhile reaches the core in order once it is.
            ("a list, a number, its unit and Save before the core is there",
             [("hold core",), ("choose", "Image Size", "12M 4032x3024"), ("unit", "min"),
              ("choose", "Image Size", "1.3M 1280x960"), ("type", "Interval", "5"), ("press", "Save Config File"),
              ("release core",)],
             ["ImageSize=3", "CaptureInterval=5 min"], SAVED),
            ("a loaded file, Password switched Off, a refused length",
             [("load", secured), ("off", "Password"), ("choose", "Mode", "Video"), ("type", "Video Length", "abc")],
             ["CaptureMode=1", "SerialNoOff=0", "SerialNumber=1234"], "Enter a positive whole number.\n" + SAVED,
             "after a refused value's message"),
            ("Chinese from the browser's languages, German from the menu and kept, a refused length",
             [("browser languages", "zh-TW,de;q=0.9"), ("shows", "zh-CN", "save", "\u4fdd\u5b58\u914d\u7f6e\u6587\u4ef6"),
              ("axe", "in Chinese"), ("language", "de"), ("shows", "de", "save", "Konfiguration speichern"),
              ("reload",), ("shows", "de", "default", "Standardwerte"),
              # A message the core made from a template: the template translated, the limit put back.
              ("translates", "\u8f93\u5165\u7684\u5b57\u7b26\u8bf7\u4e0d\u8981\u591a\u4e8e 63 \u4e2a\u3002",
               "Bitte geben Sie h\u00f6chstens 63 Zeichen ein."),
              ("type", "Videol\u00e4nge", "abc")],
             [], "Bitte geben Sie eine positive ganze Zahl ein.\nKonfigurationsdatei gespeichert!",
             "in German, after a refused value's message"),
            ("Default Config answered No", [("choose", "Image Size", "12M 4032x3024"), ("default", False)],
             ["ImageSize=0"], SAVED),
            ("Default Config answered Yes, then a list",
             [("choose", "Image Size", "12M 4032x3024"), ("default", True), ("choose", "Date Stamp", "Off")],
             ["DateStamp=0"], SAVED),
            ("the Timer set: timer 1 on, timer 2 typed but off",
             [("timer", {"Timer-1": True, "Timer-2": False},
               {"Timer-1 Start Time hours": "6", "Timer-1 Start Time minutes": "30", "Timer-1 Stop Time hours": "18",
                "Timer-2 Start Time hours": "7"})],
             ["Timer1Off=0", "Timer1Start=6:30", "Timer1Stop=18:00"], SAVED),
            ("each pair's dialog OK'd, About seen",
             [("pair", "Password", ["1234"], "Password Setting"), ("pair", "Serial No.", ["5678"], "Serial Number Setting"),
              ("pair", "Time-lapse", ["1", "2", "3"], "Time-lapse Setting"),
              ("pair", "SMS Ctrl", ["0", "30"], "SMS Control Setting"), ("about",)],
             ["PasswordOff=0", "CameraPassword=1234", "SerialNoOff=0", "SerialNumber=5678", "TimeLapseOff=0",
              "TimeLapseTime=1:02:03", "SmsCtrlOff=0", "SmsCtrlInterval=0:30"], SAVED),
            ("refused values: a field's and a rule's, then mended",
             [("refused", "Time-lapse", ["1", "x", "0"], "camtune",
               "Enter a whole number between 0 and 255.", 1),
              ("refused", "SMS Ctrl", ["0", "5"], " ", "Interval must be 10 mins at least!", None),
              ("pair", "SMS Ctrl", ["0", "45"])],
             ["SmsCtrlOff=0", "SmsCtrlInterval=0:45"], SAVED),
            ("a pair's Cancel and Escape leave it Off, an On pair's too",
             [("pair-cancel", "Password", ["1234"], "Cancel"), ("pair-cancel", "Time-lapse", ["0", "5", "0"], "Escape"),
              ("pair", "Serial No.", ["5678"]), ("pair-cancel", "Serial No.", [], "Cancel")],
             [], SAVED),
            ("MMS / 4G: Auto with a country and its carrier, OK",
             [("mms", [("choose", "Setup", "Country", "United Kingdom"), ("choose", "Setup", "Operator", "Vodafone")],
               "OK")],
             ["Carrier=United Kingdom/Vodafone"], SAVED),
            ("MMS / 4G: Manual with typed APN fields, OK",
             [("mms", [("choose", "Setup", "Mode", "Manual"), ("type", "MMS APN", "APN", "mms.example"),
                       ("type", "Data APN", "APN", "data.example"), ("type", "Data APN", "Account", "user"),
                       ("type", "MMS Server", "URL", "mms.example.org/x"), ("type", "MMS Server", "Port", "8080")],
               "OK")],
             ["ApnMode=Manual", "MmsApn=mms.example", "DataApn=data.example", "DataAccount=user",
              "MmscUrl=mms.example.org/x", "MmsPort=8080"], SAVED),
            ("MMS / 4G: a mail preset, Enter",
             [("mms", [("choose", "Setup", "Data Option", "SMTP"), ("choose", "SMTP Server", "Type", "Gmail"),
                       ("shows", "SMTP Server", "Server", ("smtp.gmail.com", False)),
                       ("type", "SMTP Server", "Email", "me@example.org"),
                       ("type", "SMTP Server", "Password", "s3cret")], "Enter")],
             ["DataOption=SMTP", "SmtpType=Gmail", "SmtpEmail=me@example.org", "SmtpPassword=s3cret"], SAVED),
            ("MMS / 4G: Cancel leaves the record as it was",
             [("choose", "Image Size", "12M 4032x3024"),
              ("mms", [("choose", "Setup", "Mode", "Manual"), ("type", "MMS APN", "APN", "mms.example"),
                       ("choose", "Setup", "Data Option", "SMTP")], "Cancel")],
             ["ImageSize=0"], SAVED),
        ]
        failures = 0
        for what, actions, settings, message, *state in rows:
            # Each row from the browser's languages, with no language chosen before.
            browser_languages(BROWSER_LANGUAGES)
            browser.get(url)
            browser.execute_script("localStorage.clear()")
            open_page(browser.refresh)
            try:
                for action in actions:
                    act(*action)
            except AssertionError as e:
                print(f"FAIL {what}: {e}")
                failures += 1
                continue
            browser.find_element(By.ID, "save").click()
            saved = WebDriverWait(browser, WAIT).until(lambda b: b.execute_script("return globalThis.camtuneSaved"))
            wanted = cli_file("expected.cfg", *settings).read_bytes()
            shown = browser.find_element(By.ID, "message").text
            if bytes(saved) != wanted:
                first = next((i for i, (a, b) in enumerate(zip(saved, wanted)) if a != b), min(len(saved), len(wanted)))
                print(f"FAIL {what}: {len(saved)} bytes, first differing at {first}")
                failures += 1
            elif shown != message:
                print(f"FAIL {what}: the page says {shown!r}")
                failures += 1
            elif state and axe_check(browser, state[0]):
                failures += 1
            else:
                print(f"ok   {what}")

        # The parameter password prompt and the provider chooser, opened
        # directly (camtuneOpen) on a page that has installed the test's hash:
        # each row's actions end in the dialog's answer. The chooser reads the
        # page's copy of the system's database; OK's nine values, stored in
        # Manual mode, are camtune-cli's for the same provider.
        password = "Kq7#pX2!mR9$vL4@"
        hash_ = subprocess.run([str(host_cli), "hash-password"], input=password + "\n", capture_output=True,
                               text=True, check=True).stdout.strip()
        ask = "return camtuneOpen.askParameterPassword()"
        choose = "return camtuneOpen.chooseProvider({ masked: false, catalogueCode: 'AT' })"
        dialog_rows = [
            ("the right password, white space around it", ask,
             [("type", "Password", f" {password} "), ("press", "OK")], True),
            ("a wrong password says so", ask,
             [("type", "Password", password.lower()), ("press", "OK"), ("box", "Wrong Password!")], False),
            ("an empty password, no message", ask, [("press", "OK")], False),
            ("the chooser: a search across countries, another access point, OK", choose,
             [("selected", "Country", "Austria (AT)"), ("type", "Search", "vodafone"),
              ("choose", "Provider", "Vodafone (Germany)"), ("choose", "Data APN", "event.vodafone.de (WebSessions)"),
              ("press", "OK")], ["Provider=DE/Vodafone/event.vodafone.de"]),
            ("the chooser cancelled", choose, [("type", "Search", "vodafone"), ("press", "Cancel")], None),
        ]
        for what, opener, actions, wanted in dialog_rows:
            browser.get(url)
            WebDriverWait(browser, WAIT).until(lambda b: b.execute_script("return !!globalThis.camtuneOpen"))
            browser.execute_async_script("""
                const [hash, done] = arguments;
                import('./core.js').then(({ camtune }) => done(camtune.installParamAccessHash(hash)));""", hash_)
            browser.execute_script(f"""
                globalThis.camtuneAnswer = undefined;
                (() => {{ {opener}; }})().then((answer) => {{ globalThis.camtuneAnswer = JSON.stringify(answer); }});""")
            WebDriverWait(browser, WAIT).until(lambda b: b.find_elements(By.XPATH, "//dialog[@open]"))
            try:
                for action in actions:
                    act(*action)
                answer = WebDriverWait(browser, WAIT).until(
                    lambda b: b.execute_script("return globalThis.camtuneAnswer"))
                got = json.loads(answer)
                if isinstance(wanted, list):
                    stored = browser.execute_async_script("""
                        const [values, done] = arguments;
                        const names = ['MmsApn', 'MmsAccount', 'MmsPassword', 'DataApn', 'DataAccount', 'DataPassword',
                                       'MmscUrl', 'MmsProxy', 'MmsPort'];
                        import('./core.js').then(({ camtune }) => {
                          const fields = { ApnMode: 1 };
                          values.forEach((v, i) => { if (v !== null) fields[names[i]] = v; });
                          const record = new camtune.Record();
                          const refused = record.storeMms({ fields });
                          done(refused.length ? refused : Array.from(record.fileBytes()));
                          record.delete();
                        });""", got)
                    ok = isinstance(got, list) and len(got) == 9 and bytes(stored) == cli_file("chosen.cfg", *wanted).read_bytes()
                else:
                    ok = got == wanted
                if ok:
                    print(f"ok   {what}")
                else:
                    print(f"FAIL {what}: the dialog answered {got!r}")
                    failures += 1
            except AssertionError as error:
                print(f"FAIL {what}: {error}")
                failures += 1

        # A core that cannot start (its module not there): the window, there
        # already, says so in the page's language.
        reported = browser.get_log("browser")
        browser.execute_cdp_cmd("Network.enable", {})
        browser.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        browser.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*camtune.wasm"]})
        browser_languages("de")
        browser.get(url)
        WebDriverWait(browser, WAIT).until(
            lambda b: b.execute_script("return document.documentElement.dataset.core") == "failed")
        said = browser.find_element(By.ID, "message").text.split("\n")[0]
        browser.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
        browser.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": False})
        browser_languages(BROWSER_LANGUAGES)
        browser.get_log("browser")  # the blocked module's reports set aside
        if said != "Die Seite konnte nicht starten: Laden Sie sie neu oder \u00f6ffnen Sie sie in einem aktuellen " \
                   "Chrome, Edge, Firefox oder Safari.":
            print(f"FAIL a core that cannot start: the page says {said!r}")
            failures += 1
        else:
            print(f"ok   a core that cannot start: {said!r}")

        # A database the page cannot fetch: the chooser says the desktop's
        # message and offers nothing to take. (The browser's own report of the
        # blocked request is set aside; every other report still counts.)
        reported += browser.get_log("browser")
        browser.execute_cdp_cmd("Network.enable", {})
        browser.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*serviceproviders.xml"]})
        browser.get(url)
        WebDriverWait(browser, WAIT).until(lambda b: b.execute_script("return !!globalThis.camtuneOpen"))
        browser.execute_script("""globalThis.camtuneAnswer = undefined;
            camtuneOpen.chooseProvider({}).then((a) => { globalThis.camtuneAnswer = JSON.stringify(a); });""")
        said = WebDriverWait(browser, WAIT).until(
            lambda b: b.find_element(By.CSS_SELECTOR, "dialog[open] [role=alert]")).text
        ok_enabled = browser.find_element(By.XPATH, "//dialog[@open]//button[normalize-space()='OK']").is_enabled()
        act("press", "Cancel")
        answer = WebDriverWait(browser, WAIT).until(lambda b: b.execute_script("return globalThis.camtuneAnswer"))
        browser.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
        reported += [e for e in browser.get_log("browser") if "serviceproviders.xml" not in e["message"]]
        if not said.startswith("The mobile provider database serviceproviders.xml cannot be read: ") or ok_enabled \
                or answer != "null":
            print(f"FAIL a database that cannot be fetched: the chooser says {said!r}, OK enabled {ok_enabled}, "
                  f"answered {answer}")
            failures += 1
        else:
            print(f"ok   a database that cannot be fetched: {said!r}")
        huge.unlink()


        # The question before the page is left: asked for (the page's
        # beforeunload cancelled) after an edit, not after a save. (Headless
        # chromium shows no such question, so the event is sent by hand.)
        leave = "return !dispatchEvent(new Event('beforeunload', { cancelable: true }))"
        saved_asks = browser.execute_script(leave)
        act("choose", "Image Size", "1.3M 1280x960")
        edited_asks = browser.execute_script(leave)
        if saved_asks or not edited_asks:
            print(f"FAIL the question before leaving: after a save {saved_asks}, after an edit {edited_asks}")
            failures += 1
        else:
            print("ok   an unsaved edit asks before the page is left, a saved page does not")

        failures += look(browser, work, url, WAIT, WebDriverWait)
        failures += offline(browser, page_dir, open_page, cli_file)
        # No request but for the page's own files, from the page's own origin
        # (the local servers), in any state above.
        elsewhere = sorted({u for u in requested(browser) if not own(u)})
        if elsewhere:
            print(f"FAIL the page asked for more than its own files: {elsewhere}")
            failures += 1
        else:
            print("ok   the page asked for nothing but its own files")
        failures += look_at_mms(browser, work, url, WAIT, WebDriverWait, By)
        failures += look_chooser(browser, work, url, WAIT, WebDriverWait)
        failures += axe_in_every_state(browser, url)
        failures += every_text_translated(browser, url, work)
        failures += tab_order(browser, url)
        failures += inert_before_scripts(browser, url)
        # Nothing the browser refused or failed to fetch (a script or the
        # WebAssembly against the Content-Security-Policy, a missing file).
        errors = [e["message"] for e in reported + browser.get_log("browser") if e["level"] == "SEVERE"]
        if errors:
            print(f"FAIL the browser reported: {errors}")
            failures += 1
        else:
            print("ok   the browser reported no error")
        return 1 if failures else 0
    finally:
        browser.quit()
        server.shutdown()


def serve(page_dir):
    """The page's folder served on a port of its own: the server and the page's address."""
    handler = functools.partial(QuietHandler, directory=str(page_dir))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


def axe_check(browser, state):
    """axe-core over the page as it is now: 1 (each fault printed) when it
    finds any, else 0. The page's Content-Security-Policy refuses a script
    from elsewhere; the driver's scripts are not bound by it."""
    if not browser.execute_script("return typeof globalThis.axe === 'object'"):
        browser.execute_script(AXE_SOURCE)
    found = browser.execute_async_script("""
        const done = arguments[arguments.length - 1];
        axe.run(document, { resultTypes: ['violations'] })
          .then((r) => done(r.violations.map((v) => ({ id: v.id, help: v.help,
                                                       nodes: v.nodes.map((n) => n.target.join(' ')) }))))
          .catch((e) => done([{ id: 'axe-core failed', help: String(e), nodes: [] }]));""")
    if not found:
        print(f"ok   axe-core finds no fault {state}")
        return 0
    print(f"FAIL axe-core {state}:")
    for v in found:
        print(f"       {v['id']} ({v['help']}): {', '.join(v['nodes'])}")
    return 1


def offline(browser, page_dir, open_page, cli_file):
    """One visit to the page from a server of its own, until its service worker
    has it; then the server stopped: the page loads all the same, its provider
    database with it, and Save writes the same bytes as camtune-cli."""
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import Select, WebDriverWait
    server, url = serve(page_dir)
    try:
        open_page(lambda: browser.get(url))
        browser.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.ready.then(() => {
              if (navigator.serviceWorker.controller) done();
              else navigator.serviceWorker.addEventListener('controllerchange', () => done(), { once: true });
            });""")
    finally:
        server.shutdown()
        server.server_close()
    try:
        open_page(browser.refresh)
        Select(browser.find_element(By.ID, "list-2")).select_by_visible_text("12M 4032x3024")
        browser.find_element(By.ID, "save").click()
        saved = WebDriverWait(browser, WAIT).until(lambda b: b.execute_script("return globalThis.camtuneSaved"))
        database = browser.execute_async_script("""
            const done = arguments[arguments.length - 1];
            fetch('serviceproviders.xml').then((r) => r.arrayBuffer()).then((b) => done(b.byteLength), () => done(-1));""")
        caches = browser.execute_async_script(
            "const done = arguments[arguments.length - 1]; caches.keys().then(done);")
    except Exception as e:  # the page did not come up without its server
        print(f"FAIL offline: {type(e).__name__}: {e}")
        return 1
    wanted = cli_file("expected.cfg", "ImageSize=0").read_bytes()
    if bytes(saved) != wanted or database != (page_dir / "serviceproviders.xml").stat().st_size or len(caches) != 1:
        print(f"FAIL offline: same bytes {bytes(saved) == wanted}, database {database} bytes, caches {caches}")
        return 1
    print("ok   offline after one visit: the page, its database and Save's bytes")
    return 0


def requested(browser):
    """Every address the browser asked for, from its network events so far."""
    for entry in browser.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent":
            yield message["params"]["request"]["url"]


def own(address):
    parts = urllib.parse.urlsplit(address)
    return parts.scheme in ("data", "blob") or (parts.scheme == "http" and parts.hostname == "127.0.0.1")


def look(browser, work, url, wait, WebDriverWait):
    """The page at 360 px (in English and in German, whose words are the
    longest) and at a desktop's width (and dark), photographed; at 360 px every
    control is at least 44 px high, no label's text runs out of its place and
    nothing is wider than the screen."""
    failures = 0
    for name, width, dark, language in (("page-360.png", 360, False, "en"), ("page-360-de.png", 360, False, "de"),
                                        ("page-desktop.png", 1280, False, "en"),
                                        ("page-desktop-dark.png", 1280, True, "en")):
        browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": "dark" if dark else "light"}]})
        metrics = {"width": width, "height": 900, "deviceScaleFactor": 1, "mobile": width < 600}
        browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)
        browser.get(url)
        browser.execute_script("localStorage.setItem('camtune-language', arguments[0])", language)
        browser.refresh()
        WebDriverWait(browser, wait).until(
            lambda b: b.execute_script("return document.documentElement.dataset.ready") == "true")
        height = browser.execute_script("return document.documentElement.scrollHeight")
        browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {**metrics, "height": height})
        if width == 360:
            small = browser.execute_script("""
                return [...document.querySelectorAll('select, input[type=text], button, fieldset label')]
                  .filter((e) => { const r = e.getBoundingClientRect(); return r.height < 44 || r.width < 44; })
                  .map((e) => e.id || e.textContent.trim());""")
            overrun = browser.execute_script("""
                return [...document.querySelectorAll('.row > label, fieldset.row legend')]
                  .filter((e) => e.scrollWidth > e.clientWidth).map((e) => e.textContent);""")
            wide = browser.execute_script("return document.documentElement.scrollWidth")
            if small or overrun or wide > width:
                print(f"FAIL at {width} px in {language}: under 44 px: {small}; labels run over: {overrun}; "
                      f"page width {wide}")
                failures += 1
            else:
                print(f"ok   at {width} px in {language} every control is a finger's size, every label in its place")
        browser.save_screenshot(str(work / name))
        print(f"     {work / name}")
        failures += axe_check(browser, f"at {width} px in {language}{', dark' if dark else ''}")
    failures += look_at_dialogs(browser, work, url, wait, WebDriverWait)
    browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    return failures


def look_at_dialogs(browser, work, url, wait, WebDriverWait):
    """The Timer dialog and the Time-lapse dialog at 360 px and at a desktop's
    width, photographed; at 360 px every control in them is a finger's size
    and nothing in them is wider than the dialog."""
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    failures = 0
    openers = (("timer", "//button[normalize-space()='Timer']"),
               ("time-lapse", "//fieldset[legend='Time-lapse']//label[normalize-space()='On']"))
    browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [{"name": "prefers-color-scheme", "value": "light"}]})
    for width, suffix in ((360, "360"), (1280, "desktop")):
        browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                {"width": width, "height": 800, "deviceScaleFactor": 1, "mobile": width < 600})
        browser.get(url)
        WebDriverWait(browser, wait).until(
            lambda b: b.execute_script("return document.documentElement.dataset.ready") == "true")
        for name, opener in openers:
            browser.find_element(By.XPATH, opener).click()
            dialog = WebDriverWait(browser, wait).until(lambda b: b.find_element(By.CSS_SELECTOR, "dialog.window[open]"))
            if width == 360:
                small, wide = browser.execute_script("""
                    const d = arguments[0];
                    const small = [...d.querySelectorAll('input:not([type=checkbox]), button, .check label')]
                      .filter((e) => { const r = e.getBoundingClientRect(); return r.height < 44 || r.width < 44; })
                      .map((e) => e.getAttribute('aria-label') || e.id || e.textContent.trim());
                    return [small, Math.max(d.scrollWidth - d.clientWidth, document.documentElement.scrollWidth - innerWidth)];""",
                    dialog)
                if small or wide > 0:
                    print(f"FAIL the {name} dialog at {width} px: under 44 px: {small}; {wide} px too wide")
                    failures += 1
                else:
                    print(f"ok   the {name} dialog at {width} px: every control a finger's size, nothing too wide")
            path = work / f"{name}-{suffix}.png"
            browser.save_screenshot(str(path))
            print(f"     {path}")
            browser.switch_to.active_element.send_keys(Keys.ESCAPE)
            WebDriverWait(browser, wait).until(
                lambda b: not b.find_elements(By.CSS_SELECTOR, "dialog.window[open]"))
    return failures


def look_at_mms(browser, work, url, wait, WebDriverWait, By):
    """The MMS / 4G dialog at 360 px and at a desktop's width, photographed
    (mms-360.png, mms-desktop.png); at 360 px every control is at least 44 px
    high and the dialog is no wider than the screen."""
    failures = 0
    browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
    for name, width in (("mms-360.png", 360), ("mms-desktop.png", 1280)):
        metrics = {"width": width, "height": 900, "deviceScaleFactor": 1, "mobile": width < 600}
        browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)
        browser.get(url)
        WebDriverWait(browser, wait).until(
            lambda b: b.execute_script("return document.documentElement.dataset.ready") == "true")
        browser.find_element(By.XPATH, "//button[normalize-space()='MMS / 4G']").click()
        # The dialog opens once its module is there, a moment after the click.
        WebDriverWait(browser, wait).until(lambda b: b.find_elements(By.CSS_SELECTOR, "dialog.mms[open]"))
        height = browser.execute_script("return document.querySelector('dialog.mms[open]').scrollHeight")
        browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {**metrics, "height": max(900, height + 40)})
        if width == 360:
            small = browser.execute_script("""
                const d = document.querySelector('dialog.mms');
                return [...d.querySelectorAll('select, input:not([type=checkbox]), button, label.mms-check')]
                  .filter((e) => e.getBoundingClientRect().height < 44).map((e) => e.id || e.textContent.trim());""")
            wide = browser.execute_script(
                "const d = document.querySelector('dialog.mms'); return [d.scrollWidth > d.clientWidth, "
                "d.getBoundingClientRect().right, document.documentElement.scrollWidth]")
            if small or wide[0] or wide[1] > width or wide[2] > width:
                print(f"FAIL the MMS / 4G dialog at {width} px: under 44 px: {small}; overflow, right, page: {wide}")
                failures += 1
            else:
                print(f"ok   the MMS / 4G dialog at {width} px: every control a finger's size, none wider than the screen")
        browser.save_screenshot(str(work / name))
        print(f"     {work / name}")
    browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    return failures


def look_chooser(browser, work, url, wait, WebDriverWait):
    """The provider chooser opened on Britain's Vodafone (in the clear) at 360 px and at a desktop's width
    (dark), photographed; at 360 px its controls are a finger's size and it fits the screen."""
    failures = 0
    for name, width, dark in (("chooser-360.png", 360, False), ("chooser-desktop-dark.png", 1280, True)):
        browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": "dark" if dark else "light"}]})
        metrics = {"width": width, "height": 1000, "deviceScaleFactor": 1, "mobile": width < 600}
        browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)
        browser.get(url)
        WebDriverWait(browser, wait).until(lambda b: b.execute_script("return !!globalThis.camtuneOpen"))
        browser.execute_script("camtuneOpen.chooseProvider({ masked: false, catalogueCode: 'GB' })")
        WebDriverWait(browser, wait).until(lambda b: b.execute_script("return !!document.querySelector('dialog[open]')"))
        browser.execute_script("""
            const d = document.querySelector('dialog[open]');
            const provider = [...d.querySelectorAll('select')][1];
            provider.selectedIndex = [...provider.options].findIndex((o) => o.text === 'Vodafone');
            provider.dispatchEvent(new Event('change'));""")
        if width == 360:
            small = browser.execute_script("""
                return [...document.querySelectorAll('dialog[open] :is(select, input, button)')]
                  .filter((e) => { const r = e.getBoundingClientRect(); return r.height < 44 || r.width < 44; })
                  .map((e) => e.id || e.textContent.trim());""")
            wide = browser.execute_script("""
                const d = document.querySelector('dialog[open]');
                return Math.max(document.documentElement.scrollWidth, d.scrollWidth > d.clientWidth ? 9999 : 0,
                                d.getBoundingClientRect().right);""")
            if small or wide > width:
                print(f"FAIL the chooser at {width} px: under 44 px: {small}; width {wide}")
                failures += 1
            else:
                print(f"ok   the chooser at {width} px: every control a finger's size, nothing wider than the screen")
        browser.save_screenshot(str(work / name))
        print(f"     {work / name}")
    browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    return failures


def show_page(browser, url, width, dark=False, language=None):
    """The page afresh at `width` px, light or dark, in `language` (the
    browser's when None)."""
    from selenium.webdriver.support.ui import WebDriverWait
    browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {
        "features": [{"name": "prefers-color-scheme", "value": "dark" if dark else "light"}]})
    browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                            {"width": width, "height": 900, "deviceScaleFactor": 1, "mobile": width < 600})
    browser.get(url)
    browser.execute_script("localStorage.clear(); if (arguments[0]) localStorage.setItem('camtune-language', arguments[0])",
                           language)
    browser.refresh()
    WebDriverWait(browser, WAIT).until(
        lambda b: b.execute_script("return document.documentElement.dataset.ready") == "true")


def axe_in_every_state(browser, url):
    """axe-core with each state of STATES and INNER_STATES open, at a phone's
    and a desktop's width, light and dark."""
    failures = 0
    for width in (360, 1280):
        for dark in (False, True):
            show_page(browser, url, width, dark)
            for name, steps in STATES + INNER_STATES:
                open_state(browser, steps)
                failures += axe_check(browser, f"with {name} open at {width} px{', dark' if dark else ''}")
                close_all(browser)
    browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    return failures


# Every text shown in the open dialogs (in the main window when none is open),
# in the document's order; the language menu names each language in itself.
SHOWN_TEXTS = """
    const open = [...document.querySelectorAll('dialog[open]')];
    const out = [];
    for (const root of open.length ? open : [document.body]) {
      const walk = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
      while (walk.nextNode()) {
        const text = walk.currentNode.textContent.trim();
        if (text && !walk.currentNode.parentElement.closest('#language')) out.push(text);
      }
    }
    return out;"""


def every_text_translated(browser, url, work):
    """The main window and each state of STATES in German and in Chinese,
    chosen from the menu after the page showed them in English: each text the
    .ts files translate is shown translated, every other one as in English.
    The MMS / 4G dialog in German is photographed at 360 px (mms-360-de.png)."""
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import Select
    tables = translations()
    states = [("the main window", []), *STATES]
    failures = 0
    for language in ("de", "zh_CN"):
        show_page(browser, url, 1280, language="en")
        english = {}
        for name, steps in states:
            if steps:
                open_state(browser, steps)
            english[name] = browser.execute_script(SHOWN_TEXTS)
            close_all(browser)
        Select(browser.find_element(By.ID, "language")).select_by_value(language)
        say = lambda text: tables[language].get(text, text)  # noqa: E731
        for name, steps in states:
            if steps:
                open_state(browser, steps, say)
            shown = browser.execute_script(SHOWN_TEXTS)
            close_all(browser)
            wanted = [say(text) for text in english[name]]
            wrong = [(w, s) for w, s in zip(wanted, shown) if w != s]
            if wrong or len(shown) != len(wanted):
                print(f"FAIL {name} in {language}: {len(shown)} texts for {len(wanted)}; "
                      f"shown instead of the translation: {[s for _, s in wrong][:8]}, wanted {[w for w, _ in wrong][:8]}")
                failures += 1
            else:
                print(f"ok   {name} in {language}: its {len(shown)} texts as the translations say them")
    show_page(browser, url, 360, language="de")
    open_state(browser, [("click", "#mms")])
    height = browser.execute_script("return document.querySelector('dialog.mms[open]').scrollHeight")
    browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                            {"width": 360, "height": max(900, height + 40), "deviceScaleFactor": 1, "mobile": True})
    browser.save_screenshot(str(work / "mms-360-de.png"))
    print(f"     {work / 'mms-360-de.png'}")
    close_all(browser)
    browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    return failures


def inert_before_scripts(browser, url):
    """The window is in the page as it is read, but is not shown and takes no
    click before the page's scripts have taken it over and put it into the
    user's language (a choice made then would be shown and never reach the
    core): with scripts off, its buttons and the language menu are out of
    reach. 1 when one is in reach, else 0."""
    from selenium.common.exceptions import ElementClickInterceptedException, ElementNotInteractableException
    from selenium.webdriver.common.by import By
    browser.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
    try:
        browser.get(url)
        reached = []
        for id in ("save", "mms", "about", "language"):
            if browser.find_element(By.ID, id).is_displayed():
                reached.append(f"{id} (shown)")
            try:
                browser.find_element(By.ID, id).click()
                reached.append(id)
            except (ElementClickInterceptedException, ElementNotInteractableException):
                pass
    finally:
        browser.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": False})
    if reached:
        print(f"FAIL before the page's scripts ran, a click reached {reached}")
        return 1
    print("ok   before the page's scripts run, the window is not shown and takes no click")
    return 0


def tab_order(browser, url):
    """Tab from the language menu (the header's last control) through the
    main window: its controls come in the core's order, each named as a
    screen reader names it (a pair by its row), then the focus leaves the
    window; Shift+Tab from beyond it comes back through them the other way, out
    to the language menu again."""
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    show_page(browser, url, 1280)
    wanted = browser.execute_async_script("""
        const done = arguments[arguments.length - 1];
        import('./core.js').then(({ camtune, panel }) => {
          const texts = camtune.panelTexts();
          const [lists, numbers, pairs] = [panel.lists(), panel.numbers(), panel.switches()];
          // A unit list is named by its number field's label.
          const unitOf = (i) => numbers.find((n) => n.unitList === i);
          done(camtune.panelTabOrder().flatMap((s) => {
            if (s.kind === 'list') return [(unitOf(s.index) ?? lists[s.index]).label];
            if (s.kind === 'number') return [numbers[s.index].label];
            if (s.kind === 'pair') return pairs[s.index].shown ? [pairs[s.index].label] : [];
            return [texts.buttons[s.id]];
          }));
        });""")

    def focused():
        e = browser.switch_to.active_element
        if e.get_attribute("type") == "radio":
            return e.find_element(By.XPATH, "ancestor::fieldset/legend").text
        inside = browser.execute_script("return document.getElementById('panel').contains(document.activeElement)")
        return e.accessible_name if inside else ("outside", e.get_attribute("id"))

    def tab(times, back=False):
        seen = []
        for _ in range(times):
            keys = ActionChains(browser)
            (keys.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT) if back else keys.send_keys(Keys.TAB)).perform()
            seen.append(focused())
        return seen

    browser.find_element(By.ID, "language").send_keys("")  # the focus on the language menu
    forward = tab(len(wanted) + 1)
    backward = tab(len(wanted) + 1, back=True)
    browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    if forward[:-1] != wanted or forward[-1][0] != "outside" or backward != [*reversed(wanted), ("outside", "language")]:
        print(f"FAIL Tab visits {forward}, Shift+Tab {backward}; the core's order is {wanted}")
        return 1
    print(f"ok   Tab and Shift+Tab visit the main window's {len(wanted)} controls in the core's order")
    return 0


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript"}

    def log_message(self, *args):
        pass


if __name__ == "__main__":
    sys.exit(main())
