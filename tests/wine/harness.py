"""Helpers for the Windows-side tests: programs under Wine, their logs, the
probe tool, and real input through xdotool into the Wine virtual desktop.

The Wine environment (prefix, display, wineserver) is made by
scripts/wine-env.sh; run_wine_tests.sh starts it around a test file.
"""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WIN_BUILD = os.environ.get("TPW_WIN_BUILD_DIR") or os.path.join(REPO, "build", "win")
TEST_PROGRAMS = os.path.join(WIN_BUILD, "tests", "wine")
HOOK_DLL = os.path.join(WIN_BUILD, "src", "hook", "TPWHOOK.DLL")
PRODUCT_DIR = os.path.join(WIN_BUILD, "src", "ui")
# Screenshots kept for a look after the run: beside the builds, never in the source tree.
SHOTS_DIR = os.environ.get("TPW_SHOTS") or os.path.join(REPO, "build", "shots")

DESKTOP_TITLE = "Default - Wine desktop"
DESKTOP_SIZE = (1024, 768)
# A corner of the virtual desktop where no test window lies: the pointer rests
# there so that X keeps the keyboard focus on the desktop.
POINTER_REST = (1010, 755)


def require_wine_environment():
    missing = [name for name in ("WINEPREFIX", "DISPLAY") if not os.environ.get(name)]
    if missing:
        raise RuntimeError(
            "no Wine environment (%s unset): run the test through tests/wine/run_wine_tests.sh"
            % ", ".join(missing))


def windows_path(path):
    """The Wine path of a Unix path (drive Z: is the Unix root in a default prefix)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def wait_until(predicate, timeout=10.0, interval=0.05):
    """Polls predicate until it returns a true value, which is returned; None on timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            return None
        time.sleep(interval)


class LogFile:
    """A log written line by line by a test program."""

    def __init__(self, path):
        self.path = path

    def lines(self):
        try:
            with open(self.path, "r", encoding="latin-1") as f:
                return [line.rstrip("\r\n") for line in f]
        except FileNotFoundError:
            return []

    def wait_for(self, pattern, timeout=10.0, start=0):
        """The first line from index `start` on that matches the regular expression, as a match object."""
        regex = re.compile(pattern)

        def find():
            for line in self.lines()[start:]:
                match = regex.search(line)
                if match:
                    return match
            return None

        return wait_until(find, timeout)


class WineProgram:
    """A Windows program started under Wine; kill() always ends it."""

    def __init__(self, exe, args=(), stdin_pipe=False, cwd=None):
        require_wine_environment()
        self.exe = exe
        self.output_path = os.path.join(cwd or tempfile.gettempdir(),
                                        os.path.basename(exe) + ".%d.out" % time.monotonic_ns())
        self._output = open(self.output_path, "wb")
        self.process = subprocess.Popen(
            ["wine", exe] + list(args),
            stdin=subprocess.PIPE if stdin_pipe else subprocess.DEVNULL,
            stdout=self._output, stderr=subprocess.STDOUT, cwd=cwd,
            start_new_session=True)

    def running(self):
        return self.process.poll() is None

    def kill(self):
        if self.process.stdin:
            try:
                self.process.stdin.close()
            except OSError:
                pass
        if self.running():
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            pass
        self._output.close()


def read_accessible(command, title, window_class, timeout=60):
    """tpwaccess.exe from another process, as a screen reader reads: the tab-separated fields
    of each line it prints, or None when it failed."""
    exe = os.path.join(TEST_PROGRAMS, "tpwaccess.exe")
    if not os.path.exists(exe):
        raise unittest.SkipTest("tpwaccess.exe is not built (cross build at %s)" % WIN_BUILD)
    result = subprocess.run(["wine", exe, command, title, window_class], stdin=subprocess.DEVNULL,
                            capture_output=True, timeout=timeout)
    if result.returncode != 0:
        return None
    return [line.split("\t") for line in result.stdout.decode("latin-1").splitlines() if line]


def hold_accessible(title, window_class, command="hold", *args):
    """tpwaccess.exe hold (a reader that keeps the object of a window past its end) or events
    (one that listens for a list's focus and selection events), running."""
    exe = os.path.join(TEST_PROGRAMS, "tpwaccess.exe")
    if not os.path.exists(exe):
        raise unittest.SkipTest("tpwaccess.exe is not built (cross build at %s)" % WIN_BUILD)
    return subprocess.Popen(["wine", exe, command, title, window_class] + [str(a) for a in args],
                            stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, encoding="latin-1")


