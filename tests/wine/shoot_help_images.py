"""Takes the help's pictures: the main window, its Quick Wizards page, the Settings, Appearance and
Sort Order dialogs, a quick wizard and the scripting editor, each cropped to its window and stored as a small palette PNG.
  tests/wine/run_wine_tests.sh tests/wine/shoot_help_images.py [OUTDIR]   (default docs/images)"""

import os
import subprocess
import sys
import time
import unittest

from harness import REPO, Desktop, wait_until
from product import ProductTestCase, make_macro_file

OUT = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.join(REPO, "docs", "images")

MACROS = [
    "Signature|Global|typekey||1|Best regards, Ann|typekey=sig",
    "Open Notepad|Global|Ctrl+Alt+Shift+N||1|<LAUNCH:notepad.exe>",
    "Greeting|Global|Ctrl+Alt+Shift+G||1|Hello and welcome!",
    "Address|Global|Ctrl+Alt+Shift+A||1|12 Long Road, Springfield",
]
IDM_SCRIPT_EDITOR = 1032
IDM_SORT = 1040
IDM_APPEARANCE = 1050
IDM_WIZARD_TYPE_TEXT = 1701


class HelpImages(ProductTestCase):
    def setUp(self):
        super().setUp()
        make_macro_file(self.program_file("TAPWR.TPW"), MACROS)
        self.app = self.start()
        self.main = self.app.caption()
        # One size and place for every run, so that the pictures change only when the windows do.
        self.assertTrue(self.app.probe.move(self.main, 20, 20, 640, 420))
        time.sleep(1.0)

    def shoot(self, title, name):
        """The desktop's picture cropped to the window `title`, stored as OUT/name.png."""
        probe = self.app.probe
        self.assertIsNotNone(probe.wait_window(title, 15000), "no window %r" % title)
        time.sleep(1.5)  # painted
        left, top, right, bottom = probe.rect(title)[:4]
        whole = os.path.join(self.folder, name + "-desktop.png")
        subprocess.run(["import", "-display", os.environ["DISPLAY"], "-window", self.desktop.window(), whole],
                       check=True, timeout=30)
        os.makedirs(OUT, exist_ok=True)
        subprocess.run(["convert", whole, "-crop", "%dx%d+%d+%d" % (right - left, bottom - top, left, top),
                        "+repage", "-strip", "-colors", "64", "-define", "png:compression-level=9",
                        "-define", "png:exclude-chunks=date,time", "PNG8:" + os.path.join(OUT, name + ".png")],
                       check=True, timeout=60)

    def focus(self, title):
        for _ in range(20):
            try:
                self.desktop.focus(title)
                return
            except subprocess.CalledProcessError:
                time.sleep(0.5)
        self.desktop.focus(title)

    def test_pictures(self):
        probe = self.app.probe
        self.focus(self.main)
        self.desktop.key("Down")
        self.shoot(self.main, "main-window")

        self.desktop.key("alt+q")
        self.shoot(self.main, "quick-wizards")
        self.desktop.key("alt+a")

        self.focus(self.main)
        self.desktop.key("alt+o", "t")
        self.shoot("Settings", "settings")
        probe.close("Settings")
        self.assertTrue(wait_until(lambda: probe.visible("Settings") is None, 10.0))

        for command, title, name in ((IDM_APPEARANCE, "Appearance", "appearance"),
                                     (IDM_SORT, "Sort Order", "sort-order")):
            probe.post(self.main, 0x0111, command, 0)
            self.shoot(title, name)
            probe.close(title)
            self.assertTrue(wait_until(lambda: probe.visible(title) is None, 10.0))

        probe.post(self.main, 0x0111, IDM_WIZARD_TYPE_TEXT, 0)
        wizard = "Quick Wizard: Type Text and Keystrokes"
        self.shoot(wizard, "quick-wizard")
        probe.close(wizard)
        self.assertTrue(wait_until(lambda: probe.visible(wizard) is None, 10.0))

        self.focus(self.main)
        self.desktop.key("Home")
        probe.post(self.main, 0x0111, IDM_SCRIPT_EDITOR, 0)
        editor = "Macro Scripting Editor  (GLOBAL)"
        self.shoot(editor, "script-editor")
        probe.close(editor)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=2)
