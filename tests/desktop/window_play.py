"""Plays the real program in a window on a virtual display, with the mouse and the keyboard, as a person does.

A new player gets through the start-up popup and the intro, types a name into the first chapter's popup, makes an
avatar, and closes the window once the chapter has begun. The name must then be in the save that reached the server,
the program must have ended well, and nothing that it started may be left running. Screenshots of each step go to the
screenshots folder as window_<step>.png.

    window_play.py PROGRAM SCREENSHOTS
"""

import base64
import contextlib
import ctypes
import io
import os
import pathlib
import select
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zipfile

import msgpack
from PIL import Image

# Half the reference screen, so every point below is half of where the layouts put it.
WINDOW = (375, 724)
NAME = "Zoë Lark"
# The program is slow to start under the sanitizers, on a software renderer, with other tests beside it.
FIRST_PICTURE_SECONDS = 120
STEP_SECONDS = 60
EXIT_SECONDS = 60
# A button that has shown nothing after this long is taken not to have heard its click.
PRESS_SECONDS = 10
PRESSES = 3

CORAL = (215, 46, 99)
WHITE = (255, 255, 255)
CREAM = (255, 246, 236)
DIMMED = (170, 150, 178)
CHOSEN = (208, 38, 94)


class Failure(Exception):
    pass


def log(text):
    print(text, flush=True)


def run(*command, env=None):
    try:
        done = subprocess.run(command, env=env, capture_output=True, timeout=STEP_SECONDS)
    except subprocess.TimeoutExpired:
        raise Failure("%s did not end within %d s" % (" ".join(command), STEP_SECONDS)) from None
    if done.returncode != 0:
        complaint = done.stderr.decode().strip()
        raise Failure("%s ended with status %d: %s" % (" ".join(command), done.returncode, complaint))
    return done.stdout


@contextlib.contextmanager
def virtual_display(folder):
    """A display on a free number, which only clients holding its cookie may use."""
    cookie = os.urandom(16).hex()
    server_auth = folder / "server.auth"
    run("xauth", "-f", str(server_auth), "add", ":0", "MIT-MAGIC-COOKIE-1", cookie)
    number_out, number_in = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(number_in), "-auth", str(server_auth), "-nolisten", "tcp", "-noreset",
         "-screen", "0", "800x1000x24"],
        pass_fds=[number_in], stdout=subprocess.DEVNULL, stderr=open(folder / "xvfb.log", "w"))
    os.close(number_in)
    try:
        if not select.select([number_out], [], [], STEP_SECONDS)[0]:
            raise Failure("Xvfb did not start: " + (folder / "xvfb.log").read_text())
        display = ":" + os.read(number_out, 32).decode().strip()
        if display == ":":
            raise Failure("Xvfb ended at once: " + (folder / "xvfb.log").read_text())
        client_auth = folder / "client.auth"
        run("xauth", "-f", str(client_auth), "add", display, "MIT-MAGIC-COOKIE-1", cookie)
        names = {"DISPLAY": display, "XAUTHORITY": str(client_auth)}
        x = XConnection(names)
        try:
            for letter in set(NAME):
                if not letter.isascii():
                    x.add_key_for(letter)
        finally:
            x.close()
        yield names
    finally:
        os.close(number_out)
        server.terminate()
        try:
            server.wait(timeout=STEP_SECONDS)
        except subprocess.TimeoutExpired:
            # Said, not raised, so as not to hide the failure that may be on its way out.
            log("Xvfb did not end within %d s of being asked to, and is killed" % STEP_SECONDS)
            server.kill()
            server.wait(timeout=STEP_SECONDS)


