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
import json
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
        def within():
            """The topmost open dialog where one is open (its controls are the ones a user reaches), else the page."""
            return "(//dialog[@open])[last()]" if browser.find_elements(By.XPATH, "//dialog[@open]") else ""

        def control(label):
            """A list or field by the text of its <label>."""
            return browser.find_element(
                By.XPATH, f"{within()}//label[normalize-space()='{label}']/following::*[self::select or self::input][1]")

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
            elif action == "press":
                browser.find_element(By.XPATH, f"{within()}//button[normalize-space()='{args[0]}']").click()
            elif action == "shows":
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
             [("shows", "Country", "Austria (AT)"), ("type", "Search", "vodafone"),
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

        # A database the page cannot fetch: the chooser says the desktop's
        # message and offers nothing to take. (The browser's own report of the
        # blocked request is set aside; every other report still counts.)
        reported = browser.get_log("browser")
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
        failures += look_chooser(browser, work, url, WAIT, WebDriverWait)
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


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript"}

    def log_message(self, *args):
        pass


if __name__ == "__main__":
    sys.exit(main())
