#!/usr/bin/python3
"""The page's load and one Save, measured in Debian's headless chromium
(through chromium-driver, as tests/web/page-test.py drives it).

Load to interactive: from the navigation's start to the moment the page marks
itself ready (document.documentElement.dataset.ready = 'true', seen by an
observer installed before any of the page's scripts run: its window's
controls are the user's; what is done with them before the core is there
waits for it). Beside it, the moment the core is there (dataset.core =
'ready'). Next to a bare page
made here with the same controls as the page has when it is ready (as many
<select>s with as many entries, text fields, radio pairs in fieldsets,
buttons, file choosers, each with a <label>), whose only script is that mark.
Two more pages set floors: the bare page whose ready mark waits for an
empty WebAssembly module to be fetched and instantiated (what any page that
runs WebAssembly at all pays before its own module's size counts), and the
shell: the page's own index.html and style sheet with its scripts and
preloads taken out and one module put in that only marks ready (what the
page's markup and a module script cost, before any of its own work; the
page's Content-Security-Policy allows no inline script).
All come from one server on 127.0.0.1 into one browser, in turn (page, bare,
floor, shell, then the other way round, ...), N rounds; the ratios are taken round by round. Twice: cold, with
the browser's cache and service workers out of the way for every load, and
warm, as a second visit finds them.

Transfer size: every file the page fetched before it was ready (what a first
visit needs to be usable), as served and compressed with gzip (python's, level
9) and brotli (quality 11, where the python module or the command is
installed). Files fetched after the ready mark (the provider database, a
service worker's cache) are listed apart and not counted.

Save: the page's test hook globalThis.camtuneCaptureSave takes the bytes in
place of the file picker; from the click (its event's time stamp) to the hook,
over M clicks of the Save button.

    /usr/bin/python3 bench/web-load.py [PAGE_DIR] [--pairs N] [--saves M]

PAGE_DIR: the built page, build-web/src/web by default (bash scripts/test-web.sh,
or cmake --build --preset web). Figures are measured, never judged.
"""
import argparse
import ctypes
import ctypes.util
import functools
import gzip
import html
import http.server
import pathlib
import re
import shutil
import statistics
import subprocess
import sys
import threading
import time
import urllib.parse

WAIT = 60  # a bound on each wait, never a measure
BARE = "/bench-bare.html"
FLOOR = "/bench-floor.html"
SHELL = "/bench-shell.html"
MARK_JS = "/bench-mark.js"
EMPTY_WASM = "/bench-empty.wasm"
BARE_READY = "<script>document.documentElement.dataset.ready = 'true';</script>"
# The floor's ready mark: once an empty module (its header only) is fetched and instantiated.
FLOOR_READY = ("<script>WebAssembly.instantiateStreaming(fetch('bench-empty.wasm'))"
               ".then(() => { document.documentElement.dataset.ready = 'true'; });</script>")

# Run before any script of each document: the time the ready mark appears.
READY_OBSERVER = """
(() => {
  const seen = () => {
    const marks = document.documentElement ? document.documentElement.dataset : {};
    if (globalThis.benchReadyAt === undefined && marks.ready === 'true') globalThis.benchReadyAt = performance.now();
    if (globalThis.benchCoreAt === undefined && marks.core === 'ready') globalThis.benchCoreAt = performance.now();
  };
  new MutationObserver(seen).observe(document, { attributes: true, attributeFilter: ['data-ready', 'data-core'], subtree: true });
})();
"""

# The page's controls as they stand once it is ready, in document order.
INVENTORY = """
return [...document.querySelectorAll('select, input, button, textarea')].map((e) => ({
  tag: e.tagName.toLowerCase(), type: e.type || '', name: e.name || '',
  options: e.tagName === 'SELECT' ? e.options.length : 0,
  dialog: e.closest('dialog') ? [...document.querySelectorAll('dialog')].indexOf(e.closest('dialog')) : -1,
}));
"""


