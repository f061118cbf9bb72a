"""The macro file as TAPWRT.EXE meets it: the first start creates it, "/F" opens another, and a file
another program holds at the start is never written into until it has been loaded."""

import os
import time
import unittest

from harness import WineProgram, wait_until
from product import ProductTestCase, list_macro_file, make_macro_file, read_settings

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


if __name__ == "__main__":
    unittest.main()
