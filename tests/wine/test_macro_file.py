"""The macro file as TAPWRT.EXE meets it: the first start creates it, "/F" opens another, and a file
another program holds at the start is never written into until it has been loaded."""

import os
import subprocess
import time
import unittest

from harness import WIN_BUILD, WineProgram, WineTestCase, wait_until, windows_path
from product import ProductTestCase, list_macro_file, make_macro_file, read_settings, write_description

TPWFILE_EXE = os.path.join(WIN_BUILD, "tools", "tpwfile.exe")


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()

SYSTEM_MACROS = [
    ["1", "Activate Tapwright", "System", "Ctrl+Alt+Shift+W", "SYSTEM 1", "active", "0"],
    ["2", "Start / Stop Capture", "System", "Ctrl+Alt+Shift+X", "SYSTEM 2", "active", "0"],
    ["3", "Resume Pause", "System", "Ctrl+Alt+Shift+Y", "SYSTEM 3", "active", "0"],
    ["4", "Menu of Macros for Top Most Window", "System", "Ctrl+Alt+Shift+Z", "SYSTEM 4", "active", "0"],
]


class MacroFileAtStart(ProductTestCase):
    def test_first_start_creates_the_file_with_the_four_system_macros(self):
        path = self.program_file("TAPWR.TPW")
        self.assertFalse(os.path.exists(path))

        app = self.start()

        self.assertEqual(os.path.getsize(path), 4 * 5165)
        self.assertEqual(list_macro_file(path), SYSTEM_MACROS)
        self.assertTrue(app.close())

    def test_file_switch_opens_an_existing_file(self):
        other = os.path.join(self.folder, "Other.tpw")
        make_macro_file(other, ["Mine|Global|Ctrl+Alt+Shift+R||1|text"])

        app = self.start("/F" + self.win_path(other), wait_file="Other")

        self.assertTrue(app.close(file_name="Other"))
        self.assertEqual(read_settings().get(("Misc", "Current File")), self.win_path(other))
        # Opening it added the system macros it lacked, after the user's own.
        self.assertEqual([row[1] for row in list_macro_file(other)][:2], ["Mine", "Activate Tapwright"])

    def test_file_switch_naming_a_missing_file_is_ignored(self):
        missing = os.path.join(self.folder, "Missing.tpw")

        app = self.start("/F" + self.win_path(missing))

        self.assertTrue(app.close())
        self.assertFalse(os.path.exists(missing))
        self.assertTrue(read_settings().get(("Misc", "Current File"), "").endswith("\\TAPWR.TPW"))

    def test_a_file_locked_at_the_start_is_not_written_until_it_loads(self):
        path = self.program_file("TAPWR.TPW")
        make_macro_file(path, ["Mine|Global|Ctrl+Alt+Shift+R||1|text"] +
                        ["%s|System|%s|%s|1|" % (row[1], row[3], row[0]) for row in SYSTEM_MACROS])
        with open(path, "rb") as f:
            original = f.read()
        semaphore = "TpwTestLock%d" % os.getpid()
        locker = self.keep(WineProgram(os.path.join(self.program, "tpwprobe.exe"),
                                       ["lock", self.win_path(path), semaphore], cwd=self.program))

        def locked():
            with open(locker.output_path, encoding="latin-1") as out:
                return "locked" in out.read()
        self.assertIsNotNone(wait_until(locked, 20.0), "the file could not be locked")

        app = self.start(wait_file=None)
        self.dismiss_error()  # the file could not be read
        not_loaded = "TAPWR)    (File Not Loaded"
        self.assertIsNotNone(app.wait_main_window(not_loaded), "the caption does not tell the file is not loaded")
        # The other program lets go; the list is still empty, and no macro may be added to it.
        self.assertEqual(app.probe.run("release", semaphore)[0], 0)
        self.assertTrue(wait_until(lambda: not locker.running(), 20.0))
        app.probe.post(app.caption(not_loaded), 0x0111, 1030, 0)  # WM_COMMAND, Add
        self.dismiss_error()
        self.assertIsNone(app.probe.wait_window("Add Macro", 1000))
        self.assertTrue(app.close(file_name=not_loaded))
        with open(path, "rb") as f:
            self.assertEqual(f.read(), original)

    def test_old_new_files_left_by_killed_writers_are_gone_after_the_start(self):
        path = self.program_file("TAPWR.TPW")
        make_macro_file(path, ["Mine|Global|Ctrl+Alt+Shift+R||1|text"] +
                        ["%s|System|%s|%s|1|" % (row[1], row[3], row[0]) for row in SYSTEM_MACROS])
        original = read_bytes(path)
        two_hours_ago = time.time() - 2 * 3600
        old = [path + ".4242-7.new", self.program_file("TAPWR.BAK.4242-9.new")]
        fresh = path + ".4242-8.new"
        for leftover in old + [fresh]:
            with open(leftover, "wb") as f:
                f.write(b"torn")
        for leftover in old:
            os.utime(leftover, (two_hours_ago, two_hours_ago))

        app = self.start()

        for leftover in old:
            self.assertFalse(os.path.exists(leftover), leftover)
        # A young one may be another writer's at work right now.
        self.assertEqual(read_bytes(fresh), b"torn")
        self.assertEqual(read_bytes(path), original)
        self.assertTrue(app.close())

    def dismiss_error(self):
        self.assertIsNotNone(self.probe_error(), "no Error box")
        for _ in range(4):
            try:
                self.desktop.focus("Error")
                break
            except Exception:  # not mapped yet
                time.sleep(0.5)
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: self.probe_error(0) is None, 10.0))

    def probe_error(self, timeout_ms=15000):
        from harness import Probe
        return Probe(self.program).wait_window("Error", timeout_ms)