def bare_page(controls):
    """An HTML page with the same controls, labelled, no style and no script but the ready mark."""
    parts = {}
    radios = {}
    for n, c in enumerate(controls):
        where = parts.setdefault(c["dialog"], [])
        cid = f"c{n}"
        if c["tag"] == "select":
            options = "".join(f"<option>Entry {k}</option>" for k in range(c["options"]))
            where.append(f'<div><label for="{cid}">List {n}</label><select id="{cid}">{options}</select></div>')
        elif c["tag"] == "button":
            where.append(f'<button type="button" id="{cid}">Button {n}</button>')
        elif c["tag"] == "textarea":
            where.append(f'<div><label for="{cid}">Text {n}</label><textarea id="{cid}"></textarea></div>')
        elif c["type"] == "radio":
            key = (c["dialog"], c["name"] or cid)
            if key not in radios:
                radios[key] = (f"pair{len(radios)}", [])
                where.append(radios[key][1])
            name, group = radios[key]
            group.append(f'<label><input type="radio" name="{name}"> Choice {len(group)}</label>')
        else:
            kind = html.escape(c["type"] or "text")
            where.append(f'<div><label for="{cid}">Field {n}</label><input type="{kind}" id="{cid}"></div>')

    def render(items):
        out = []
        for item in items:
            if isinstance(item, list):
                out.append(f"<fieldset><legend>Pair</legend>{''.join(item)}</fieldset>")
            else:
                out.append(item)
        return "\n".join(out)

    body = render(parts.get(-1, []))
    for index in sorted(k for k in parts if k >= 0):
        body += f'\n<dialog aria-label="Dialog {index}">{render(parts[index])}</dialog>'
    return ("<!doctype html>\n<html lang=\"en\">\n<head><meta charset=\"utf-8\">"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>bare</title></head>\n"
            f"<body><main><h1>bare</h1><form>\n{body}\n</form></main>\n"
            f"{BARE_READY}\n</body>\n</html>\n").encode()


def shell_page(index):
    """The page's index.html with its scripts and preloads out and one module in that marks ready."""
    text = re.sub(r'<script\b[^>]*>\s*</script>\n?|<link rel="(?:module)?preload"[^>]*>\n?', "", index.decode())
    return text.replace("</head>", '<script type="module" src="bench-mark.js"></script>\n</head>', 1).encode()


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript", ".mjs": "text/javascript", ".webmanifest": "application/manifest+json"}
    bare = b""
    shell = b""

    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        if path == BARE:
            body, kind = self.bare, "text/html; charset=utf-8"
        elif path == FLOOR:
            body, kind = self.bare.replace(BARE_READY.encode(), FLOOR_READY.encode()), "text/html; charset=utf-8"
        elif path == EMPTY_WASM:
            body, kind = b"\0asm\1\0\0\0", "application/wasm"
        elif path == SHELL:
            body, kind = self.shell, "text/html; charset=utf-8"
        elif path == MARK_JS:
            body, kind = b"document.documentElement.dataset.ready = 'true';\n", "text/javascript"
        else:
            return super().do_GET()
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
        return None

    def log_message(self, *args):
        pass


def brotli_of():
    """A brotli compressor (quality 11) and its name, or (None, reason): the python
    module, the command, or the shared library (libbrotli1, which chromium needs)."""
    try:
        import brotli  # python3-brotli
        return (lambda data: brotli.compress(data, quality=11)), "brotli (python3-brotli, quality 11)"
    except ImportError:
        pass
    tool = shutil.which("brotli")
    if tool:
        return (lambda data: subprocess.run([tool, "-c", "-q", "11"], input=data, capture_output=True,
                                            check=True).stdout), "brotli (the command, quality 11)"
    try:
        library = ctypes.CDLL(ctypes.util.find_library("brotlienc") or "libbrotlienc.so.1")
    except OSError:
        return None, "no brotli (neither python3-brotli, the brotli command nor libbrotlienc is installed)"
    library.BrotliEncoderMaxCompressedSize.restype = ctypes.c_size_t
    library.BrotliEncoderMaxCompressedSize.argtypes = [ctypes.c_size_t]
    library.BrotliEncoderCompress.restype = ctypes.c_int
    library.BrotliEncoderCompress.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_size_t,
                                              ctypes.c_char_p, ctypes.POINTER(ctypes.c_size_t), ctypes.c_char_p]

    def compress(data):
        size = ctypes.c_size_t(library.BrotliEncoderMaxCompressedSize(len(data)) or len(data) + 1024)
        out = ctypes.create_string_buffer(size.value)
        # quality 11, a window of 2^22 bytes, generic mode: the command's defaults
        if not library.BrotliEncoderCompress(11, 22, 0, len(data), data, ctypes.byref(size), out):
            raise RuntimeError("brotli failed")
        return out.raw[:size.value]
    return compress, "brotli (libbrotlienc, quality 11)"


