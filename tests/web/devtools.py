"""A small client of Chromium's DevTools protocol over --remote-debugging-pipe (the
browser reads commands on fd 3 and answers on fd 4, each message ended by a NUL), so the
browser test needs nothing beyond Python and Debian's Chromium."""
import base64
import json
import os
import subprocess
import tempfile
import time


class BrowserError(RuntimeError):
    pass


class Browser:
    def __init__(self, chromium="chromium", extra_args=(), width=1136, height=640):
        self.profile = tempfile.TemporaryDirectory(prefix="gw-chromium-")
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()
        args = [chromium, "--headless=new", "--remote-debugging-pipe", "--no-first-run",
                "--no-default-browser-check", "--disable-gpu", "--no-sandbox",
                "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required",
                f"--user-data-dir={self.profile.name}", f"--window-size={width},{height}",
                *extra_args, "about:blank"]
        # The browser expects its pipe ends as fds 3 and 4. They are moved out of the way
        # first, since either may already sit on 3 or 4; the other fds are closed by hand
        # because subprocess would close 3 and 4 after this runs.
        def hand_over():
            read_end, write_end = os.dup(to_browser_read), os.dup(from_browser_write)
            os.dup2(read_end, 3)
            os.dup2(write_end, 4)
            os.closerange(5, 1024)
        self.process = subprocess.Popen(args, close_fds=False, preexec_fn=hand_over,
                                        stdout=subprocess.DEVNULL,
                                        stderr=open(os.path.join(self.profile.name, "stderr.txt"), "w"))
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._buffer = b""
        self._next_id = 0
        self.events = []
        self.console = []
        self.session = None

    # ---- the wire ------------------------------------------------------------------------
    def _send(self, message):
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")

    def _receive(self, timeout):
        import select
        deadline = time.monotonic() + timeout
        while b"\0" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise BrowserError("the browser did not answer in time")
            ready, _, _ = select.select([self._from_browser], [], [], left)
            if ready:
                chunk = os.read(self._from_browser, 1 << 20)
                if not chunk:
                    raise BrowserError("the browser closed its pipe")
                self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def _note(self, message):
        self.events.append(message)
        if message.get("method") == "Runtime.consoleAPICalled":
            parts = [str(a.get("value", a.get("description", ""))) for a in message["params"]["args"]]
            self.console.append(" ".join(parts))
        elif message.get("method") == "Runtime.exceptionThrown":
            self.console.append("EXCEPTION " + json.dumps(message["params"]["exceptionDetails"])[:3000])

    def command(self, method, params=None, session=True, timeout=60):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        self._send(message)
        while True:
            answer = self._receive(timeout)
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise BrowserError(f"{method}: {answer['error']}")
                return answer.get("result", {})
            self._note(answer)

    def pump(self, seconds):
        """Takes in the browser's events for `seconds`."""
        deadline = time.monotonic() + seconds
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return
            try:
                self._note(self._receive(left))
            except BrowserError as error:
                if "in time" in str(error):
                    return
                raise

    # ---- a page --------------------------------------------------------------------------
    def open_page(self, url, width=1136, height=640):
        target = self.command("Target.createTarget", {"url": "about:blank"}, session=False)
        attached = self.command("Target.attachToTarget",
                                {"targetId": target["targetId"], "flatten": True}, session=False)
        self.session = attached["sessionId"]
        self.command("Runtime.enable")
        self.command("Page.enable")
        self.command("Emulation.setDeviceMetricsOverride",
                     {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        self.command("Browser.grantPermissions", {"permissions": ["videoCapture"]}, session=False)
        self.navigate(url)

    def navigate(self, url):
        self.command("Page.navigate", {"url": url})

    def reload(self):
        self.command("Page.reload", {"ignoreCache": False})

    def evaluate(self, expression, timeout=60):
        result = self.command("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                   "awaitPromise": True}, timeout=timeout)
        if "exceptionDetails" in result:
            raise BrowserError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=60, what=None):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.evaluate(expression):
                return
            self.pump(0.25)
        raise BrowserError(f"waited {timeout}s for {what or expression}")

    def screenshot(self, path):
        data = self.command("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def mouse(self, kind, x, y):
        self.command("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left",
                                                  "buttons": 1 if kind != "mouseReleased" else 0,
                                                  "clickCount": 1})

    def tap(self, x, y):
        """A finger on the page: a touch start and end where a phone's would be."""
        point = [{"x": x, "y": y}]
        self.command("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        self.pump(0.1)
        self.command("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def click(self, x, y):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y)
        self.pump(0.1)
        self.mouse("mouseReleased", x, y)

    def key(self, key, code, key_code, text=None):
        params = {"type": "keyDown", "key": key, "code": code, "windowsVirtualKeyCode": key_code}
        if text:
            params["text"] = text
        self.command("Input.dispatchKeyEvent", params)
        self.command("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": code,
                                                "windowsVirtualKeyCode": key_code})

    def type_text(self, text):
        for ch in text:
            self.key(ch, "Digit" + ch if ch.isdigit() else "Key" + ch.upper(), ord(ch.upper()), ch)

    def click_element(self, selector):
        """A real mouse click in the middle of the page element `selector`."""
        box = self.evaluate(f"(() => {{ const r = document.querySelector({selector!r})"
                            ".getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()")
        self.click(box[0], box[1])

    def element_middle(self, selector):
        box = self.evaluate(f"(() => {{ const r = document.querySelector({selector!r})"
                            ".getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()")
        return box[0], box[1]

    def tap_element(self, selector):
        """A finger on the middle of the page element `selector`."""
        self.tap(*self.element_middle(selector))

    def insert_text(self, text):
        """Text as an on-screen keyboard gives it: into the focused field, with no key events."""
        self.command("Input.insertText", {"text": text})

    def choose_file(self, selector, path):
        """Picks `path` in the file input `selector`, as the file chooser would."""
        document = self.command("DOM.getDocument")
        node = self.command("DOM.querySelector", {"nodeId": document["root"]["nodeId"],
                                                  "selector": selector})
        self.command("DOM.setFileInputFiles", {"files": [path], "nodeId": node["nodeId"]})

    def allow_downloads(self, folder):
        self.command("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder},
                     session=False)

    def close(self):
        try:
            self.command("Browser.close", session=False, timeout=10)
        except (BrowserError, OSError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        self.profile.cleanup()