class Game:
    """The program in a process group of its own, seen and touched through the X server alone."""

    def __init__(self, program, folder, display, screenshots):
        self.folder = folder
        self.data = folder / "data"
        self.display = display
        self.screenshots = screenshots
        self.env = dict(display, HOME=str(folder), XDG_RUNTIME_DIR=str(folder), PATH=os.environ["PATH"],
                        SDL_AUDIODRIVER="dummy")
        # Leaks are not looked for: the program unloads the graphics driver as it ends, after which the driver's
        # leftovers cannot be told from ours.
        for name in ("UBSAN_OPTIONS", "TSAN_OPTIONS"):
            if name in os.environ:
                self.env[name] = os.environ[name]
        self.env["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        self.errors = open(folder / "stderr", "w+")
        self.process = subprocess.Popen(
            [program, "--data-dir", str(self.data), "--window", "%dx%d" % WINDOW],
            env=self.env, cwd=folder, stdin=subprocess.DEVNULL, stdout=self.errors, stderr=self.errors,
            start_new_session=True)
        self.window = None
        self.last = None
        self.undying = False

    def xdotool(self, *arguments):
        # It needs to know that what it is to type is UTF-8.
        return run("xdotool", *arguments, env=dict(self.env, LC_ALL="C.UTF-8")).decode()

    def find_window(self):
        deadline = time.monotonic() + FIRST_PICTURE_SECONDS
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise Failure("the program ended before its window opened, with status %d" % self.process.returncode)
            try:
                found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Marvane$"], env=self.env,
                                       capture_output=True, text=True, timeout=STEP_SECONDS).stdout.split()
            except subprocess.TimeoutExpired:
                raise Failure("xdotool found no window in %d s: the display does not answer" % STEP_SECONDS) from None
            if found:
                self.window = found[0]
                return
            time.sleep(0.2)
        raise Failure("no window called Marvane opened in %d s" % FIRST_PICTURE_SECONDS)

    def capture(self):
        """What the window shows, read from the X server as a ZPixmap of 32-bit pixels."""
        dump = run("xwd", "-silent", "-id", self.window, env=self.env)
        fields = struct.unpack(">25I", dump[:100])
        header, width, height, bits, line, colours = fields[0], fields[4], fields[5], fields[11], fields[12], fields[19]
        if bits != 32:
            raise Failure("the display gives %d bits a pixel, not 32" % bits)
        start = header + colours * 12
        image = Image.frombuffer("RGBX", (width, height), dump[start:start + line * height], "raw", "BGRX", line, 1)
        self.last = image.convert("RGB")
        return self.last

    def screenshot(self, step):
        self.capture().save(self.screenshots / ("window_%s.png" % step))

    def wait_for(self, what, condition, patience=STEP_SECONDS):
        if not self.settles(what, condition, patience):
            self.last.save(self.screenshots / "window_failed.png")
            raise Failure("waited %d s in vain for %s; the screen is in window_failed.png" % (patience, what))

    def settles(self, what, condition, patience):
        """Whether `condition` comes to hold of two captures in a row, so that what it looks at has come to rest."""
        deadline = time.monotonic() + patience
        held = False
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise Failure("the program ended with status %d while waiting for %s" % (self.process.returncode, what))
            holds = condition(self.capture())
            if holds and held:
                return True
            held = holds
            time.sleep(0.25)
        return False

    def click(self, point):
        self.xdotool("mousemove", "--window", self.window, str(point[0]), str(point[1]), "click", "1")
        time.sleep(0.3)

    def press(self, point, what, condition):
        """Clicks a button until what it leads to is shown, since a click that comes while the screen still moves may
        be ignored."""
        for _ in range(PRESSES - 1):
            self.click(point)
            if self.settles(what, condition, PRESS_SECONDS):
                return
        self.click(point)
        self.wait_for(what, condition)

    def close(self):
        """As the close button of a window manager does: the window is asked to delete itself."""
        x = XConnection(self.display)
        try:
            x.ask_to_delete(int(self.window, 0))
        finally:
            x.close()

    def wait_for_exit(self):
        try:
            return self.process.wait(timeout=EXIT_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure("the program was still running %d s after its window was closed" % EXIT_SECONDS)

    def left_running(self):
        try:
            os.killpg(self.process.pid, 0)
            return True
        except ProcessLookupError:
            return False

    def end(self):
        if self.process.poll() is None or self.left_running():
            with contextlib.suppress(ProcessLookupError):
                os.killpg(self.process.pid, signal.SIGKILL)
            try:
                self.process.wait(timeout=EXIT_SECONDS)
            except subprocess.TimeoutExpired:
                self.undying = True
                log("the program was still there %d s after SIGKILL" % EXIT_SECONDS)
        self.errors.seek(0)
        return self.errors.read()


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("message", XClientMessageEvent), ("size", ctypes.c_long * 24)]


