"""Shared macro files and key remapping with the real program: two users (two Wine
prefixes, two wineservers) on one macro file through its sync file, the claim a
killed holder left taken over after a minute, and "y" typed as "z" in notepad."""

import contextlib
import os
import shutil
import struct
import subprocess
import tempfile
import time

from harness import REPO, WIN_BUILD, Probe, WineProgram, WineTestCase, read_accessible, wait_until, windows_path
from product import ProductTestCase, Tapwright, ensure_setting, list_macro_file, make_macro_file

NOTEPAD = "Untitled - Notepad"
REMAPPER = "Keyboard Remapper"
SELECT_CHARACTER = "Select Character"
WM_COMMAND = 0x0111
IDM_REMAP = 1602
IDM_IMPORT = 1603
IDM_EXPORT = 1604
IDM_LAST_FILE_1 = 1021
ID_SELECT_ALL = 402
ID_SAVE = 404
IDOK = 1

SYSTEM_MACROS = [
    "Activate Tapwright|System|Ctrl+Alt+Shift+W|1|1|",
    "Start / Stop Capture|System|Ctrl+Alt+Shift+X|2|1|",
    "Resume Pause|System|Ctrl+Alt+Shift+Y|3|1|",
    "Menu of Macros for Top Most Window|System|Ctrl+Alt+Shift+Z|4|1|",
]

# Client layout of the two dialogs at 96 DPI (the virtual desktop's).
REMAPPER_CLIENT = (316, 697)
LOWER_LIST_LEFT, LIST_TOP, ROW = 88, 30, 20
CHARACTER_CLIENT = (560, 199)
TRANSFER_CLIENT = (560, 346)
TRANSFER_LIST_TOP, TRANSFER_ROW = 10, 18


def short_string(text, size):
    data = text.encode("latin-1")
    return bytes([len(data)]) + data + bytes(size - 1 - len(data))


def kr2_record(nickname, hot_key, script, paste=False):
    """A Keyrunner record: 5141 bytes."""
    r = bytearray(5141)
    r[0:51] = short_string(nickname, 51)
    struct.pack_into("<HH", r, 82, hot_key, 1)
    r[86] = 1
    r[87] = 1 if paste else 0
    r[90:90 + len(script)] = script.encode("latin-1")
    struct.pack_into("<H", r, 5091, 3)
    return bytes(r)


def tyk_record(abbreviation, text, paste):
    """A TypeKeys record: 3039 bytes."""
    r = bytearray(3039)
    r[3:14] = short_string(abbreviation, 11)
    r[14] = 1
    r[17:17 + len(text)] = text.encode("latin-1")
    r[3018] = 1 if paste else 0
    return bytes(r)


def read_sync(path):
    """(ChangeCounter, ClaimState, ClaimStamp) of a sync file."""
    with open(path, "rb") as f:
        data = f.read()
    assert len(data) == 14, "sync file of %d bytes" % len(data)
    return struct.unpack("<iHd", data)


def client_origin(rect, client):
    """Screen position of a captioned frame's client area from its outer rectangle."""
    left, top, right, bottom = rect[:4]
    border = (right - left - client[0]) // 2
    return left + border, bottom - border - client[1]


@contextlib.contextmanager
def prefix(path):
    """Programs and probes started inside run in the Wine prefix `path`."""
    saved = os.environ["WINEPREFIX"]
    os.environ["WINEPREFIX"] = path
    try:
        yield
    finally:
        os.environ["WINEPREFIX"] = saved


