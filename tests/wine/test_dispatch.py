"""Hot keys pressed for real (XTest) reach the hook library, which hands them to
TAPWRT.EXE; the right macro plays into the window that was in front."""

import time
import unittest

from harness import TargetProgram, WineProgram, wait_until
from product import ProductTestCase, make_macro_file

HOT_KEY = "ctrl+alt+shift+r"    # Ctrl+Alt+Shift+R
OTHER_KEY = "ctrl+alt+shift+q"  # Ctrl+Alt+Shift+Q
VK_R = 0x52


class HotKeys(ProductTestCase):
    wait_activation = True

    def macros(self, *lines):
        make_macro_file(self.program_file("TAPWR.TPW"), list(lines))

    def target(self, title="TPW Target"):
        target = self.keep(TargetProgram(self.tools, title))
        return target

    def press_in(self, app, title, *keys):
        self.assertTrue(app.probe.front(title), "could not bring %s to the front" % title)
        self.desktop.focus(title)
        self.desktop.key(*keys)

    def test_global_hot_key_types_into_notepad(self):
        self.macros("Greeting|Global|Ctrl+Alt+Shift+R||1|Hello, World!\\r\\nSecond line")
        app = self.start()
        notepad = self.keep(WineProgram("notepad"))
        self.assertIsNotNone(app.probe.wait_window("Untitled - Notepad"))

        self.press_in(app, "Untitled - Notepad", HOT_KEY)

        text = wait_until(lambda: (app.probe.text("Untitled - Notepad") or "").replace("\r\r\n", "\r\n")
                          if "Second line" in (app.probe.text("Untitled - Notepad") or "") else None, 15.0)
        self.assertEqual(text, "Hello, World!\r\nSecond line")
        notepad.kill()

    def test_the_hot_key_never_reaches_the_target(self):
        self.macros("Greeting|Global|Ctrl+Alt+Shift+R||1|ok")
        app = self.start()
        target = self.target()

        self.press_in(app, target.title, HOT_KEY)

        self.assertEqual(self.wait_text(target, "ok"), "ok")
        self.settle()
        self.assertEqual(target.key_events(VK_R), [])

    def test_window_macro_wins_while_its_window_is_on_top(self):
        self.macros("Global one|Global|Ctrl+Alt+Shift+R||1|global",
                    "Window one|Window|Ctrl+Alt+Shift+R|TPW Target|1|window|topmost=1")
        app = self.start()
        target = self.target()
        other = self.target("TPW Other")

        self.press_in(app, target.title, HOT_KEY)
        self.assertEqual(self.wait_text(target, "window"), "window")

        self.press_in(app, other.title, HOT_KEY)
        self.assertEqual(self.wait_text(other, "global"), "global")

    def test_if_running_window_is_brought_to_the_front(self):
        self.macros("Global one|Global|Ctrl+Alt+Shift+R||1|global",
                    "Window one|Window|Ctrl+Alt+Shift+R|TPW Target|1|window|topmost=0")
        app = self.start()
        target = self.target()
        other = self.target("TPW Other")

        self.press_in(app, other.title, HOT_KEY)

        self.assertEqual(self.wait_text(target, "window"), "window")
        self.assertEqual(app.probe.foreground()[1], target.title)
        self.assertEqual(other.chars(), "")

    def test_global_runs_when_the_scoped_window_is_closed(self):
        self.macros("Global one|Global|Ctrl+Alt+Shift+R||1|global",
                    "Window one|Window|Ctrl+Alt+Shift+R|TPW Target|1|window|topmost=0")
        app = self.start()
        other = self.target("TPW Other")

        self.press_in(app, other.title, HOT_KEY)

        self.assertEqual(self.wait_text(other, "global"), "global")

    def test_deactivated_global_macro_never_runs(self):
        self.macros("Sleeping|Global|Ctrl+Alt+Shift+R||0|never")
        app = self.start()
        target = self.target()

        self.press_in(app, target.title, HOT_KEY)

        self.assertTrue(wait_until(lambda: "WM_KEYUP" in target.key_events(VK_R), 10.0),
                        "an unclaimed hot key must reach the program")
        self.settle(1.5)
        self.assertNotIn("never", target.chars())

    def test_hot_key_while_a_macro_plays_starts_nothing(self):
        self.macros("Slow|Global|Ctrl+Alt+Shift+R||1|a<DELAY:03.00>b",
                    "Other|Global|Ctrl+Alt+Shift+Q||1|X")
        app = self.start()
        target = self.target()

        self.press_in(app, target.title, HOT_KEY)
        self.assertTrue(wait_until(lambda: "a" in target.chars(), 10.0))
        self.desktop.key(OTHER_KEY)

        self.assertEqual(self.wait_text(target, "ab"), "ab")
        self.settle(2.0)
        self.assertNotIn("X", target.chars(), "\n".join(target.log.lines()))

    def test_window_title_macro_runs_when_its_window_comes_to_the_front(self):
        self.macros("Arrive|Global|windowtitle|TPW Target|1|titled")
        app = self.start()
        other = self.target("TPW Other")
        target = self.target()
        # A new window comes to the front as it opens.
        self.assertEqual(self.wait_text(target, "titled"), "titled")
        self.settle()
        self.assertTrue(app.probe.front(other.title))
        self.settle()

        self.assertTrue(app.probe.front(target.title))

        self.assertEqual(self.wait_text(target, "titledtitled"), "titledtitled")
        self.assertEqual(other.chars(), "")


if __name__ == "__main__":
    unittest.main()
