#!/usr/bin/env python3
"""Plays the browser build in Debian's headless Chromium, as a new player on a phone would:
title, hub, the first tutorial, a scan through the camera (fed a video of a generated
barcode), the battle, its result and the way back to the hub; then reloads the page and
checks the saved game is still there. It also takes the duel card as a download, drops a
barcode picture on the page, and sends digits through the page's own digits field, and
checks the page's words follow the game's language. Screenshots of the page in Korean,
English and Japanese go to the output folder for a person to look at. Japanese plays in a
browser of its own beside English; Korean, which imports English's save, after it.

    tests/web/play_test.py SITE_FOLDER OUTPUT_FOLDER [ja]   (ja: the Japanese session alone)
"""
import base64
import os
import socket
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from barcode_video import barcode_picture, write_png, write_y4m  # noqa: E402
from devtools import Browser, BrowserError  # noqa: E402

# The page is 2x the design area, so a design point (x, y from the top left) is at 2x, 2y.
WIDTH, HEIGHT, SCALE = 1136, 640, 2
BARCODE = "8801234567893"
# What the page says in its own elements, by language (web/page.js has them all).
PAGE_WORDS = {
    "en": {"#close-camera": "Close the camera", "#duel-card": "Duel card"},
    "ko": {"#close-camera": "카메라 닫기", "#duel-card": "결투 카드"},
    "ja": {"#close-camera": "カメラを閉じる", "#duel-card": "決闘カード"},
}
NOT_IMPORTED = {"ko": "저장을 가져오지 못했습니다. 지금 게임은 그대로입니다."}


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

    def wait_picture(self, picture, timeout, what):
        deadline = time.monotonic() + timeout
        while not self.picture_at(picture):
            if time.monotonic() > deadline:
                raise BrowserError(f"{self.language}: waited {timeout}s for {what}")
            self.seconds(0.25)

    def type_digits_into_the_camera(self, digits):
        """The scan button with no camera at all: the overlay says so, and the digits typed
        into its line and sent with Enter summon the monsters instead."""
        self.tap_up(500, 200)
        self.browser.wait_for("glyphwarden.camera.opened >= 1", 20, "the camera overlay")
        self.seconds(2)
        self.shot("camera_without_device")
        self.browser.type_text(digits)
        self.browser.key("Enter", "Enter", 13, "\r")
        self.wait_picture("button_battle.png", 30, "the battle popup from typed digits")
        self.seconds(3)  # the popup's entrance
        self.shot("battle_popup_typed")

    def check_page_words(self):
        """The page's own buttons speak the game's language."""
        for selector, words in PAGE_WORDS[self.language].items():
            shown = self.browser.evaluate(f"document.querySelector({selector!r}).textContent")
            if shown != words:
                raise BrowserError(f"{self.language}: {selector} says {shown!r}, not {words!r}")

    def digits_through_the_page_field(self, digits):
        """The scan with no camera, on a phone with no keyboard: a tap on the page's digits
        field (which asks the phone for its number pad), the digits from the on-screen
        keyboard, a tap on Send; the monsters are summoned as by typed digits."""
        self.tap_up(500, 200)
        self.browser.wait_for("glyphwarden.camera.opened >= 1", 20, "the camera overlay")
        self.seconds(1)
        mode = self.browser.evaluate("document.getElementById('camera-digits').inputMode")
        if mode != "numeric":
            raise BrowserError(f"the digits field asks for a {mode!r} keyboard")
        self.browser.tap_element("#camera-digits")
        self.browser.insert_text(digits)
        self.shot("camera_digits_field")
        self.browser.tap_element("#camera-line button")
        self.wait_picture("button_battle.png", 30, "the battle popup from the page's digits field")
        self.seconds(3)
        self.shot("battle_popup_digits_field")

    def drop_picture(self, path):
        """Drops the picture file on the page, as a file dragged from the desktop would."""
        with open(path, "rb") as picture:
            data = base64.b64encode(picture.read()).decode()
        name = os.path.basename(path)
        self.browser.evaluate(
            "(() => { const bytes = Uint8Array.from(atob(%r), (c) => c.charCodeAt(0));"
            " const transfer = new DataTransfer();"
            " transfer.items.add(new File([bytes], %r, { type: 'image/png' }));"
            " const canvas = document.getElementById('canvas');"
            " for (const type of ['dragenter', 'dragover', 'drop'])"
            "   canvas.dispatchEvent(new DragEvent(type, { dataTransfer: transfer, bubbles: true, cancelable: true }));"
            " })()" % (data, name))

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
        self.browser.wait_for("glyphwarden.camera.opened >= 1", 20, "the camera to open")
        self.shot("camera")
        # The page reads the barcode in the video and hands it to the game, which closes the
        # camera and shows what the barcode summoned.
        self.browser.wait_for("glyphwarden.camera.readings >= 1", 30, "the camera to read the barcode")
        self.wait_picture("button_battle.png", 30, "the battle popup")
        self.seconds(2.5)
        self.shot("battle_popup")
        self.tap_up(447, 67)  # battle
        self.wait_logged("GameStart", 1, 60, "the battle to start")
        self.seconds(2)
        self.shot("battle")
        self.tap_up(568 - 55, 30)  # speed x3
        # The window's own frame figures (F3), five seconds of the battle.
        self.browser.key("F3", "F3", 114)
        self.seconds(6)
        self.shot("battle_stats")
        stats = self.browser.evaluate("Module.ccall('gw_frame_stats', 'string', ['number'], [5])")
        self.browser.key("F3", "F3", 114)
        if not stats.strip():
            raise BrowserError("F3 showed no frame figures")
        for line in stats.strip().splitlines():
            print(f"{self.language}: battle {line}")
        deadline = time.monotonic() + 600
        while True:
            if time.monotonic() > deadline:
                raise BrowserError(f"{self.language}: the battle did not end in ten minutes")
            button = self.picture_at("button_resultmainmenu.png")
            if button:
                break
            self.seconds(1)
        figures = self.browser.evaluate("glyphwarden.frameFigures()")
        print(f"{self.language}: battle frames (ms): game work median {figures['work']['median']:.2f}, "
              f"p95 {figures['work']['p95']:.2f} over {figures['work']['frames']} frames; "
              f"interval median {figures['interval']['median']:.2f}, p95 {figures['interval']['p95']:.2f}")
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


