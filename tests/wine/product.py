"""TAPWRT.EXE in the Windows-side tests: its program folder, its macro files
(written with the native tpwfile tool), its configuration file, its start and
its orderly end."""

import os
import subprocess
import time

from harness import (REPO, Probe, WineProgram, WineTestCase, wait_until, windows_path)

TPWFILE = os.path.join(REPO, "build", "native", "tools", "tpwfile")
MAIN_CLASS_TITLE_PREFIX = "Tapwright 99 ("


# The program folder of the running test: a copy there may be written, so TAPWR.INI lives beside
# TAPWRT.EXE (only a read-only program folder sends it to the user's application-data folder).
_program_folder = None


def settings_path():
    """TAPWR.INI of the current test's program folder."""
    return os.path.join(_program_folder, "TAPWR.INI")


def windows_settings_path():
    """Where older versions kept TAPWR.INI: the Windows folder of the prefix."""
    return os.path.join(os.environ["WINEPREFIX"], "drive_c", "windows", "TAPWR.INI")


def read_settings():
    """{(section, key): value} of TAPWR.INI, or {} when it does not exist."""
    values = {}
    section = None
    try:
        with open(settings_path(), "r", encoding="latin-1") as f:
            for raw in f:
                line = raw.strip()
                if line.startswith("[") and line.endswith("]"):
                    section = line[1:-1]
                elif "=" in line and section is not None:
                    key, _, value = line.partition("=")
                    values[(section, key)] = value
    except FileNotFoundError:
        pass
    return values


def ensure_setting(section, key, value):
    """Sets one key of TAPWR.INI, keeping the rest of the file as it is."""
    try:
        with open(settings_path(), "r", encoding="latin-1") as f:
            lines = f.read().splitlines()
    except FileNotFoundError:
        lines = []
    out, in_section, done = [], False, False
    for line in lines:
        stripped = line.strip()
        if stripped.startswith("[") and stripped.endswith("]"):
            if in_section and not done:
                out.append("%s=%s" % (key, value))
                done = True
            in_section = stripped[1:-1].lower() == section.lower()
        elif in_section and stripped.partition("=")[0].lower() == key.lower():
            if not done:
                out.append("%s=%s" % (key, value))
                done = True
            continue
        out.append(line)
    if not done:
        if not in_section:
            out.append("[%s]" % section)
        out.append("%s=%s" % (key, value))
    try:
        with open(settings_path(), "w", encoding="latin-1") as f:
            f.write("\r\n".join(out) + "\r\n")
    except OSError:
        pass  # a folder the test made read-only: the program keeps its settings elsewhere


def write_description(path, lines):
    """Writes tpwfile's one-line descriptions as a text `tpwfile make` accepts: the
    descriptions, then the closing line that names their number."""
    with open(path, "w", encoding="latin-1") as f:
        f.write("\n".join(list(lines) + ["end of macros: %d" % len(lines)]) + "\n")


def make_macro_file(path, lines):
    """Writes a macro file from tpwfile's one-line descriptions."""
    description = path + ".txt"
    write_description(description, lines)
    subprocess.run([TPWFILE, "make", path, description], check=True, capture_output=True, timeout=30)


def list_macro_file(path):
    """tpwfile's listing: one list of fields per record."""
    out = subprocess.run([TPWFILE, "list", path], check=True, capture_output=True, timeout=30).stdout
    return [line.split("\t") for line in out.decode("latin-1").splitlines() if line]


class Tapwright(WineProgram):
    """TAPWRT.EXE started from its program folder."""

    def __init__(self, folder, args=(), cwd=None, first_start=False):
        # A start without a configuration file greets the user with the first-time setup;
        # only the tests of that setup want it.
        if not first_start:
            ensure_setting("Misc", "First Use", "No")
        super().__init__(os.path.join(folder, "TAPWRT.EXE"), list(args), cwd=cwd or folder)
        self.folder = folder
        self.probe = Probe(folder)

    def caption(self, file_name="TAPWR"):
        return MAIN_CLASS_TITLE_PREFIX + file_name + ")"

    def wait_main_window(self, file_name="TAPWR", timeout_ms=20000):
        return self.probe.wait_window(self.caption(file_name), timeout_ms)

    def wait_activated(self, desktop, file_name="TAPWR", timeout=20.0):
        """Waits until the main window is the foreground window and holds X's keyboard focus.

        The program activates its main window itself when it starts and after a capture, a
        moment after the window exists. A window brought forward before that keeps the
        foreground under Wine while X's keyboard focus (and the z-order) goes to the main
        window: what is typed then reaches the program instead."""
        caption = self.caption(file_name)
        if not wait_until(lambda: self.probe.foreground()[1] == caption, timeout):
            return False
        return wait_until(lambda: desktop.has_focus(caption), 5.0) is not None

    def close(self, file_name="TAPWR", timeout=20.0):
        """Ends the program as the Terminate menu item does and waits for the process to end."""
        self.probe.post(self.caption(file_name), 0x0111, 1002, 0)  # WM_COMMAND, Terminate
        return wait_until(lambda: not self.running(), timeout) is not None


class ProductTestCase(WineTestCase):
    """A test of TAPWRT.EXE: a fresh program folder, no configuration file left from another test."""

    def setUp(self):
        super().setUp()
        if not os.path.exists(TPWFILE):
            self.skipTest("tpwfile is not built (scripts/build.sh native)")
        self.program = self.product_folder()
        global _program_folder
        _program_folder = self.program
        self.tools = self.programs_folder()
        self._remove_settings()
        self.addCleanup(self._remove_settings)

    @staticmethod
    def _remove_settings():
        # A settings file left in the Windows folder would be taken over by the next start.
        for path in (settings_path(), windows_settings_path()):
            try:
                os.remove(path)
            except FileNotFoundError:
                pass

    # A class whose tests bring another window forward right after the start sets this: the
    # main window's own first activation can come later than that under load, and then takes
    # the keys and the pixels from the window the test brought forward.
    wait_activation = False

    def start(self, *args, wait_file="TAPWR", cwd=None, first_start=False):
        app = self.keep(Tapwright(self.program, args, cwd, first_start=first_start))
        if wait_file is not None:
            self.assertIsNotNone(app.wait_main_window(wait_file), "the main window did not appear")
            # Not asserted: under load Wine sometimes never hands the foreground over at all.
            if self.wait_activation and app.probe.visible(app.caption(wait_file)):
                app.wait_activated(self.desktop, wait_file, timeout=10.0)
        return app

    def program_file(self, name):
        return os.path.join(self.program, name)

    def win_path(self, path):
        return windows_path(path)

    def wait_text(self, target, expected, timeout=15.0):
        """Waits until the target program has received `expected` as characters; returns what it got."""
        wait_until(lambda: expected in target.chars(), timeout)
        return target.chars()

    @staticmethod
    def settle(seconds=0.5):
        time.sleep(seconds)
