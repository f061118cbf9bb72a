"""Opens, one by one, every window of the program a user can reach and keeps, for each, its picture
cropped to the window (<nn>-<name>.png) and a list of its controls (<nn>-<name>.txt): class, id,
text, place, styles, state, focus and default. Two runs over two builds, compared with
scripts/compare_shots.py, show what a change did to what the user sees.
  tests/wine/run_wine_tests.sh tests/wine/shoot_windows.py [PROGRAM] [OUTDIR] [PARTS] [DPI]
PROGRAM: a folder holding TAPWRT.EXE and TPWHOOK.DLL, or a cross build (default build/win);
OUTDIR: default /tmp/tpw-shots. Relative paths are taken from the repository's top.
PARTS: some of main,commands,wizards,editor,playback,capture (default all), for a second look at a
few windows; the numbers of the windows stay those of a whole run ("all" for every part).
DPI: the screen's dots per inch (default 96), to see the layout scaled. The probe and the other test programs always come from the
current cross build, so that only the program differs between two runs."""

import os
import shutil
import subprocess
import sys
import time
import unittest

import harness
from harness import REPO, TargetProgram, wait_until
from product import ProductTestCase, make_macro_file

ARGS = sys.argv[1:]
# run_wine_tests.sh runs us from tests/wine.
PROGRAM = os.path.join(REPO, ARGS[0] if ARGS else os.path.join("build", "win"))
OUT = os.path.join(REPO, ARGS[1]) if len(ARGS) > 1 else "/tmp/tpw-shots"
PARTS = ("main", "commands", "wizards", "editor", "playback", "capture")
CHOSEN = ARGS[2].split(",") if len(ARGS) > 2 and ARGS[2] != "all" else PARTS
DPI = int(ARGS[3]) if len(ARGS) > 3 else 96
# One folder for every run: file dialogs and messages that name the program's folder then read the same.
RUN_FOLDER = "/tmp/tpw-shoot-windows"

WM_CLOSE = 0x0010
WM_COMMAND = 0x0111
IDOK, IDCANCEL, IDNO = 1, 2, 7
# Ways to dismiss a window, tried in turn: the close box, Cancel, No (a yes/no question), OK.
DISMISSALS = ((WM_CLOSE, 0), (WM_COMMAND, IDCANCEL), (WM_COMMAND, IDNO), (WM_COMMAND, IDOK))
# Windows that come and go with the pointer or the keyboard layout, not with a command.
PASSING_CLASSES = ("tooltips_class32", "IME", "SysShadow")

CAPTURE_KEY = "ctrl+alt+shift+x"
MACROS = [
    "Greeting|Global|Ctrl+Alt+Shift+G||1|Hello and welcome!",
    "Signature|Global|typekey||1|Best regards, Ann|typekey=sig",
    "Note|Global|Ctrl+Alt+Shift+N||1|<TBOX:<HEAD:Reminder>Call Bob at noon>",
    "Repeat|Global|Ctrl+Alt+Shift+P||1|<PROMPTREP>x<ENDREP>",
    "Hold|Global|Ctrl+Alt+Shift+H||1|a<PAUSE>b",
    "Menu|Popup|Ctrl+Alt+Shift+M||1||menu=1,3,4|typekey=N30",
    "Scoped|Window|none|TPW Target|1|scoped",
    "Top|System|Ctrl+Alt+Shift+T|4|1|",
    "Missing|Global|Ctrl+Alt+Shift+L||1|<LAUNCH:Z:\\\\nowhere\\\\missing.exe>",
    "Idle|Program|none|notepad.exe|0|<REM:inactive>text",
]

# Main menu commands that open a window on their own (ids of src/ui/resource_ids.h).
MAIN_COMMANDS = [
    (1010, "new-file"), (1011, "open-file"), (1012, "output"), (1013, "print"), (1014, "printer-font"),
    (1015, "printer-setup"), (1030, "add-macro"), (1031, "copy-macro"), (1032, "script-editor"),
    (1033, "modify-directly"), (1034, "recapture"), (1035, "rename"), (1036, "activate"), (1037, "remove"),
    (1038, "place-on-desktop"), (1039, "quick-info"), (1603, "import"), (1604, "export"), (1040, "sort"),
    (1602, "remap"), (1050, "appearance"), (1051, "settings"), (1601, "network"), (1005, "typekey-options"),
    (1008, "capture-defaults"), (1006, "scheduler-alarm"), (1007, "timer-interval"), (1060, "mouse-locator"),
    (1061, "restore-keyboard"), (1062, "restore-mouse"), (1902, "tutorial"), (1903, "first-time-setup"),
    (1071, "about"),
]
# Dialogs whose Ok, pressed as they open, refuses or asks, with no lasting effect on the tour.
OK_PRESSED = ("add-macro", "copy-macro", "rename", "output", "import", "export", "timer-interval")
WIZARD_BASE, WIZARD_KINDS = 1700, 27
SCRIPT_EDITOR = 1032
# The script editor's Commands menu: its first id + the command's kind; the text file; the wizard button.
EDITOR_COMMAND_BASE = 1000
EDITOR_KINDS = [54, 4, 14, 5, 51, 6, 8, 93, 33, 46, 44, 43, 66, 13, 55, 56, 94, 19, 52, 75, 81, 16, 72, 73, 87, 67,
                40, 37, 29, 1, 2, 3, 24]
