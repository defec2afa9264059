#!/usr/bin/env python3
"""Plays the browser build in Debian's headless Chromium, as a new player on a phone would:
title, hub, the first tutorial, a scan through the camera (fed a video of a generated
barcode), the battle, its result and the way back to the hub; then reloads the page and
checks the saved game is still there. Screenshots of the page in Korean, English and
Japanese go to the output folder for a person to look at.

    tests/web/play_test.py SITE_FOLDER OUTPUT_FOLDER
"""
import os
import socket
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from barcode_video import barcode_picture, write_y4m  # noqa: E402
from devtools import Browser, BrowserError  # noqa: E402

# The page is 2x the design area, so a design point (x, y from the top left) is at 2x, 2y.
WIDTH, HEIGHT, SCALE = 1136, 640, 2
BARCODE = "8801234567893"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Game:
    def __init__(self, browser, output, language):
        self.browser = browser
        self.output = output
        self.language = language

    def tap(self, x, y):
        """A tap at a design point, y from the top."""
        self.browser.tap(x * SCALE, y * SCALE)

    def tap_up(self, x, y):
        """A tap at a design point, y from the bottom, as the game's scripts give them."""
        self.tap(x, 320 - y)

    def seconds(self, seconds):
        self.browser.pump(seconds)

    def shot(self, name):
        path = os.path.join(self.output, f"{self.language}_{name}.png")
        self.browser.screenshot(path)
        return path

    def logged(self, line):
        return self.browser.evaluate(f"Module.ccall('gw_log_count', 'number', ['string'], [{line!r}])")

    def picture_at(self, picture):
        packed = self.browser.evaluate(
            f"Module.ccall('gw_picture_at', 'number', ['string'], [{picture!r}])")
        return None if packed < 0 else (packed // 1000, packed % 1000)

    def wait_logged(self, line, count, timeout, what):
        deadline = time.monotonic() + timeout
        while self.logged(line) < count:
            if time.monotonic() > deadline:
                raise BrowserError(f"{self.language}: waited {timeout}s for {what}")
            self.seconds(0.25)

    def start(self, url):
        self.browser.open_page(url, WIDTH, HEIGHT)
        self.browser.wait_for("typeof Module !== 'undefined' && Module.calledRun === true", 120,
                              "the game to start")
        self.seconds(4.5)  # the title's entrance

    def play_to_the_hub(self):
        self.shot("title")
        self.tap_up(284, 160)  # leave the title
        self.wait_logged("HomeScene", 1, 30, "the hub")
        self.seconds(2)
        self.shot("hub_tutorial")
        self.tap_up(314, 64)  # the tutorial's OK
        self.seconds(2)
        self.shot("hub")

    def scan_and_fight(self):
        self.before_battle = self.digest()
        self.tap_up(500, 200)  # the scan button: the camera opens with the fake device's video
        try:
            self.browser.wait_for(
                "document.getElementById('camera-tools').style.display === 'flex'", 20,
                "the camera overlay")
        except BrowserError:
            self.shot("no_camera")
            raise
        self.shot("camera")
        # The page reads the barcode in the video and the camera closes with the reading.
        self.browser.wait_for("document.getElementById('camera-tools').style.display === 'none'",
                              30, "the camera to read the barcode")
        self.seconds(2.5)
        self.shot("battle_popup")
        self.tap_up(447, 67)  # battle
        self.wait_logged("GameStart", 1, 60, "the battle to start")
        self.seconds(2)
        self.shot("battle")
        self.tap_up(568 - 55, 30)  # speed x3
        deadline = time.monotonic() + 600
        while True:
            if time.monotonic() > deadline:
                raise BrowserError(f"{self.language}: the battle did not end in ten minutes")
            button = self.picture_at("button_resultmainmenu.png")
            if button:
                break
            self.seconds(1)
        self.seconds(1.5)
        self.shot("result")
        # The result counts its rewards up before its button answers: tap until it does.
        deadline = time.monotonic() + 60
        while self.logged("HomeScene") < 2:
            if time.monotonic() > deadline:
                raise BrowserError(f"{self.language}: waited 60s for the way back to the hub")
            button = self.picture_at("button_resultmainmenu.png")
            if button:
                self.tap(*button)
            self.seconds(2)
        self.seconds(2)
        self.shot("hub_after_battle")

    def digest(self):
        return self.browser.evaluate("Module.ccall('gw_save_digest', 'string', [], [])")


def play(site, output, language, video, port, full):
    browser = Browser(extra_args=["--use-fake-device-for-media-stream",
                                  f"--use-file-for-fake-video-capture={video}",
                                  "--use-fake-ui-for-media-stream"], width=WIDTH, height=HEIGHT)
    game = Game(browser, output, language)
    try:
        game.start(f"http://localhost:{port}/index.html?lang={language}")
        game.play_to_the_hub()
        if not full:
            return
        game.scan_and_fight()
        # The save reaches IndexedDB within a second of each change; wait for two syncs.
        synced = browser.evaluate("glyphwarden.saves.synced")
        browser.wait_for(f"glyphwarden.saves.synced >= {synced + 2}", 30, "the save to be stored")
        digest = game.digest()
        if digest == game.before_battle:
            raise BrowserError("the won battle changed nothing in the saved game")
        failures = browser.evaluate("glyphwarden.saves.failures")
        if failures:
            raise BrowserError(f"storing the save failed: {browser.evaluate('glyphwarden.saves.lastError')}")
        browser.reload()
        browser.wait_for("typeof Module !== 'undefined' && Module.calledRun === true", 120,
                         "the game to start again")
        game.seconds(4.5)
        if game.digest() != digest:
            raise BrowserError(f"the reloaded page holds another game: {game.digest()}, not {digest}")
        game.tap_up(284, 160)
        game.wait_logged("HomeScene", 1, 30, "the hub after the reload")
        game.seconds(2)
        shot = game.shot("hub_after_reload")
        if game.logged("HomeScene") != 1:
            raise BrowserError("the reloaded page did not start one hub")
        print(f"{language}: reloaded into the same saved game {digest}, hub shown ({shot})")
    finally:
        if browser.console:
            with open(os.path.join(output, f"{language}_console.txt"), "w") as log:
                log.write("\n".join(browser.console) + "\n")
        browser.close()


def main():
    site, output = sys.argv[1], sys.argv[2]
    os.makedirs(output, exist_ok=True)
    video = os.path.join(output, "barcode.y4m")
    write_y4m(video, barcode_picture(BARCODE))
    port = free_port()
    server = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), "..", "..",
                                                            "web", "serve.py"), site, str(port)],
                              stdout=subprocess.DEVNULL)
    try:
        time.sleep(1)
        languages = sys.argv[3].split(",") if len(sys.argv) > 3 else ["en", "ko", "ja"]
        for index, language in enumerate(languages):
            # The whole session once; the other languages to the hub, for their screenshots.
            play(site, output, language, video, port, full=index == 0)
        print("the browser test passed")
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    try:
        main()
    except BrowserError as error:
        print(f"FAILED: {error}", file=sys.stderr)
        sys.exit(1)
