#!/usr/bin/env python3
"""The page in Debian's headless chromium, driven through chromium-driver: rows
of a user's actions on the page served from 127.0.0.1, each ending in Save,
whose 1792 bytes are camtune-cli's for the same settings; the question before
an unsaved page is reloaded; then the page at a
phone's width (every control a finger's size, nothing wider than the screen)
and at a desktop's, photographed into WORK_DIR, and so is the MMS / 4G dialog.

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
                question = WebDriverWait(browser, WAIT).until(expected_conditions.alert_is_present())
                asked = question.text
                question.accept() if args[0] else question.dismiss()
                if asked != "Default\n\nRestore default config,are you sure?":
                    raise AssertionError(f"Default Config asks {asked!r}")
            elif action == "off":
                browser.find_element(By.XPATH, f"//fieldset[legend='{args[0]}']//label[normalize-space()='Off']").click()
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
        failures += look_at_mms(browser, work, url, WAIT, WebDriverWait, By)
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
    browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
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


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript"}

    def log_message(self, *args):
        pass


if __name__ == "__main__":
    sys.exit(main())