EDITOR_TEXT_FILE, EDITOR_WIZARD = 1215, 113
# The playing macros' windows: the hot key, the name, what is typed to end the window.
PLAYED = [
    ("ctrl+alt+shift+n", "play-text-box", None),
    ("ctrl+alt+shift+p", "play-repeat-prompt", ("1", "Return")),
    ("ctrl+alt+shift+h", "play-pause", None),
    ("ctrl+alt+shift+m", "play-popup-menu", None),
    ("ctrl+alt+shift+t", "play-top-window-refusal", None),
    ("ctrl+alt+shift+l", "play-launch-error", None),
]


class Window:
    def __init__(self, line):
        handle, self.class_name, rect, self.title = (line.split("\t") + ["", "", "", ""])[:4]
        self.handle = int(handle)
        self.rect = tuple(int(v) for v in rect.split())
        self.name = "#%d" % self.handle


class ShootWindows(ProductTestCase):
    def setUp(self):
        # The harness's own program folder, at a fixed place.
        shutil.rmtree(RUN_FOLDER, ignore_errors=True)
        make_folder = harness.tempfile.mkdtemp
        harness.tempfile.mkdtemp = lambda **_: (os.makedirs(RUN_FOLDER), RUN_FOLDER)[1]
        try:
            super().setUp()
        finally:
            harness.tempfile.mkdtemp = make_folder
        self.number = 0
        self.missing = []
        self.last_name = "start"
        # A caret that does not blink is in every picture or in none.
        subprocess.run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "CursorBlinkRate", "/d", "-1",
                        "/f"], capture_output=True, timeout=60, check=False)
        if DPI != 96:
            subprocess.run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t",
                            "REG_DWORD", "/d", str(DPI), "/f"], capture_output=True, timeout=60, check=False)
        make_macro_file(self.program_file("TAPWR.TPW"), MACROS)
        self.app = self.start()
        self.probe = self.app.probe
        self.main = self.app.caption()
        self.main_handle = self.app.wait_main_window()
        self.assertTrue(wait_until(lambda: self.probe.visible(self.main), 20.0))
        self.app.wait_activated(self.desktop)
        time.sleep(1.0)

    def product_folder(self):
        """The program under test from PROGRAM, everything else from the current cross build."""
        exe, dll = self.program_files()
        folder = os.path.join(self.folder, "program")
        os.makedirs(folder, exist_ok=True)
        shutil.copy2(exe, folder)
        shutil.copy2(dll, folder)
        shutil.copy2(os.path.join(harness.TEST_PROGRAMS, "tpwprobe.exe"), folder)
        for companion in ("GUIDEWIN.EXE", "PTFINDER.EXE"):
            path = os.path.join(harness.PRODUCT_DIR, companion)
            if os.path.exists(path):
                shutil.copy2(path, folder)
        return folder

    @staticmethod
    def program_files():
        for exe, dll in ((os.path.join(PROGRAM, "TAPWRT.EXE"), os.path.join(PROGRAM, "TPWHOOK.DLL")),
                         (os.path.join(PROGRAM, "src", "ui", "TAPWRT.EXE"),
                          os.path.join(PROGRAM, "src", "hook", "TPWHOOK.DLL"))):
            if os.path.exists(exe) and os.path.exists(dll):
                return exe, dll
        raise unittest.SkipTest("no TAPWRT.EXE and TPWHOOK.DLL in " + PROGRAM)

    # --- the program's windows

    def tops(self):
        """The program's visible top-level windows, the front one first."""
        code, out = self.probe.run("tops", "#%d" % self.main_handle)
        if code != 0:
            return []
        windows = [Window(line) for line in out.splitlines() if line.strip()]
        return [w for w in windows if w.class_name not in PASSING_CLASSES]

    def handles(self):
        return {w.handle for w in self.tops()}

    def next_name(self, name):
        self.number += 1
        return "%03d-%s" % (self.number, name)

    def shoot(self, window, name):
        """The desktop's picture cropped to the window, and the window's controls."""
        rect = self.probe.rect(window.name)
        if rect is None:
            return
        left, top, right, bottom = rect[:4]
        # Painted afresh: a window shown while another took the focus may not have painted yet.
        self.probe.run("redraw", window.name)
        time.sleep(0.5)
        whole = os.path.join(self.folder, "desktop.png")
        subprocess.run(["import", "-display", os.environ["DISPLAY"], "-window", self.desktop.window(), whole],
                       check=True, timeout=30)
        subprocess.run(["convert", whole, "-crop", "%dx%d+%d+%d" % (right - left, bottom - top, left, top),
                        "+repage", "-strip", "-define", "png:exclude-chunks=date,time",
                        os.path.join(OUT, name + ".png")], check=True, timeout=60)
        code, controls = self.probe.run("controls", window.name)
        with open(os.path.join(OUT, name + ".txt"), "w", encoding="latin-1") as f:
            f.write("window %s \"%s\" screen=%d,%d,%d,%d\n" % (window.class_name, window.title, left, top, right,
                                                               bottom))
            f.write(controls.replace("\r\n", "\n") if code == 0 else "no controls read\n")

    def note_missing(self, name, why):
        self.missing.append(name)
        with open(os.path.join(OUT, name + ".txt"), "w", encoding="latin-1") as f:
            f.write(why + "\n")
        print("  %s: %s" % (name, why), flush=True)

    def open_window(self, name, trigger, timeout=10.0, others_title=None, press_ok=False):
        """Runs trigger, then shoots every window it opened; returns them (the front one first).
        others_title: the caption of a window another program shows for ours; press_ok: Ok is
        pressed on the window as it opened, and what that brings up is shot too."""
        name = self.next_name(name)
        before = self.handles()
        trigger()
        if others_title is not None:
            handle = self.probe.wait_window(others_title, int(timeout * 1000))
            if handle is None:
                self.note_missing(name, "no window " + others_title)
                return []
            time.sleep(1.5)
            window = next((Window(line) for line in self.probe.run("tops", "#%d" % handle)[1].splitlines()
                           if line.startswith("%d\t" % handle)), None)
            if window is not None:
                self.shoot(window, name)
            self.probe.close("#%d" % handle)
            wait_until(lambda: self.probe.visible("#%d" % handle) is None, 5.0)
            return []
        opened = wait_until(lambda: [w for w in self.tops() if w.handle not in before], timeout)
        if not opened:
            self.note_missing(name, "no window opened")
            return []
        time.sleep(1.5)  # painted, and a second window it opens has come
        opened = [w for w in self.tops() if w.handle not in before]
        for index, window in enumerate(opened):
            self.shoot(window, name if index == 0 else "%s-also%d" % (name, index))
        print("  %s: %s" % (name, ", ".join("%r" % w.title for w in opened)), flush=True)
        self.last_name = name
        if press_ok:
            self.press_ok(opened[0], before | {w.handle for w in opened}, name)
        return opened

    def press_ok(self, window, before, name):
        """Ok on the window as it opened: what it refuses (or asks) shows in a window of its own."""
        self.probe.post(window.name, WM_COMMAND, IDOK, 0)
        time.sleep(1.5)
        answers = [w for w in self.tops() if w.handle not in before]
        for index, answer in enumerate(answers):
            self.shoot(answer, "%s-ok%d" % (name, index + 1))
        if answers:
            print("  %s-ok: %s" % (name, ", ".join("%r" % w.title for w in answers)), flush=True)

    def dismiss_to(self, keep):
        """Closes the program's windows beyond `keep`, the front one first; shoots each window that
        the closing itself brings up (a question before Cancel is taken)."""
        seen = {w.handle for w in self.tops() if w.handle not in keep}
        tries = {}
        shown = 0
        for _ in range(16):
            extra = [w for w in self.tops() if w.handle not in keep]
            if not extra:
                return True
            front = extra[0]
            if front.handle not in seen:
                seen.add(front.handle)
                shown += 1
                time.sleep(1.0)
                self.shoot(front, "%s-then%d" % (self.last_name, shown))
                print("  %s-then%d: %r" % (self.last_name, shown, front.title), flush=True)
            attempt = tries.get(front.handle, 0)
            tries[front.handle] = attempt + 1
            message, command = DISMISSALS[min(attempt, len(DISMISSALS) - 1)]
            self.probe.post(front.name, message, command, 0)
            wait_until(lambda: front.handle not in self.handles(), 3.0)
        print("  could not close: %r" % [w.title for w in self.tops() if w.handle not in keep], flush=True)
        return False

    def command(self, target, command_id):
        return lambda: self.probe.post(target, WM_COMMAND, command_id, 0)

    def focus(self, title):
        for _ in range(10):
            try:
                self.desktop.focus(title)
                return True
            except (subprocess.CalledProcessError, RuntimeError):
                time.sleep(0.5)
        return False

    def front_main(self):
        self.probe.front(self.main)
        self.focus(self.main)

    # --- the tour

    def test_windows(self):
        os.makedirs(OUT, exist_ok=True)
        base = self.handles()
        # Each part's first number, so that a part shot alone keeps its names.
        firsts = {"main": 0, "commands": 2, "wizards": 2 + len(MAIN_COMMANDS),
                  "editor": 2 + len(MAIN_COMMANDS) + WIZARD_KINDS}
        firsts["playback"] = firsts["editor"] + len(EDITOR_KINDS) + 4
        firsts["capture"] = firsts["playback"] + len(PLAYED)
        for part in PARTS:
            if part in CHOSEN:
                self.number = firsts[part]
                getattr(self, "shoot_" + part)(base)
        print("%d windows asked for, %d did not open: %s" % (self.number, len(self.missing),
                                                              ", ".join(self.missing) or "none"), flush=True)

    def shoot_main(self, _):
        self.front_main()
        self.desktop.key("Home", "Down")
        time.sleep(1.0)
        main = next(w for w in self.tops() if w.handle == self.main_handle)
        self.shoot(main, self.next_name("main-window"))
        self.desktop.key("alt+q")
        time.sleep(1.5)
        self.shoot(main, self.next_name("main-quick-wizards"))
        self.desktop.key("alt+a")
        time.sleep(1.0)
        self.front_main()
        self.desktop.key("Home")
        time.sleep(0.5)

    def shoot_commands(self, base):
        for command_id, name in MAIN_COMMANDS:
            if name == "mouse-locator":
                self.open_window(name, self.command(self.main, command_id), others_title="Mouse Locator")
                continue
            self.open_window(name, self.command(self.main, command_id), press_ok=name in OK_PRESSED)
            self.dismiss_to(base)
            self.front_main()
            self.desktop.key("Home")

    def shoot_wizards(self, base):
        for kind in range(1, WIZARD_KINDS + 1):
            self.open_window("wizard-%02d" % kind, self.command(self.main, WIZARD_BASE + kind))
            self.dismiss_to(base)

    def shoot_editor(self, base):
        opened = self.open_window("editor", self.command(self.main, SCRIPT_EDITOR))
        if not opened:
            return
        editor = opened[0]
        with_editor = base | {editor.handle}
        for kind in EDITOR_KINDS:
            self.open_window("editor-command-%02d" % kind, self.command(editor.name, EDITOR_COMMAND_BASE + kind),
                             press_ok=True)
            self.dismiss_to(with_editor)
        self.open_window("editor-text-file", self.command(editor.name, EDITOR_TEXT_FILE))
        self.dismiss_to(with_editor)
        self.open_window("editor-wizard", self.command(editor.name, EDITOR_WIZARD))
        self.dismiss_to(with_editor)
        self.last_name = self.next_name("editor-closed")
        self.dismiss_to(base)

    def press_in_target(self, target, *keys):
        self.probe.front(target.title)
        self.focus(target.title)
        self.desktop.key(*keys)

    def shoot_playback(self, base):
        target = self.keep(TargetProgram(self.tools))
        for keys, name, answer in PLAYED:
            opened = self.open_window(name, lambda keys=keys: self.press_in_target(target, keys))
            if opened and answer:
                # A window that takes no Cancel: answered as a user would.
                self.focus(opened[0].title)
                self.desktop.type(answer[0])
                self.desktop.key(*answer[1:])
            self.dismiss_to(base)
            time.sleep(1.0)

    def shoot_capture(self, base):
        target = self.keep(TargetProgram(self.tools, title="TPW Capture Target"))
        opened = self.open_window("capture-start", lambda: self.press_in_target(target, CAPTURE_KEY))
        if not opened:
            return
        self.focus(opened[0].title)
        self.desktop.key("Return")
        wait_until(lambda: opened[0].handle not in self.handles(), 10.0)
        time.sleep(1.0)
        self.focus(target.title)
        self.desktop.type("abc")
        self.open_window("capture-complete", lambda: self.press_in_target(target, CAPTURE_KEY))
        self.dismiss_to(base)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=2)