class Probe:
    """tpwprobe.exe: window lookup, text, foreground, messages."""

    def __init__(self, folder):
        self.exe = os.path.join(folder, "tpwprobe.exe")

    def run(self, *args, timeout=60):
        result = subprocess.run(["wine", self.exe] + [str(a) for a in args],
                                stdin=subprocess.DEVNULL, capture_output=True, timeout=timeout)
        return result.returncode, result.stdout.decode("latin-1")

    def wait_window(self, title, timeout_ms=10000):
        code, out = self.run("wait", title, timeout_ms)
        return int(out.split()[0]) if code == 0 and out.split() else None

    def text(self, title):
        code, out = self.run("text", title)
        return out if code == 0 else None

    def foreground(self):
        """(handle, title) of the foreground window."""
        code, out = self.run("foreground")
        handle, _, title = out.rstrip("\r\n").partition(" ")
        return int(handle or 0), title

    def front(self, title):
        return self.run("front", title)[0] == 0

    def visible(self, title):
        """True or False, or None when there is no such window."""
        code, out = self.run("visible", title)
        return out.strip() == "1" if code == 0 else None

    def post(self, title, message, wparam=0, lparam=0):
        return self.run("post", title, message, wparam, lparam)[0] == 0

    def send(self, title, message, wparam=0, lparam=0):
        code, out = self.run("send", title, message, wparam, lparam)
        return int(out.strip()) if code == 0 else None

    def rect(self, title):
        """(left, top, right, bottom) of the window on the screen, or None."""
        code, out = self.run("rect", title)
        return tuple(int(v) for v in out.split()) if code == 0 else None

    def client(self, title):
        """(client width, client height, first child's width, height) of the window, or None."""
        code, out = self.run("client", title)
        return tuple(int(v) for v in out.split()) if code == 0 else None

    def children(self, title, class_name):
        """[(left, top, right, bottom, handle)] of the window's visible children of that class, in Z order;
        "#" + str(handle) names a child for the other commands."""
        code, out = self.run("children", title, class_name)
        return [tuple(int(v) for v in line.split()) for line in out.splitlines() if line.strip()] if code == 0 else []

    def statics(self, title):
        """The texts of the window's static controls (a message box's message), or None."""
        code, out = self.run("statics", title)
        return out if code == 0 else None

    def cursor(self):
        """(x, y) of the mouse cursor in screen pixels, or None."""
        code, out = self.run("cursor")
        return tuple(int(v) for v in out.split()) if code == 0 else None

    def under(self, x, y):
        """The title of the top-level window that a click at screen pixel (x, y) would reach, or None."""
        code, out = self.run("under", x, y)
        return out.rstrip("\r\n").split(" ", 1)[1] if code == 0 and " " in out else None

    def move(self, title, x, y, width, height):
        return self.run("move", title, x, y, width, height)[0] == 0

    def work_area(self, left, top, right, bottom):
        return self.run("workarea", left, top, right, bottom)[0] == 0

    def close(self, title):
        return self.run("close", title)[0] == 0