class TpwfileWrites(WineTestCase):
    """tpwfile.exe replacing macro files: two at once, texts cut short, binary input, oversized files."""

    def setUp(self):
        super().setUp()
        if not os.path.exists(TPWFILE_EXE):
            self.skipTest("tpwfile.exe is not built (scripts/build.sh win)")

    def describe(self, name, prefix, count):
        path = os.path.join(self.folder, name)
        write_description(path, ["%s%03d|Global|none||1|text %s %d" % (prefix, i, prefix, i) for i in range(count)])
        return windows_path(path)

    def test_the_file_always_holds_one_writers_whole_content(self):
        target = os.path.join(self.folder, "TAPWR.TPW")
        first = self.describe("first.txt", "A", 400)
        second = self.describe("second.txt", "B", 300)
        wanted = {"A": ["A%03d" % i for i in range(400)], "B": ["B%03d" % i for i in range(300)]}
        for round_number in range(20):
            writers = [subprocess.Popen(["wine", TPWFILE_EXE, "make", windows_path(target), description],
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, cwd=self.folder)
                       for description in (first, second)]
            outputs = [writer.communicate(timeout=120)[0].decode("latin-1", "replace") for writer in writers]
            for writer, output in zip(writers, outputs):
                self.assertEqual(writer.returncode, 0, "round %d: %s" % (round_number, output))
            names = [row[1] for row in list_macro_file(target)]
            self.assertIn(names, list(wanted.values()), "round %d: a mixed file of %d records" % (round_number, len(names)))
            if round_number > 0:
                backup = [row[1] for row in list_macro_file(os.path.join(self.folder, "TAPWR.BAK"))]
                self.assertIn(backup, list(wanted.values()), "round %d: the backup is not whole" % round_number)
        leftovers = sorted(set(os.listdir(self.folder)) - {"TAPWR.TPW", "TAPWR.BAK", "first.txt", "second.txt"})
        self.assertEqual(leftovers, [])

    def tpwfile(self, *args, stdin=b""):
        return subprocess.run(["wine", TPWFILE_EXE] + list(args), input=stdin, capture_output=True, timeout=120,
                              cwd=self.folder)

    def test_a_text_cut_short_is_refused_and_the_file_kept(self):
        target = os.path.join(self.folder, "TAPWR.TPW")
        make_macro_file(target, ["Keep|Global|none||1|mine"])
        before = read_bytes(target)
        exported = self.tpwfile("export", windows_path(target)).stdout
        self.assertTrue(exported.rstrip().endswith(b"end of macros: 1"), exported[-80:])
        one = b"A|Global|none||1|a\n"
        cases = {
            "make, empty": ("make", b""),
            "make, header only": ("make", b"# macros\n"),
            "make, cut after the first macro": ("make", one + one),
            "make, another count": ("make", one + b"end of macros: 2\n"),
            "import, empty": ("import", b""),
            "import, cut after the header": ("import", exported[:exported.index(b"macro 1")]),
            "import, the closing line lost": ("import", exported[:exported.rindex(b"end of macros")]),
        }
        for name, (command, text) in cases.items():
            with self.subTest(name):
                args = ("make", windows_path(target), "-") if command == "make" else ("import", "-", windows_path(target))
                result = self.tpwfile(*args, stdin=text)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(b"closing line", result.stderr)
                self.assertEqual(read_bytes(target), before)

    def test_standard_input_is_read_whole_in_binary(self):
        target = os.path.join(self.folder, "TAPWR.TPW")
        make_macro_file(target, ["Old|Global|none||1|old"])
        before = read_bytes(target)
        # A byte 0x1A (end of file to a text-mode stream) inside a script, then more lines.
        text = b"Sub|Global|none||1|a\x1ab\nTwo|Global|none||1|c\nend of macros: 2\n"
        result = self.tpwfile("make", windows_path(target), "-", stdin=text)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual([row[1] for row in list_macro_file(target)], ["Sub", "Two"])
        self.assertEqual(read_bytes(os.path.join(self.folder, "TAPWR.BAK")), before)

    def test_a_file_too_large_to_be_a_macro_text_gives_a_clear_error(self):
        huge = os.path.join(self.folder, "huge.txt")
        with open(huge, "wb") as f:
            f.truncate(65 * 1024 * 1024)
        target = os.path.join(self.folder, "TAPWR.TPW")
        for args in (("make", windows_path(target), windows_path(huge)), ("import", windows_path(huge), windows_path(target)),
                     ("list", windows_path(huge))):
            with self.subTest(args[0]):
                result = self.tpwfile(*args)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn(b"is larger than 64 MB", result.stderr)
        self.assertFalse(os.path.exists(target))


TPWWRITERS = os.path.join(WIN_BUILD, "tests", "wine", "tpwwriters.exe")


class InterruptedWrites(WineTestCase):
    """The product's writes of the macro file, the settings file and the sync file, each
    ended by TerminateProcess at random moments until 200 writes were made: every file is
    always one whole generation, and the macro file's backup one whole earlier one."""

    def setUp(self):
        super().setUp()
        if not os.path.exists(TPWWRITERS):
            self.skipTest("tpwwriters.exe is not built (scripts/build.sh win)")

    def test_every_file_is_wholly_old_or_new_after_a_kill(self):
        for seed, kind in enumerate(("macro", "settings", "sync"), start=1):
            with self.subTest(kind=kind):
                folder = os.path.join(self.folder, kind)
                os.makedirs(folder)
                result = subprocess.run(["wine", TPWWRITERS, "crash", kind, windows_path(folder), "200", str(seed)],
                                        capture_output=True, timeout=900, cwd=folder)
                output = result.stdout.decode("latin-1", "replace")
                self.assertEqual(result.returncode, 0, output)
                self.assertTrue(output.startswith("ok "), output)


if __name__ == "__main__":
    unittest.main()