class Server:
    """The page served as scripts/web.sh serves it, on a port of its own (an origin of its
    own, so every language starts with empty browser storage)."""

    def __init__(self, site):
        self.port = free_port()
        serve = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "serve.py")
        self.process = subprocess.Popen([sys.executable, serve, site, str(self.port)],
                                        stdout=subprocess.DEVNULL)
        time.sleep(1)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait()


def started_again(game, what):
    game.browser.pump(2)
    game.browser.wait_for("typeof Module !== 'undefined' && Module.calledRun === true", 120, what)
    game.seconds(4.5)


def wait_stored(browser):
    """Until the save has reached IndexedDB: two more syncs of the saves folder."""
    synced = browser.evaluate("glyphwarden.saves.synced")
    browser.wait_for(f"glyphwarden.saves.synced >= {synced + 2}", 30, "the save to be stored")
    if browser.evaluate("glyphwarden.saves.failures"):
        raise BrowserError(f"storing the save failed: {browser.evaluate('glyphwarden.saves.lastError')}")


def export_save(game, output):
    """The page's export button, through a real click; the downloaded save's path."""
    download = os.path.join(output, "glyphwarden-save.db")
    if os.path.exists(download):
        os.remove(download)
    game.browser.allow_downloads(output)
    game.browser.click_element("#tools-handle")
    game.browser.click_element("#export-save")
    deadline = time.monotonic() + 30
    while not os.path.exists(download):
        if time.monotonic() > deadline:
            raise BrowserError("the exported save was not downloaded")
        game.seconds(0.5)
    game.seconds(1)
    with open(download, "rb") as saved:
        if saved.read(16) != b"SQLite format 3\0":
            raise BrowserError("the exported save is not an SQLite file")
    game.browser.click_element("#tools-handle")
    return download