class Desktop:
    """Real input into the Wine virtual desktop through xdotool (XTest): Wine
    takes these as hardware input, so low-level hooks see them without the
    injected flag."""

    def __init__(self):
        self._window = None

    def window(self):
        if self._window is None:
            out = subprocess.run(["xdotool", "search", "--sync", "--name", DESKTOP_TITLE],
                                 capture_output=True, text=True, timeout=20).stdout.split()
            if not out:
                raise RuntimeError("no Wine desktop window")
            self._window = out[0]
        return self._window

    def focus(self, title=None):
        """Puts the X keyboard focus on the X window of the Wine window `title`
        (the desktop itself when None) and parks the pointer outside it. Wine
        drops key events that X reports on the desktop window, so tests focus
        the window that Windows has in front."""
        self.move_pointer(*POINTER_REST)
        # On a loaded machine the window manager may drop a request: ask again before giving up.
        # X refuses the focus for a window Wine has created but not yet mapped (BadMatch): that
        # refusal is a "not yet" too, and the window is looked up again in case it was replaced.
        for _ in range(3):
            window = self.window() if title is None else self.x_window(title)
            asked = subprocess.run(["xdotool", "windowfocus", window], capture_output=True, timeout=30)
            if asked.returncode == 0 and wait_until(lambda: self._focused() == window, 4):
                return
            if asked.returncode != 0:
                time.sleep(0.5)
        raise RuntimeError("X focus did not move to the window of %r" % (title,))

    def move_pointer(self, x, y):
        # No --sync: xdotool would wait forever for a move to where the pointer already is.
        self._xdotool("mousemove", str(x), str(y))

    def has_focus(self, title):
        """Whether X's keyboard focus is on the X window of the Wine window `title`."""
        return self._focused() == self.x_window(title)

    @staticmethod
    def _focused():
        return subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True,
                              timeout=20).stdout.strip()

    def x_window(self, title, timeout=10.0):
        """The X window that shows the Wine top-level window `title`."""
        def find():
            out = subprocess.run(["xdotool", "search", "--name", "^%s$" % re.escape(title)],
                                 capture_output=True, text=True, timeout=20).stdout.split()
            return out[0] if out else None
        window = wait_until(find, timeout)
        if not window:
            raise RuntimeError("no X window for " + title)
        return window

    def key(self, *keys, delay_ms=30):
        self._xdotool("key", "--delay", str(delay_ms), *keys)

    def key_down(self, key):
        self._xdotool("keydown", key)

    def key_up(self, key):
        self._xdotool("keyup", key)

    def type(self, text, delay_ms=30):
        self._xdotool("type", "--delay", str(delay_ms), text)

    def click(self, x, y, button=1, modifiers=()):
        """Clicks at desktop coordinates (x, y) holding the given modifier keys, then parks the pointer."""
        for key in modifiers:
            self.key_down(key)
        self.move_pointer(x, y)
        self._xdotool("click", str(button))
        for key in reversed(modifiers):
            self.key_up(key)
        self.move_pointer(*POINTER_REST)

    @staticmethod
    def screenshot(path):
        subprocess.run(["import", "-display", os.environ["DISPLAY"], "-window", "root", path],
                       check=True, timeout=30)

    @staticmethod
    def _xdotool(*args):
        subprocess.run(["xdotool"] + list(args), check=True, timeout=30)


class HostProgram(WineProgram):
    """tpwhost.exe: the stand-in for the program, driven by commands on its standard input."""

    def __init__(self, folder, title="TPW Host"):
        self.log = LogFile(os.path.join(folder, "host.log"))
        super().__init__(os.path.join(folder, "tpwhost.exe"), [windows_path(self.log.path), title],
                         stdin_pipe=True, cwd=folder)
        ready = self.log.wait_for(r"^ready hwnd=(\d+) second=(\d+)", timeout=20)
        if not ready:
            self.kill()
            raise RuntimeError("tpwhost.exe did not start")
        self.hwnd, self.second_hwnd = int(ready.group(1)), int(ready.group(2))

    def send_command(self, command):
        """Hands the host a command without waiting for it; returns the log position to wait from."""
        start = len(self.log.lines())
        self.process.stdin.write((command + "\n").encode("ascii"))
        self.process.stdin.flush()
        return start

    def command(self, command, timeout=15.0):
        start = self.send_command(command)
        return self.wait_done(command, start, timeout)

    def wait_done(self, command, start, timeout=15.0):
        match = self.log.wait_for(r"^(ok|failed) " + re.escape(command) + "$", timeout, start)
        if not match:
            raise AssertionError("host did not finish: " + command)
        if match.group(1) != "ok":
            raise AssertionError("host command failed: " + command)
        return match

    def messages(self, name, window="msg"):
        """(wParam, lParam) of every message `name` logged for the main ("msg") or second ("second") window."""
        regex = re.compile(r"^%s %s wparam=(\d+) lparam=(\d+)$" % (window, re.escape(name)))
        found = []
        for line in self.log.lines():
            match = regex.match(line)
            if match:
                found.append((int(match.group(1)), int(match.group(2))))
        return found

    def wait_message(self, name, count=1, window="msg", timeout=5.0):
        """The first `count` messages `name`, or as many as arrived before the timeout."""
        wait_until(lambda: len(self.messages(name, window)) >= count, timeout)
        return self.messages(name, window)

    def values(self, prefix):
        """The key=value pairs of the last log line that begins with prefix."""
        for line in reversed(self.log.lines()):
            if line.startswith(prefix + " "):
                return dict(pair.split("=", 1) for pair in line.split()[1:] if "=" in pair)
        return None