def median_text(values):
    return f"{statistics.median(values):8.1f} ms  (min {min(values):.1f}, max {max(values):.1f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("page_dir", nargs="?", default="build-web/src/web")
    parser.add_argument("--pairs", type=int, default=30)
    parser.add_argument("--saves", type=int, default=50)
    args = parser.parse_args()
    page_dir = pathlib.Path(args.page_dir).resolve()
    if not (page_dir / "index.html").is_file():
        print(f"no page in {page_dir} (build it: bash scripts/test-web.sh)", file=sys.stderr)
        return 2
    try:
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        from selenium.common.exceptions import NoAlertPresentException
        from selenium.webdriver.common.by import By
        from selenium.webdriver.support.ui import WebDriverWait
    except ImportError:
        print("python3-selenium is not installed", file=sys.stderr)
        return 2
    chromium, driver = shutil.which("chromium"), shutil.which("chromedriver")
    if not chromium or not driver:
        print("chromium or chromedriver is missing", file=sys.stderr)
        return 2

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=str(page_dir)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    origin = f"http://127.0.0.1:{server.server_address[1]}"
    page_url = origin + "/"
    # The pages compared, each loaded once a round: name -> address.
    pages = {"page": page_url, "bare": origin + BARE, "floor": origin + FLOOR, "shell": origin + SHELL}
    Handler.shell = shell_page((page_dir / "index.html").read_bytes())

    options = webdriver.ChromeOptions()
    options.binary_location = chromium
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1280,900", "--lang=en-US"):
        options.add_argument(argument)
    options.add_experimental_option("prefs", {"intl.accept_languages": "en-US,en"})
    browser = webdriver.Chrome(service=Service(executable_path=driver), options=options)
    browser.set_script_timeout(WAIT)
    cdp = browser.execute_cdp_cmd
    try:
        cdp("Network.enable", {})
        cdp("Page.addScriptToEvaluateOnNewDocument", {"source": READY_OBSERVER})

        def fresh(cold):
            cdp("Network.setCacheDisabled", {"cacheDisabled": cold})
            cdp("Network.setBypassServiceWorker", {"bypass": cold})
            if cold:
                cdp("Network.clearBrowserCache", {})
                cdp("Storage.clearDataForOrigin", {"origin": origin, "storageTypes": "service_workers,cache_storage"})

        def load(url):
            """Milliseconds from the navigation's start to the ready mark, to the end of
            DOMContentLoaded and to the end of the last file fetched before the mark."""
            browser.get("about:blank")
            browser.get(url)
            ready = WebDriverWait(browser, WAIT).until(lambda b: b.execute_script("return globalThis.benchReadyAt"))
            if url == page_url:  # the page's core, which comes after its window
                WebDriverWait(browser, WAIT).until(lambda b: b.execute_script("return globalThis.benchCoreAt"))
            # A service worker the page installs fills its cache once the page is ready:
            # the next load (of either page) starts once it is done, or after 5 s.
            browser.execute_async_script("""
                const done = arguments[arguments.length - 1];
                if (!navigator.serviceWorker) return done();
                navigator.serviceWorker.getRegistration().then((r) => {
                  if (!r || (r.active && !r.installing && !r.waiting)) return done();
                  Promise.race([navigator.serviceWorker.ready, new Promise((ok) => setTimeout(ok, 5000))]).then(done);
                }, done);""")
            return {"ready": ready, **browser.execute_script("""
                const ready = globalThis.benchReadyAt;
                const navigation = performance.getEntriesByType('navigation')[0];
                const before = performance.getEntriesByType('resource').filter((e) => e.startTime < ready);
                return { dom: navigation.domContentLoadedEventEnd, core: globalThis.benchCoreAt ?? null,
                         fetched: Math.max(navigation.responseEnd, ...before.map((e) => e.responseEnd)) };""")}

        # The page once, cold: its controls, and what it fetched before and after it was ready.
        fresh(True)
        ready_at = load(page_url)["ready"]
        time.sleep(2)  # what the page fetches once it is ready (the provider database) has begun by then
        kinds = browser.execute_script(INVENTORY)
        Handler.bare = bare_page(kinds)
        fetched = browser.execute_script("""
            return [performance.getEntriesByType('navigation')[0], ...performance.getEntriesByType('resource')]
              .map((e) => ({ url: e.name, start: e.startTime }));""")

        def load_pairs(cold):
            """{name: [each round's load]} over the rounds, in turns."""
            times = {name: [] for name in pages}
            if not cold:  # a first visit to each, uncounted, fills the cache
                fresh(False)
                for url in pages.values():
                    load(url)
            for i in range(args.pairs):
                for name in (list(pages) if i % 2 == 0 else list(reversed(pages))):
                    fresh(cold)
                    times[name].append(load(pages[name]))
            return times
        results = {cold: load_pairs(cold) for cold in (True, False)}

        # One Save from the click to the bytes, on the page as it opens (warm).
        saves = []
        fresh(False)
        load(page_url)
        browser.execute_script("""
            globalThis.benchSaves = [];
            document.addEventListener('click', (e) => { globalThis.benchClickAt = e.timeStamp; }, true);
            globalThis.camtuneCaptureSave = (bytes) => {
              globalThis.benchSaves.push({ ms: performance.now() - globalThis.benchClickAt, size: bytes.length });
            };""")
        # The button by its role and text (the page's English: the browser asks for en-US).
        save = browser.find_element(By.XPATH, "//*[self::button or @role='button'][normalize-space()='Save Config File']")
        for i in range(args.saves):
            save.click()
            WebDriverWait(browser, WAIT).until(lambda b, n=i + 1: b.execute_script("return globalThis.benchSaves.length") >= n)
            # Whatever the page says after a save, answered, so that the next click reaches the button.
            try:
                browser.switch_to.alert.accept()
            except NoAlertPresentException:
                pass
            browser.execute_script("document.querySelectorAll('dialog[open]').forEach((d) => d.close());")
        if args.saves:
            saves = browser.execute_script("return globalThis.benchSaves")
    finally:
        browser.quit()
        server.shutdown()

    counts = {}
    for c in kinds:
        kind = c["tag"] if c["tag"] != "input" else f"input[type={c['type']}]"
        counts[kind] = counts.get(kind, 0) + 1
    entries = sorted(c["options"] for c in kinds if c["tag"] == "select")
    print(f"controls on the page when ready (and on the bare page): "
          f"{', '.join(f'{n} {k}' for k, n in sorted(counts.items()))}; list entries {entries}")
    for cold, times in results.items():
        page = times["page"]
        print()
        print(f"load to interactive, {args.pairs} rounds, "
              + ("cold: no HTTP cache, no service worker, for every load" if cold
                 else "warm: the browser's cache (and any service worker) after one visit"))
        print(f"  camtune page  {median_text([t['ready'] for t in page])}")
        print(f"  bare page     {median_text([t['ready'] for t in times['bare']])}")
        print(f"  floor page    {median_text([t['ready'] for t in times['floor']])}  (the bare page and an empty wasm module)")
        print(f"  shell page    {median_text([t['ready'] for t in times['shell']])}  (the page's HTML and style sheet, "
              "one module that only marks ready)")
        print(f"  camtune page, its core there {median_text([t['core'] for t in page])}")
        print(f"  the page's steps (medians): its files fetched by {statistics.median(t['fetched'] for t in page):.1f} ms,"
              f" DOMContentLoaded over by {statistics.median(t['dom'] for t in page):.1f} ms")

        def ratio(name):
            return statistics.median(t["ready"] / b["ready"] for t, b in zip(times[name], times["bare"]))
        print(f"  page / bare, median of the rounds' ratios  {ratio('page'):.2f}x (goal <= 1.3x)")
        print(f"  floor / bare, median of the rounds' ratios {ratio('floor'):.2f}x")
        print(f"  shell / bare, median of the rounds' ratios {ratio('shell'):.2f}x")
        print(f"  core there / bare, median of the rounds' ratios "
              f"{statistics.median(t['core'] / b['ready'] for t, b in zip(page, times['bare'])):.2f}x")

    compress_brotli, brotli_name = brotli_of()
    print()
    print(f"transfer before the page is ready (first visit), bytes: as served, gzip (python, level 9), {brotli_name}")
    totals = [0, 0, 0]
    later = []
    for entry in fetched:
        path = urllib.parse.unquote(urllib.parse.urlsplit(entry["url"]).path)
        name = "index.html" if path.endswith("/") else path.lstrip("/")
        if entry["start"] >= ready_at:
            if name not in later:
                later.append(name)
            continue
        file = page_dir / name
        if not file.is_file():
            print(f"  {name:24} (not a file of the page folder)")
            continue
        data = file.read_bytes()
        sizes = [len(data), len(gzip.compress(data, 9)), len(compress_brotli(data)) if compress_brotli else 0]
        totals = [t + s for t, s in zip(totals, sizes)]
        print(f"  {name:24} {sizes[0]:9,} {sizes[1]:9,} " + (f"{sizes[2]:9,}" if compress_brotli else "        -"))
    print(f"  {'total':24} {totals[0]:9,} {totals[1]:9,} " + (f"{totals[2]:9,}" if compress_brotli else "        -")
          + f"   ({totals[1] / 1000:.1f} KB gzip"
          + (f", {totals[2] / 1000:.1f} KB brotli" if compress_brotli else "") + "; goal <= 400 KB)")
    if later:
        print(f"  fetched after the page was ready, not counted: {', '.join(later)}")

    if not saves:
        return 0
    ms = [s["ms"] for s in saves]
    sizes = {s["size"] for s in saves}
    print()
    print(f"one Save, click to bytes ({len(saves)} saves of {', '.join(map(str, sizes))} bytes, warm page)")
    print(f"  median {statistics.median(ms):.2f} ms  (min {min(ms):.2f}, max {max(ms):.2f}; goal <= 20 ms)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