class XConnection:
    """The few calls of the X library that no command gives: a window manager's request to close, and a key for a
    letter that the display's keymap lacks."""

    CLIENT_MESSAGE = 33

    def __init__(self, display):
        x11 = self.x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
        x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                            ctypes.POINTER(ctypes.c_int)]
        x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                               ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        os.environ["XAUTHORITY"] = display["XAUTHORITY"]
        self.connection = x11.XOpenDisplay(display["DISPLAY"].encode())
        if not self.connection:
            raise Failure("cannot reach the display " + display["DISPLAY"])

    def close(self):
        self.x11.XCloseDisplay(self.connection)

    def add_key_for(self, letter):
        """Puts the letter on a free key. Otherwise xdotool lends it a key only while it types, and the game may read
        the key after it has been given back."""
        first, last = ctypes.c_int(), ctypes.c_int()
        self.x11.XDisplayKeycodes(self.connection, ctypes.byref(first), ctypes.byref(last))
        per_key = ctypes.c_int()
        count = last.value - first.value + 1
        table = self.x11.XGetKeyboardMapping(self.connection, first.value, count, ctypes.byref(per_key))
        free = [first.value + key for key in range(count)
                if not any(table[key * per_key.value + level] for level in range(per_key.value))]
        self.x11.XFree(table)
        if not free:
            raise Failure("the display's keymap has no free key for " + letter)
        symbol = (ctypes.c_ulong * 1)(ord(letter) if ord(letter) < 0x100 else 0x1000000 | ord(letter))
        self.x11.XChangeKeyboardMapping(self.connection, free[-1], 1, symbol, 1)
        self.x11.XSync(self.connection, 0)

    def ask_to_delete(self, window):
        event = XEvent()
        event.message.type = self.CLIENT_MESSAGE
        event.message.window = window
        event.message.message_type = self.x11.XInternAtom(self.connection, b"WM_PROTOCOLS", 0)
        event.message.format = 32
        event.message.data[0] = self.x11.XInternAtom(self.connection, b"WM_DELETE_WINDOW", 0)
        if not self.x11.XSendEvent(self.connection, window, 0, 0, ctypes.byref(event)):
            raise Failure("the X server refused to pass on the request to close the window")
        self.x11.XSync(self.connection, 0)


# What the screens look like

def near(colour, wanted, tolerance=24):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


def mostly(centre, wanted, radius=5):
    """Whether most of a small square around `centre` has the colour, whatever a thin letter draws over it."""
    def holds(image):
        x, y = centre
        pixels = [image.getpixel((i, j)) for i in range(x - radius, x + radius + 1)
                  for j in range(y - radius, y + radius + 1)]
        return sum(near(pixel, wanted) for pixel in pixels) >= 0.8 * len(pixels)
    return holds


def every(*conditions):
    return lambda image: all(condition(image) for condition in conditions)


def has_a_picture(image):
    return len(image.getcolors(maxcolors=1 << 16) or range(1 << 16)) > 64


def region(image, box):
    return image.crop(box).tobytes()


# The screens, each by a few spots of colour that no screen before it has in the same places