def png_size(path):
    with open(path, "rb") as picture:
        head = picture.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise BrowserError(f"{path} is not a PNG picture")
    return struct.unpack(">II", head[16:24])


def save_duel_card(game, output):
    """The page's duel card button: the card arrives as a PNG download, and the barcode on it
    reads back as a duel code (a Code 128 of digits)."""
    download = os.path.join(output, "glyphwarden-duel-card.png")
    if os.path.exists(download):
        os.remove(download)
    game.browser.click_element("#tools-handle")
    game.browser.click_element("#duel-card")
    deadline = time.monotonic() + 30
    while not os.path.exists(download):
        if time.monotonic() > deadline:
            raise BrowserError("the duel card was not downloaded")
        game.seconds(0.5)
    game.seconds(1)
    game.browser.click_element("#tools-handle")
    if png_size(download) != (600, 300):
        raise BrowserError(f"the duel card is {png_size(download)}, not 600 x 300")
    with open(download, "rb") as card:
        data = base64.b64encode(card.read()).decode()
    readings = game.browser.evaluate(
        "ZXingWASM.readBarcodes(new Blob([Uint8Array.from(atob(%r), (c) => c.charCodeAt(0))]))"
        ".then((found) => found.map((r) => [r.format, r.text]))" % data)
    if len(readings) != 1 or readings[0][0] != "Code128" or not readings[0][1].isdigit() or \
            len(readings[0][1]) > 18:
        raise BrowserError(f"the duel card reads as {readings}, not one duel code")
    return download, readings[0][1]


def whole_session(site, output, video):
    """English: the whole first session, a reload, the export, and a start with no server."""
    started = time.monotonic()
    server = Server(site)
    browser = Browser(extra_args=["--use-fake-device-for-media-stream",
                                  f"--use-file-for-fake-video-capture={video}",
                                  "--use-fake-ui-for-media-stream"], width=WIDTH, height=HEIGHT)
    game = Game(browser, output, "en")
    try:
        game.start(f"http://localhost:{server.port}/index.html?lang=en")
        game.play_to_the_hub()
        game.scan_and_fight()
        wait_stored(browser)
        digest = game.digest()
        if digest == game.before_battle:
            raise BrowserError("the won battle changed nothing in the saved game")

        browser.reload()
        started_again(game, "the game to start again")
        if game.digest() != digest:
            raise BrowserError(f"the reloaded page holds another game: {game.digest()}, not {digest}")
        game.tap_up(284, 160)
        game.wait_logged("HomeScene", 1, 30, "the hub after the reload")
        game.seconds(2)
        game.shot("hub_after_reload")
        print(f"en: reloaded into the same saved game {digest}")

        exported = export_save(game, output)
        print(f"en: the save exported as {os.path.getsize(exported)} bytes")
        game.check_page_words()
        card, code = save_duel_card(game, output)
        print(f"en: the duel card downloaded as {os.path.getsize(card)} bytes, reading {code}")

        # With the server gone the service worker's copy starts the game, on the same save.
        server.stop()
        browser.reload()
        started_again(game, "the game to start with no server")
        if game.digest() != digest:
            raise BrowserError("the offline page holds another game")
        game.shot("offline_title")
        print("en: started again with the server stopped, from the offline copy")

        # A barcode picture dropped on the hub is scanned as if the scan building was tapped.
        game.tap_up(284, 160)
        game.wait_logged("HomeScene", 1, 30, "the hub offline")
        game.seconds(2)
        picture = os.path.join(output, "barcode.png")
        write_png(picture, barcode_picture(BARCODE))
        game.drop_picture(picture)
        game.wait_picture("button_battle.png", 30, "the battle popup from the dropped picture")
        game.seconds(3)
        game.shot("battle_popup_dropped")
        print("en: the picture dropped on the hub summoned the monsters")
        print(f"en: the session took {time.monotonic() - started:.0f} s")
        return digest, exported
    finally:
        keep_console(browser, output, "en")
        browser.close()
        server.stop()


