"""The process of TAPWRT.EXE: one instance, forwarding of a second start, the tray
switch, the settings written at the end, the hooks removed at the end."""

import os
import time
import unittest

from harness import DESKTOP_SIZE, TargetProgram, WineProgram, wait_until, windows_path
from product import ProductTestCase, ensure_setting, make_macro_file, read_settings


class SecondStart(ProductTestCase):
    def setUp(self):
        super().setUp()
        make_macro_file(self.program_file("TAPWR.TPW"), [
            "Report|Global|none||1|reported",
            "My Macro|Global|none||1|spaced",
        ])

    def second_start(self, *args):
        """Starts TAPWRT.EXE again and returns (exit code, seconds it lived)."""
        started = time.monotonic()
        second = self.keep(WineProgram(os.path.join(self.program, "TAPWRT.EXE"), list(args), cwd=self.program))
        ended = wait_until(lambda: not second.running(), 20.0)
        self.assertIsNotNone(ended, "the second start did not end")
        return second.process.returncode, time.monotonic() - started

    def test_run_switch_forwards_the_line_and_the_first_instance_plays_the_macro(self):
        first = self.start()
        target = self.keep(TargetProgram(self.tools))
        self.assertTrue(first.probe.front(target.title))

        code, _ = self.second_start("/A", "Report")

        self.assertEqual(code, 0)
        self.assertTrue(first.running())
        self.assertEqual(self.wait_text(target, "reported"), "reported")

    def test_nickname_with_blanks_stops_at_the_next_switch(self):
        first = self.start()
        target = self.keep(TargetProgram(self.tools))
        self.assertTrue(first.probe.front(target.title))

        self.second_start("/A", "my", "macro", "/x")

        self.assertEqual(self.wait_text(target, "spaced"), "spaced")

    def test_start_without_run_switch_brings_the_first_instance_out_of_the_tray(self):
        first = self.start("/S")
        self.assertEqual(first.probe.run("visible", first.caption())[1].strip(), "0")

        code, _ = self.second_start()

        self.assertEqual(code, 0)
        self.assertTrue(wait_until(lambda: first.probe.run("visible", first.caption())[1].strip() == "1", 10.0))


class Switches(ProductTestCase):
    def test_tray_switch_starts_hidden_and_is_saved(self):
        app = self.start("/S")
        self.assertEqual(app.probe.run("visible", app.caption())[1].strip(), "0")
        self.assertTrue(app.close())
        settings = read_settings()
        self.assertEqual(settings.get(("Misc", "Use Tray")), "Yes")
        self.assertEqual(settings.get(("Network", "Auto Sync")), "Yes")

    def test_sync_minutes_only_from_one_to_ninety_eight(self):
        for argument, expected in (("/SM0", "10"), ("/SM99", "10"), ("/SM98", "98")):
            with self.subTest(argument=argument):
                app = self.start(argument)
                self.assertTrue(app.close())
                self.assertEqual(read_settings().get(("Network", "Sync Minutes")), expected)
                self._remove_settings()

    def test_normal_start_shows_the_main_window(self):
        app = self.start()
        self.assertEqual(app.probe.run("visible", app.caption())[1].strip(), "1")
        self.screenshot("main-window")
        self.assertTrue(app.close())
        self.assertEqual(read_settings().get(("Misc", "Use Tray")), "No")


class SavedPlaces(ProductTestCase):
    def test_a_window_place_off_the_screen_comes_back_on_it(self):
        width, height = DESKTOP_SIZE
        for left, top in ((width, 0), (-3000, height + 500)):
            with self.subTest(left=left, top=top):
                ensure_setting("Main Window", "Left", str(left))
                ensure_setting("Main Window", "Top", str(top))
                app = self.start()
                rect = app.probe.rect(app.caption())
                self.assertIsNotNone(rect)
                l, t, r, b = rect[:4]
                self.assertTrue(0 <= l and r <= width and 0 <= t and b <= height, "window at %r" % (rect,))
                self.assertTrue(app.close())
                self._remove_settings()

    def test_a_file_name_longer_than_255_characters_is_refused_without_a_stray_file(self):
        folder_name = windows_path(self.folder) + "\\"
        name = "L" * (257 - len(folder_name) - 4) + ".TPW"
        path = os.path.join(self.folder, name)
        make_macro_file(path, ["Mine|Global|none||1|text"])
        self.assertEqual(len(windows_path(path)), 257)

        app = self.start("/F" + windows_path(path), wait_file=None)
        self.assertIsNotNone(app.probe.wait_window("Error"), "no refusal")
        self.desktop.focus("Error")
        self.desktop.key("Return")
        self.assertIsNotNone(app.wait_main_window(), "the program did not go on with its own file")
        self.assertTrue(app.close())
        cut = windows_path(path)[:255]
        self.assertEqual(sorted(n for n in os.listdir(self.folder) if n.startswith("LLL")), [name, name + ".txt"])
        self.assertNotEqual(read_settings().get(("Misc", "Current File")), cut)


class Hooks(ProductTestCase):
    def test_hooks_are_removed_at_shutdown(self):
        journal = os.path.join(self.folder, "hook-journal.txt")
        os.environ["TPWHOOK_JOURNAL"] = self.win_path(journal)
        self.addCleanup(os.environ.pop, "TPWHOOK_JOURNAL", None)
        app = self.start()
        self.assertTrue(app.close())

        with open(journal, encoding="latin-1") as f:
            lines = [line.split() for line in f.read().splitlines()]
        installed = {words[1] for words in lines if words[0] in ("HookKeyboard", "HookMouse", "HookCBT")}
        removed = {words[1] for words in lines if words[0] == "UnHook"}
        self.assertEqual(len(installed), 3)
        self.assertEqual(installed, removed)


if __name__ == "__main__":
    unittest.main()
