"""The macro file as TAPWRT.EXE meets it: the first start creates it, "/F" opens another."""

import os
import unittest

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


if __name__ == "__main__":
    unittest.main()