START_UP_POPUP = every(mostly((100, 445), CORAL), mostly((60, 340), CREAM))
NAME_POPUP = every(mostly((250, 255), WHITE), mostly((110, 443), CORAL))
NAME_BOX = (24, 236, 310, 274)
THEY_CHOSEN = mostly((262, 340), CHOSEN)
SIGN_CIRCLE = mostly((30, 355), (243, 225, 211))
SIGNS = every(SIGN_CIRCLE, mostly((150, 566), DIMMED))
CONTINUE_ENABLED = mostly((150, 566), CORAL)
INTERESTS = every(mostly((98, 298), WHITE, 3), mostly((150, 566), DIMMED), lambda image: not SIGN_CIRCLE(image))
CLOSET = mostly((120, 682), CORAL)
FINAL_LOOK_QUESTION = mostly((200, 492), CORAL)
NARRATION = every(mostly((300, 488), CREAM, 4), lambda image: not CLOSET(image))


def play(game):
    game.find_window()
    game.wait_for("the first picture", has_a_picture, FIRST_PICTURE_SECONDS)
    game.screenshot("loading")
    log("the window shows the loading screen")

    game.wait_for("the start-up popup", START_UP_POPUP)
    game.click((187, 445))
    game.wait_for("the name popup after the intro", NAME_POPUP, 2 * STEP_SECONDS)
    game.screenshot("name_offered")
    offered = region(game.last, NAME_BOX)

    game.click((187, 255))
    game.xdotool("windowfocus", "--sync", game.window)
    game.xdotool("key", "--repeat", "30", "--delay", "20", "BackSpace")
    game.xdotool("type", "--delay", "60", NAME)
    game.xdotool("key", "Return")
    game.press((306, 357), "They / Them to be chosen", THEY_CHOSEN)
    game.screenshot("name_typed")
    if region(game.last, NAME_BOX) == offered:
        raise Failure("the name box looks as it did before typing; see window_name_typed.png")
    log("the name is typed, and the pronouns are chosen")

    game.press((187, 443), "the star signs", SIGNS)
    game.press((48, 355), "the star sign to be taken", CONTINUE_ENABLED)
    game.press((222, 566), "the interests", INTERESTS)
    for point in ((206, 280), (292, 280), (70, 348)):
        game.click(point)
    game.wait_for("three interests to be taken", CONTINUE_ENABLED)

    game.press((222, 566), "the closet", CLOSET)
    game.screenshot("closet")
    game.press((187, 682), "the question whether the look is final", FINAL_LOOK_QUESTION)
    game.press((271, 492), "the first line of the chapter", NARRATION)
    game.screenshot("chapter")
    log("the chapter has begun")

    game.close()
    status = game.wait_for_exit()
    if status != 0:
        raise Failure("the program ended with status %d after its window was closed" % status)
    if game.left_running():
        raise Failure("the program left processes running")
    log("the window closed, and the program ended well")


def server_saves(data):
    """The texts of the saves that reached the server."""
    texts = []
    for file in data.glob("server/*/game.save"):
        upload = msgpack.unpackb(file.read_bytes())
        with zipfile.ZipFile(io.BytesIO(base64.b64decode(upload["payload"]))) as archive:
            texts.append(archive.read("game.sav").decode())
    return texts


def check_saves(data):
    if not list(data.glob("*/game_1.sav")):
        raise Failure("no save was written in the data folder")
    saves = server_saves(data)
    if not any('"%s"' % NAME in text for text in saves):
        raise Failure("the server has %d saves, and none holds the name %s" % (len(saves), NAME))
    log("the save on the server holds the typed name")


def stop_from_outside(number, frame):
    raise Failure("stopped by signal %d" % number)


def main():
    # So that a test runner's time-out ends the display and the program too.
    signal.signal(signal.SIGTERM, stop_from_outside)
    program, screenshots = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2])
    screenshots.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="window-play-") as temporary:
        folder = pathlib.Path(temporary)
        try:
            with virtual_display(folder) as display:
                game = Game(program, folder, display, screenshots)
                try:
                    play(game)
                finally:
                    said = game.end()
                    if said:
                        log("the program said:\n" + said)
                if game.undying:
                    raise Failure("the program outlived its SIGKILL")
            check_saves(folder / "data")
        except (Failure, OSError, subprocess.SubprocessError) as failure:
            log("FAILED: %s" % failure)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
