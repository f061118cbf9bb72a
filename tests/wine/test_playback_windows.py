"""The windows a playing macro shows, in the real program: the pause window with
its resume hot key, the repeat prompt, and the abort message."""

import unittest

from harness import TargetProgram, wait_until
from product import ProductTestCase, make_macro_file

WM_CLOSE = 0x0010


class PlaybackWindows(ProductTestCase):
    def start_macro(self, script):
        make_macro_file(self.program_file("TAPWR.TPW"), ["Player|Global|Ctrl+Alt+Shift+R||1|" + script])
        app = self.start()
        target = self.keep(TargetProgram(self.tools))
        self.assertTrue(app.probe.front(target.title))
        self.desktop.focus(target.title)
        self.desktop.key("ctrl+alt+shift+r")
        return app, target

    def test_pause_window_is_resumed_by_the_macros_own_hot_key(self):
        app, target = self.start_macro("a<PAUSE>b")
        self.assertTrue(wait_until(lambda: "a" in target.chars(), 10.0))
        self.assertIsNotNone(app.probe.wait_window("Pause (Ctrl+Alt+Shift+R)"), "no pause window")
        self.assertNotIn("b", target.chars())

        # The pause hands the keyboard back to the target, where the hot key is pressed again.
        self.assertTrue(app.probe.front(target.title))
        self.desktop.focus(target.title)
        self.desktop.key("ctrl+alt+shift+r")

        self.assertEqual(self.wait_text(target, "ab"), "ab")
        self.assertTrue(wait_until(lambda: app.probe.run("wait", "Pause (Ctrl+Alt+Shift+R)", 0)[0] != 0, 10.0))

    def test_user_abort_stops_the_macro_with_one_message(self):
        app, target = self.start_macro("a<DELAY:04.00>b")
        self.assertTrue(wait_until(lambda: "a" in target.chars(), 10.0))

        self.desktop.key("ctrl+Break")

        self.assertIsNotNone(app.probe.wait_window("Macro Abort"), "no abort message")
        app.probe.close("Macro Abort")
        self.settle(1.0)
        self.assertEqual(target.chars(), "a")

    def test_repeat_prompt_asks_for_the_count(self):
        app, target = self.start_macro("<PROMPTREP>x<ENDREP>.")
        self.assertIsNotNone(app.probe.wait_window("Macro Repeat"), "no repeat prompt")
        self.desktop.focus("Macro Repeat")
        self.desktop.type("3")
        self.desktop.key("Return")

        self.assertEqual(self.wait_text(target, "xxx."), "xxx.")


if __name__ == "__main__":
    unittest.main()