def to_the_hub(site, output, language, imported=None):
    """The title, the first tutorial and the hub in `language`; then, given a save exported
    from another browser, its import, after which the page must hold that game."""
    started = time.monotonic()
    server = Server(site)
    browser = Browser(width=WIDTH, height=HEIGHT)
    game = Game(browser, output, language)
    try:
        game.start(f"http://localhost:{server.port}/index.html?lang={language}")
        game.play_to_the_hub()
        if imported is None:
            game.type_digits_into_the_camera(BARCODE)
            game.check_page_words()
            print(f"{language}: the digits typed into the camera summoned the monsters")
            return
        save, digest = imported
        wait_stored(browser)
        own = game.digest()
        if own == digest:
            raise BrowserError("a new game already holds the exported one")
        # A file that is no save is refused, and the game played so far is kept.
        not_a_save = os.path.join(output, "not-a-save.db")
        with open(not_a_save, "wb") as junk:
            junk.write(b"these bytes are no saved game\n" * 100)
        browser.choose_file("#import-save", not_a_save)
        browser.wait_for("document.getElementById('notice').style.display === 'block'", 20,
                         "the refusal of a file that is no save")
        notice = browser.evaluate("document.getElementById('notice').textContent")
        if notice != NOT_IMPORTED[language] or game.digest() != own:
            raise BrowserError(f"a file that is no save was taken: {notice!r}")
        calls = browser.evaluate("glyphwarden.frames.calls")
        game.seconds(1)
        if browser.evaluate("glyphwarden.frames.calls") <= calls:
            raise BrowserError("the game stopped after refusing the file")
        game.shot("import_refused")
        print(f"{language}: a file that is no save was refused: {notice}")
        browser.choose_file("#import-save", save)
        started_again(game, "the game to start from the imported save")
        if game.digest() != digest:
            raise BrowserError(f"{language}: the imported save was not taken: {game.digest()}")
        game.tap_up(284, 160)
        game.wait_logged("HomeScene", 1, 30, "the hub of the imported game")
        game.seconds(2)
        game.shot("hub_imported")
        print(f"{language}: imported the exported save, the hub shows that game")
        game.check_page_words()
        game.digits_through_the_page_field(BARCODE)
        print(f"{language}: the digits sent from the page's field summoned the monsters")
    finally:
        keep_console(browser, output, language)
        browser.close()
        server.stop()
        print(f"{language}: the session took {time.monotonic() - started:.0f} s")


def keep_console(browser, output, language):
    if browser.console:
        with open(os.path.join(output, f"{language}_console.txt"), "w") as log:
            log.write("\n".join(browser.console) + "\n")


def main():
    # Chromium reads the files the test hands it (uploads) by absolute path.
    site, output = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    os.makedirs(output, exist_ok=True)
    if sys.argv[3:] == ["ja"]:
        to_the_hub(site, output, "ja")
        return
    video = os.path.join(output, "barcode.y4m")
    write_y4m(video, barcode_picture(BARCODE))
    # Japanese needs nothing of English: it plays beside it, in a process and a browser of
    # its own.
    japanese = subprocess.Popen([sys.executable, os.path.abspath(__file__), site, output, "ja"])
    try:
        digest, exported = whole_session(site, output, video)
    finally:
        if japanese.wait() != 0:
            raise BrowserError("the Japanese session failed")
    to_the_hub(site, output, "ko", imported=(exported, digest))
    print("the browser test passed")


if __name__ == "__main__":
    try:
        main()
    except BrowserError as error:
        print(f"FAILED: {error}", file=sys.stderr)
        sys.exit(1)