class Network(ProductTestCase):
    def double_click(self, x, y):
        self.desktop.move_pointer(x, y)
        subprocess.run(["xdotool", "click", "--repeat", "2", "--delay", "80", "1"], check=True, timeout=30)

    # --- key remapping -------------------------------------------------------------

    def remap_lower(self, app, letter, to):
        """Opens the remapper, double-clicks `letter`'s target and picks `to` in the grid."""
        caption = app.caption()
        self.assertTrue(app.probe.post(caption, WM_COMMAND, IDM_REMAP, 0))
        self.assertIsNotNone(app.probe.wait_window(REMAPPER, 10000), "the remapper did not open")
        self.settle()
        x0, y0 = client_origin(app.probe.rect(REMAPPER), REMAPPER_CLIENT)
        row = ord(letter) - ord("a")
        self.double_click(x0 + LOWER_LIST_LEFT + 40, y0 + LIST_TOP + 1 + row * ROW + ROW // 2)
        self.assertIsNotNone(app.probe.wait_window(SELECT_CHARACTER, 10000), "Select Character did not open")
        self.settle()
        cx, cy = client_origin(app.probe.rect(SELECT_CHARACTER), CHARACTER_CLIENT)
        cell = ord(to) - 32
        self.double_click(cx + (cell % 28) * 20 + 10, cy + (cell // 28) * 20 + 10)
        self.assertTrue(wait_until(lambda: app.probe.visible(SELECT_CHARACTER) is None, 10),
                        "Select Character did not close")
        # A screen reader hears each row of the lower-case list as its key and what it becomes.
        rows = [r for r in read_accessible("list", REMAPPER, "ListBox:2") or [] if r[0] == "child"]
        self.assertEqual(len(rows), 26, rows)
        self.assertEqual(rows[0][4], "a: a")
        self.assertEqual(rows[row][4], "%s: %s" % (letter, to), rows[row])
        self.assertTrue(app.probe.post(REMAPPER, WM_COMMAND, IDOK, 0))
        self.assertTrue(wait_until(lambda: app.probe.visible(REMAPPER) is None, 10), "the remapper did not close")
        self.desktop.move_pointer(1010, 755)

    def type_in_notepad(self, app, text):
        notepad = self.keep(WineProgram("notepad"))
        self.assertIsNotNone(app.probe.wait_window(NOTEPAD, 20000))
        self.assertTrue(app.probe.front(NOTEPAD))
        self.desktop.focus(NOTEPAD)
        self.settle()
        self.desktop.type(text)
        got = wait_until(lambda: (lambda t: t if t and len(t) >= len(text) else None)(app.probe.text(NOTEPAD)), 10)
        self.settle(0.5)
        got = app.probe.text(NOTEPAD)
        notepad.kill()
        return got

    def test_remapping_y_to_z_types_z_in_notepad_and_back(self):
        make_macro_file(self.program_file("TAPWR.TPW"), SYSTEM_MACROS)
        remap_file = self.program_file("TAPWR.TWS")
        app = self.start()
        # Every macro file gets its remapping file, holding no remapping.
        self.assertTrue(wait_until(lambda: os.path.exists(remap_file), 5))
        identity = bytes(list(range(65, 91)) + list(range(97, 123)) + list(range(48, 58)) +
                         list(range(32, 48)) + list(range(58, 65)) + list(range(91, 97)) + [125, 126])
        with open(remap_file, "rb") as f:
            self.assertEqual(f.read(), identity)

        self.remap_lower(app, "y", "z")

        def tables():
            with open(remap_file, "rb") as f:
                return f.read()
        # The remapper's window may be gone a moment before its file is written.
        wait_until(lambda: len(tables()) == 93 and tables()[26 + ord("y") - ord("a")] == ord("z"), 5)
        self.assertEqual(len(tables()), 93)
        self.assertEqual(tables()[26 + ord("y") - ord("a")], ord("z"))
        self.assertEqual(self.type_in_notepad(app, "yaY y"), "zaY z")

        self.remap_lower(app, "y", "y")
        with open(remap_file, "rb") as f:
            self.assertEqual(f.read(), identity)
        self.assertEqual(self.type_in_notepad(app, "yaY"), "yaY")
        self.assertTrue(app.close(), "the program did not end")

    # --- import and export ------------------------------------------------------

    def choose_file(self, app, title, path):
        """Types `path` into the open or save dialog `title` and confirms it."""
        self.assertIsNotNone(app.probe.wait_window(title, 10000), title + " did not open")
        self.settle()
        self.desktop.focus(title)
        self.desktop.key("ctrl+a")
        self.desktop.type(windows_path(path))
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: app.probe.visible(title) is None, 10), title + " did not close")

    def import_file(self, app, path, answers):
        """Imports every record of `path`; `answers` lists the boxes expected on the way."""
        self.assertTrue(app.probe.post(app.caption(), WM_COMMAND, IDM_IMPORT, 0))
        self.assertIsNotNone(app.probe.wait_window("Import Macros", 10000))
        self.settle()
        self.desktop.focus("Import Macros")
        self.desktop.key("alt+p")
        self.choose_file(app, "Import Tapwright Files", path)
        self.settle()
        self.assertTrue(app.probe.post("Import Macros", WM_COMMAND, ID_SELECT_ALL, 0))
        self.settle()
        self.assertTrue(app.probe.post("Import Macros", WM_COMMAND, IDOK, 0))
        for title, key in answers:
            self.assertIsNotNone(app.probe.wait_window(title, 10000), "no box " + title)
            self.settle()
            self.desktop.focus(title)
            self.desktop.key(key)
            self.settle()
        self.assertTrue(wait_until(lambda: app.probe.visible("Import Macros") is None, 10),
                        "the import dialog did not close")

    def test_import_and_export(self):
        macro_file = self.program_file("TAPWR.TPW")
        make_macro_file(macro_file, SYSTEM_MACROS + ["Taken|Global|Ctrl+Alt+Shift+R||1|r"])
        kr2 = os.path.join(self.folder, "OLD.KR2")
        tyk = os.path.join(self.folder, "words.tyk")
        with open(tyk, "wb") as f:
            f.write(tyk_record("sig", "Signed, Ann", True) + tyk_record("adr", "12 Main St", False))
        app = self.start()

        # .TYK (lower-case ending): two TypeKey macros, the pasted one wrapped.
        self.import_file(app, tyk, [])
        records = list_macro_file(macro_file)
        self.assertEqual(len(records), 7)
        self.assertEqual(records[5][3], "TypeKey: sig")
        self.assertEqual(int(records[5][6]), len("<BEGCLIP>Signed, Ann<ENDCLIP><CLIPP>"))
        self.assertEqual(records[6][3], "TypeKey: adr")
        self.assertEqual(int(records[6][6]), len("12 Main St"))

        # .KR2: the launch script converted; the record whose hot key is taken is left out
        # after the warning and the question.
        with open(kr2, "wb") as f:
            f.write(kr2_record("Clash", self.hot_key_code("Ctrl+Alt+Shift+R"), "x") +
                    kr2_record("Runner", 30000, "<LAUNCH>xC:\\APP\\RUN.EXE<PARAM>C:\\WORK"))
        self.import_file(app, kr2, [("Warning", "Return"), ("Warning", "Return")])
        records = list_macro_file(macro_file)
        self.assertEqual([r[1] for r in records[7:]], ["Runner"])
        self.assertEqual(int(records[7][6]), len("<CHDIR:C:\\WORK><LAUNCH:C:\\APP\\RUN.EXE>"))

        self.assertTrue(app.close(), "the program did not end")

        # Export a popup menu with one of its two items.
        make_macro_file(macro_file, SYSTEM_MACROS + [
            "Alpha|Global|none||1|a", "Beta|Global|none||1|b", "Gamma|Global|none||1|c",
            "Menu|Popup|none||1||menu=7,5|typekey=N30",
        ])
        app = self.start()
        self.assertTrue(app.probe.post(app.caption(), WM_COMMAND, IDM_EXPORT, 0))
        self.assertIsNotNone(app.probe.wait_window("Export Macros", 10000))
        self.settle()
        x0, y0 = client_origin(app.probe.rect("Export Macros"), TRANSFER_CLIENT)
        for row in (0, 3):  # Alpha and the menu
            self.desktop.click(x0 + 100, y0 + TRANSFER_LIST_TOP + 1 + row * TRANSFER_ROW + TRANSFER_ROW // 2)
            self.settle(0.3)
        # A screen reader hears each row and which are chosen.
        rows = [r for r in read_accessible("list", "Export Macros", "ListBox") or [] if r[0] == "child"]
        self.assertEqual([r[4] for r in rows[:4]], ["Alpha", "Beta", "Gamma", "Menu"], rows)
        self.assertEqual([bool(int(r[3], 16) & 0x2) for r in rows[:4]], [True, False, False, True], rows)
        self.assertEqual(rows[0][5], "Activation: None, Scope: GLOBAL", rows)
        self.assertTrue(app.probe.post("Export Macros", WM_COMMAND, ID_SAVE, 0))
        exported = os.path.join(self.folder, "OUT.TPW")
        self.choose_file(app, "Save Macro File", exported)
        self.assertIsNotNone(app.probe.wait_window("ok", 10000), "no Export Complete")
        app.probe.close("ok")
        self.assertTrue(wait_until(lambda: app.probe.visible("Export Macros") is None, 10))
        records = list_macro_file(exported)
        self.assertEqual([r[1] for r in records], ["Alpha", "Menu"])
        self.assertEqual(records[1][6], "items:1")
        self.assertTrue(app.close(), "the program did not end")

    def hot_key_code(self, name):
        """The HotKeyCode of a display name, through tpwfile's own table."""
        probe = os.path.join(self.folder, "code.tpw")
        make_macro_file(probe, ["x|Global|%s||1|x" % name])
        with open(probe, "rb") as f:
            return struct.unpack_from("<H", f.read(), 93)[0]

    # --- two users on one shared macro file ----------------------------------------

    def second_prefix(self):
        """A copy of this run's prefix, served by a wineserver of its own."""
        path = tempfile.mkdtemp(prefix="tpw-wine.")
        # Made as the run's prefixes are made from their template: Wine's own files linked, the rest copied.
        copied = subprocess.run(["bash", "-c", 'source "$0/scripts/wine-env.sh" && _tpw_copy_template "$1" "$2"',
                                 REPO, os.environ["WINEPREFIX"], path], capture_output=True, timeout=120)
        if copied.returncode != 0:
            shutil.rmtree(path, True)
            self.fail("could not copy the prefix: " + copied.stderr.decode("latin-1"))

        def stop():
            with prefix(path):
                subprocess.run(["wineserver", "-k"], capture_output=True, timeout=30)
                subprocess.run(["wineserver", "-w"], capture_output=True, timeout=30)
            shutil.rmtree(path, True)
        self.addCleanup(stop)
        # A persistent server, and the slow first console program taken here, as for the first prefix.
        with prefix(path):
            quiet = {"stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
            subprocess.run(["wineserver", "-p"], timeout=30, **quiet)
            subprocess.run(["wine", "cmd.exe", "/c", "exit"], timeout=120, **quiet)
        return path

    def forward_run(self, nickname):
        """A second start with "/A nickname": the running instance of the prefix plays it."""
        starter = self.keep(Tapwright(self.program, ["/A", nickname]))
        self.assertTrue(wait_until(lambda: not starter.running(), 20), "the forwarding start did not end")

    def dismiss(self, probe, title, timeout=10):
        """Closes the box `title`; False when it never appeared."""
        if probe.wait_window(title, int(timeout * 1000)) is None:
            return False
        probe.close(title)
        wait_until(lambda: probe.visible(title) is None, 5)
        return True

    def test_two_users_on_one_shared_macro_file(self):
        shared = os.path.join(self.folder, "shared")
        os.makedirs(shared)
        macro_file = os.path.join(shared, "OFFICE.TPW")
        sync_file = os.path.join(shared, "OFFICE.MAS")
        make_macro_file(macro_file, SYSTEM_MACROS + [
            "Doomed|Global|none||1|x",
            "Victim|Global|none||1|y",
            "Other|Global|none||1|z",
            "Killer|Global|none||1|<MACDEL:Doomed>",
            "Sleeper|Global|none||1|<MACDEACT:Victim>",
            "Waker|Global|none||1|<MACACT:Victim>",
            "Quiet|Global|none||1|<MACDEACT:Other>",
        ])
        args = ["/N", "/F" + windows_path(macro_file)]
        b_prefix = self.second_prefix()

        a = self.start(*args, wait_file="OFFICE")
        with prefix(b_prefix):
            b = self.start(*args, wait_file="OFFICE")
        # Attaching created the sync file: counter 1, free.
        self.assertEqual(read_sync(sync_file)[:2], (1, 2))

        # User A deletes a macro (record numbers after it move down).
        self.forward_run("Killer")
        self.assertTrue(wait_until(lambda: read_sync(sync_file)[:2] == (2, 2), 15), read_sync(sync_file))
        names = [r[1] for r in list_macro_file(macro_file)]
        self.assertNotIn("Doomed", names)

        # User B's next change (the remapper claims the file) meets the notice and reloads;
        # nothing is changed and the remapper does not open.
        b_caption = b.caption("OFFICE")
        with prefix(b_prefix):
            self.assertTrue(b.probe.post(b_caption, WM_COMMAND, IDM_REMAP, 0))
            self.assertTrue(self.dismiss(b.probe, "Notice"), "B was not told of A's change")
            self.assertIsNone(b.probe.visible(REMAPPER))
            # B's index is the reloaded one: its "Sleeper" is found at its new record
            # number, and plays the right macro.
            self.forward_run("Sleeper")
        self.assertTrue(wait_until(lambda: {r[1]: r for r in list_macro_file(macro_file)}["Victim"][5]
                                   == "inactive", 15), "B did not play the right macro")
        records = {r[1]: r for r in list_macro_file(macro_file)}
        self.assertEqual(records["Other"][5], "active")
        self.assertEqual(read_sync(sync_file)[:2], (3, 2))

        # A's next change meets B's change first; then A holds the claim (its remapper
        # is open) and is killed.
        self.assertTrue(a.probe.post(a.caption("OFFICE"), WM_COMMAND, IDM_REMAP, 0))
        self.assertTrue(self.dismiss(a.probe, "Notice"), "A was not told of B's change")
        self.assertIsNone(a.probe.visible(REMAPPER))
        self.assertTrue(a.probe.post(a.caption("OFFICE"), WM_COMMAND, IDM_REMAP, 0))
        self.assertIsNotNone(a.probe.wait_window(REMAPPER, 10000))
        self.assertEqual(read_sync(sync_file)[1], 1)
        a.kill()
        with prefix(b_prefix):
            first_refusal = time.monotonic()
            self.assertTrue(b.probe.post(b_caption, WM_COMMAND, IDM_REMAP, 0))
            self.assertTrue(self.dismiss(b.probe, "Error"), "B was not refused while the claim stood")
            # Half a minute later the stamp still stands (nobody refreshes it): still refused.
            time.sleep(max(0.0, first_refusal + 30 - time.monotonic()))
            self.assertTrue(b.probe.post(b_caption, WM_COMMAND, IDM_REMAP, 0))
            self.assertTrue(self.dismiss(b.probe, "Error"), "a claim was taken over before its minute")
            # A minute after B first saw it, the claim is taken over and B's command goes on.
            time.sleep(max(0.0, first_refusal + 62 - time.monotonic()))
            self.assertTrue(b.probe.post(b_caption, WM_COMMAND, IDM_REMAP, 0))
            self.assertIsNotNone(b.probe.wait_window(REMAPPER, 10000), "the abandoned claim was not taken over")
            self.assertIsNone(b.probe.visible("Notice"))
            self.assertEqual(read_sync(sync_file)[1], 1)
            # Closed unchanged, the release still counts a change: A may have written before it died.
            self.assertTrue(b.probe.post(REMAPPER, WM_COMMAND, IDOK, 0))
            self.assertTrue(wait_until(lambda: read_sync(sync_file)[:2] == (4, 2), 10))
            self.forward_run("Quiet")
        self.assertTrue(wait_until(lambda: {r[1]: r for r in list_macro_file(macro_file)}["Other"][5]
                                   == "inactive", 15))
        self.assertEqual(read_sync(sync_file)[:2], (5, 2))
        with prefix(b_prefix):
            self.assertTrue(b.close("OFFICE"), "B did not end")

    def test_a_recent_file_brings_its_own_sync_file(self):
        shared = os.path.join(self.folder, "shared")
        os.makedirs(shared)
        office, other = os.path.join(shared, "OFFICE.TPW"), os.path.join(shared, "OTHER.TPW")
        make_macro_file(office, SYSTEM_MACROS + ["Stay|Global|none||1|x"])
        make_macro_file(other, SYSTEM_MACROS + ["Target|Global|none||1|y",
                                               "Quiet|Global|none||1|<MACDEACT:Target>"])
        ensure_setting("Misc", "Last File 1", windows_path(other))
        app = self.start("/N", "/F" + windows_path(office), wait_file="OFFICE")
        self.assertEqual(read_sync(os.path.join(shared, "OFFICE.MAS"))[:2], (1, 2))

        self.assertTrue(app.probe.post(app.caption("OFFICE"), WM_COMMAND, IDM_LAST_FILE_1, 0))
        self.assertIsNotNone(app.wait_main_window("OTHER"), "the recent file did not open")
        # Its change is claimed and counted in its own sync file, not in the one left behind.
        self.forward_run("Quiet")
        other_sync = os.path.join(shared, "OTHER.MAS")
        self.assertTrue(wait_until(lambda: os.path.exists(other_sync) and read_sync(other_sync)[:2] == (2, 2), 15),
                        "the change was not counted in OTHER.MAS")
        self.assertEqual({r[1]: r for r in list_macro_file(other)}["Target"][5], "inactive")
        self.assertEqual(read_sync(os.path.join(shared, "OFFICE.MAS"))[:2], (1, 2))
        self.assertTrue(app.close("OTHER"), "the program did not end")


TPWWRITERS = os.path.join(WIN_BUILD, "tests", "wine", "tpwwriters.exe")


class ClaimUnderLoad(WineTestCase):
    """Two processes claiming one shared file as fast as they can, through the product's claim."""

    def setUp(self):
        super().setUp()
        if not os.path.exists(TPWWRITERS):
            self.skipTest("tpwwriters.exe is not built (scripts/build.sh win)")

    def test_two_processes_never_hold_the_claim_at_once_and_every_change_is_counted(self):
        macro_file = os.path.join(self.folder, "OFFICE.TPW")
        marker = os.path.join(self.folder, "holder")
        outs = [os.path.join(self.folder, "counts%d" % i) for i in range(2)]
        claimers = [subprocess.Popen(["wine", TPWWRITERS, "claim", windows_path(macro_file), windows_path(marker),
                                      "1000", windows_path(out)],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=self.folder)
                    for out in outs]
        for claimer in claimers:
            self.assertEqual(claimer.wait(timeout=600), 0)
        claims = 0
        for i, out in enumerate(outs):
            with open(out) as f:
                mine, overlaps = (int(v) for v in f.read().split())
            self.assertEqual(overlaps, 0, "process %d held the claim while the other did" % i)
            claims += mine
        self.assertGreater(claims, 0)
        with open(os.path.join(self.folder, "OFFICE.MAS"), "rb") as f:
            counter, state, _stamp = struct.unpack("<iHd", f.read())
        self.assertEqual(counter, 1 + claims, "every change raised the counter once")
        self.assertEqual(state, 2)


if __name__ == "__main__":
    import unittest
    unittest.main()