class TargetProgram(WineProgram):
    """tpwtarget.exe: a window with an edit control that logs every key message it receives."""

    # The last field: when the target's message loop took the message, in microseconds.
    KEY_LINE = re.compile(r"^(WM_\w+) (vk|char)=0x([0-9a-f]+) scan=0x([0-9a-f]+)(?: t=(\d+))?$")

    def __init__(self, folder, title="TPW Target", hang=False):
        """With `hang` the window stops taking messages for 30 s once it is typed a "~"."""
        self.title = title
        self.log = LogFile(os.path.join(folder, "target-%d.log" % time.monotonic_ns()))
        args = [windows_path(self.log.path), title] + (["hang"] if hang else [])
        super().__init__(os.path.join(folder, "tpwtarget.exe"), args, cwd=folder)
        ready = self.log.wait_for(r"^ready hwnd=(\d+) edit=(\d+)", timeout=20)
        if not ready:
            self.kill()
            raise RuntimeError("tpwtarget.exe did not start")
        self.hwnd = int(ready.group(1))

    def events(self):
        """(message name, virtual key or character) of every key message so far."""
        found = []
        for line in self.log.lines():
            match = self.KEY_LINE.match(line)
            if match:
                found.append((match.group(1), int(match.group(3), 16)))
        return found

    def key_events(self, virtual_key):
        return [name for name, value in self.events()
                if value == virtual_key and not name.endswith("CHAR")]

    def chars(self):
        return "".join(chr(value) for name, value in self.events() if name == "WM_CHAR")

    def clicks(self):
        """(x, y) screen pixels of every left-button press so far."""
        found = []
        for line in self.log.lines():
            match = re.match(r"click x=(-?\d+) y=(-?\d+)", line)
            if match:
                found.append((int(match.group(1)), int(match.group(2))))
        return found


class WineTestCase(unittest.TestCase):
    """A test with its own program folder; every program it starts is killed at its end."""

    def setUp(self):
        require_wine_environment()
        self.folder = tempfile.mkdtemp(prefix="tpw-test-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        self._programs = []
        self.addCleanup(self._kill_programs)
        self.desktop = Desktop()

    def _kill_programs(self):
        for program in reversed(self._programs):
            program.kill()
        self._programs.clear()

    def keep(self, program):
        """Registers a started program so that the test's end kills it."""
        self._programs.append(program)
        return program

    def programs_folder(self):
        """Copies the test programs and TPWHOOK.DLL into this test's folder."""
        names = ("tpwhost.exe", "tpwtarget.exe", "tpwprobe.exe", "tpwhooker.exe")
        for name in names:
            source = os.path.join(TEST_PROGRAMS, name)
            if not os.path.exists(source):
                self.fail("%s is not built (cross build at %s)" % (name, WIN_BUILD))
            shutil.copy2(source, self.folder)
        shutil.copy2(HOOK_DLL, self.folder)
        return self.folder

    def product_folder(self):
        """Copies TAPWRT.EXE and TPWHOOK.DLL (and the probe and companions) into a program folder of
        this test; skips the test when the product is not built yet."""
        exe = os.path.join(PRODUCT_DIR, "TAPWRT.EXE")
        if not os.path.exists(exe):
            raise unittest.SkipTest("TAPWRT.EXE is not built")
        folder = os.path.join(self.folder, "program")
        os.makedirs(folder, exist_ok=True)
        shutil.copy2(exe, folder)
        dll = os.path.join(PRODUCT_DIR, "TPWHOOK.DLL")
        shutil.copy2(dll if os.path.exists(dll) else HOOK_DLL, folder)
        shutil.copy2(os.path.join(TEST_PROGRAMS, "tpwprobe.exe"), folder)
        # The sweepstakes wizard's guide and the mouse locator, when built.
        for companion in ("GUIDEWIN.EXE", "PTFINDER.EXE"):
            path = os.path.join(PRODUCT_DIR, companion)
            if os.path.exists(path):
                shutil.copy2(path, folder)
        return folder

    def screenshot(self, name):
        path = os.path.join(self.folder, name + ".png")
        Desktop.screenshot(path)
        return path
