#!/usr/bin/env python3
"""The page in Debian's headless chromium, driven through chromium-driver: rows
of a user's actions on the page served from 127.0.0.1, each ending in Save,
whose 1792 bytes are camtune-cli's for the same settings; the question before
an unsaved page is reloaded; then the page at a
phone's width (every control a finger's size, nothing wider than the screen)
and at a desktop's, photographed into WORK_DIR.

    page-test.py PAGE_DIR HOST_CLI WORK_DIR

Exits 77 (skipped) where chromium, its driver, selenium or camtune-cli is missing.
"""
import functools
import http.server
import pathlib
import shutil
import subprocess
import sys
import threading

SKIP = 77
SAVED = "Save Config File OK!"
# Bounds on waits, never a measure: a slow machine passes, a hung page fails.
WAIT = 60
# The fields of the feature dialogs, by title: each one's accessible name and type.
FIELDS = {
    "Password Setting": [("Password", "password")],
    "Serial Number Setting": [("Serial No.", "text")],
    "Time-lapse Setting": [("Time-lapse hours", "text"), ("Time-lapse minutes", "text"), ("Time-lapse seconds", "text")],
    "SMS Control Setting": [("Interval hours", "text"), ("Interval minutes", "text")],
}


def main():
    page_dir, host_cli, work = (pathlib.Path(a) for a in sys.argv[1:4])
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
    files = work / "page-test"
    files.mkdir(parents=True, exist_ok=True)

    def cli_file(name, *settings):
        path = files / name
        path.unlink(missing_ok=True)
        subprocess.run([str(host_cli), "set", "--new", str(path), *settings], check=True)
        return path

    handler = functools.partial(QuietHandler, directory=str(page_dir))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/"

    options = webdriver.ChromeOptions()
    options.binary_location = chromium
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1280,900"):
        options.add_argument(argument)
    browser = webdriver.Chrome(service=Service(executable_path=driver), options=options)
    browser.set_script_timeout(WAIT)
    try:
        def control(label):
            """A list or field by the text of its <label>."""
            return browser.find_element(By.XPATH, f"//label[normalize-space()='{label}']/following::*[self::select or self::input][1]")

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
            said = [box.find_element(By.ID, box.get_attribute(a)).get_attribute("textContent")
                    for a in ("aria-labelledby", "aria-describedby")]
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
            elif action == "off":
                browser.find_element(By.XPATH, f"//fieldset[legend='{args[0]}']//label[normalize-space()='Off']").click()

        secured = cli_file("secured.cfg", "PasswordOff=0", "CameraPassword=1234", "SerialNoOff=0", "SerialNumber=1234")
        rows = [
            ("a list, a number and its unit",
             [("choose", "Image Size", "12M 4032x3024"), ("type", "Interval", "5"), ("unit", "min")],
             ["ImageSize=0", "CaptureInterval=5 min"], SAVED),
            ("a loaded file, Password switched Off, a refused length",
             [("load", secured), ("off", "Password"), ("choose", "Mode", "Video"), ("type", "Video Length", "abc")],
             ["CaptureMode=1", "SerialNoOff=0", "SerialNumber=1234"], "\u8bf7\u8f93\u5165\u4e00\u4e2a\u6b63\u6574\u6570\u3002\n" + SAVED),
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
               "\u8bf7\u8f93\u5165\u4e00\u4e2a 0 \u81f3 255 \u4e4b\u95f4\u7684\u6574\u6570\u3002", 1),
              ("refused", "SMS Ctrl", ["0", "5"], " ", "Interval must be 10 mins at least!", None),
              ("pair", "SMS Ctrl", ["0", "45"])],
             ["SmsCtrlOff=0", "SmsCtrlInterval=0:45"], SAVED),
            ("a pair's Cancel and Escape leave it Off, an On pair's too",
             [("pair-cancel", "Password", ["1234"], "Cancel"), ("pair-cancel", "Time-lapse", ["0", "5", "0"], "Escape"),
              ("pair", "Serial No.", ["5678"]), ("pair-cancel", "Serial No.", [], "Cancel")],
             [], SAVED),
        ]
        failures = 0
        for what, actions, settings, message in rows:
            browser.get(url)
            WebDriverWait(browser, WAIT).until(
                lambda b: b.execute_script("return document.documentElement.dataset.ready") == "true")
            browser.execute_script("""
                document.addEventListener('camtune-loaded', () => {
                  const d = document.documentElement.dataset; d.loads = String(Number(d.loads || 0) + 1); });
                globalThis.camtuneCaptureSave = (bytes) => { globalThis.camtuneSaved = Array.from(bytes); };""")
            for action in actions:
                act(*action)
            browser.find_element(By.XPATH, "//button[normalize-space()='Save Config File']").click()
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
            else:
                print(f"ok   {what}")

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
        # Nothing the browser refused or failed to fetch (a script or the
        # WebAssembly against the Content-Security-Policy, a missing file).
        errors = [e["message"] for e in browser.get_log("browser") if e["level"] == "SEVERE"]
        if errors:
            print(f"FAIL the browser reported: {errors}")
            failures += 1
        else:
            print("ok   the browser reported no error")
        return 1 if failures else 0
    finally:
        browser.quit()
        server.shutdown()


def look(browser, work, url, wait, WebDriverWait):
    """The page at 360 px and at a desktop's width (and dark), photographed;
    at 360 px every control is at least 44 px high and nothing is wider than the screen."""
    failures = 0
    for name, width, dark in (("page-360.png", 360, False), ("page-desktop.png", 1280, False),
                              ("page-desktop-dark.png", 1280, True)):
        browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": "dark" if dark else "light"}]})
        metrics = {"width": width, "height": 900, "deviceScaleFactor": 1, "mobile": width < 600}
        browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)
        browser.get(url)
        WebDriverWait(browser, wait).until(
            lambda b: b.execute_script("return document.documentElement.dataset.ready") == "true")
        height = browser.execute_script("return document.documentElement.scrollHeight")
        browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {**metrics, "height": height})
        if width == 360:
            small = browser.execute_script("""
                return [...document.querySelectorAll('select, input[type=text], button, fieldset label')]
                  .filter((e) => { const r = e.getBoundingClientRect(); return r.height < 44 || r.width < 44; })
                  .map((e) => e.id || e.textContent.trim());""")
            wide = browser.execute_script("return document.documentElement.scrollWidth")
            if small or wide > width:
                print(f"FAIL at {width} px: under 44 px: {small}; page width {wide}")
                failures += 1
            else:
                print(f"ok   at {width} px every control is a finger's size")
        browser.save_screenshot(str(work / name))
        print(f"     {work / name}")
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


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript"}

    def log_message(self, *args):
        pass


if __name__ == "__main__":
    sys.exit(main())
