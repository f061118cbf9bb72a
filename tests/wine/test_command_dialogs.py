"""Command dialogs and pickers in their real windows, driven with real keys: the delay
dialog's token, the remark dialog's refusal of ">", and the program chooser's list of
running programs."""

import os
import re
import shutil
import time
import unittest

from harness import TEST_PROGRAMS, LogFile, Probe, TargetProgram, WineProgram, WineTestCase, wait_until, windows_path


class DialogProgram(WineProgram):
    """tpwdialogs.exe showing one dialog; its log tells what the dialog offered and gave back."""

    def __init__(self, folder, which):
        self.log = LogFile(os.path.join(folder, "dialogs-%d.log" % time.monotonic_ns()))
        super().__init__(os.path.join(folder, "tpwdialogs.exe"), [windows_path(self.log.path), which], cwd=folder)
        if not self.log.wait_for(r"^shown$", timeout=20):
            self.kill()
            raise RuntimeError("tpwdialogs.exe did not start")

    def outcome(self, timeout=10.0):
        match = self.log.wait_for(r"^(result .*|cancel)$", timeout)
        return match.group(1) if match else None

    def host_enabled(self):
        match = self.log.wait_for(r"^host enabled=(\d)$", 10.0)
        return match and match.group(1) == "1"

    def boxes(self):
        return [line[4:] for line in self.log.lines() if line.startswith("box ")]

    def listed(self):
        return [line[5:] for line in self.log.lines() if line.startswith("list ")]


class CommandDialogs(WineTestCase):
    def setUp(self):
        super().setUp()
        for name in ("tpwdialogs.exe", "tpwprobe.exe"):
            source = os.path.join(TEST_PROGRAMS, name)
            if not os.path.exists(source):
                self.fail("%s is not built" % name)
            shutil.copy2(source, self.folder)
        self.probe = Probe(self.folder)

    def open(self, which, caption):
        dialog = self.keep(DialogProgram(self.folder, which))
        self.assertIsNotNone(self.probe.wait_window(caption), "no %s window" % caption)
        self.assertTrue(self.probe.front(caption))
        self.desktop.focus(caption)
        return dialog

    def test_delay_dialog_writes_the_token_of_the_typed_seconds(self):
        dialog = self.open("delay", "Set Delay")
        self.desktop.type("1.5")
        self.desktop.key("Return")
        self.assertEqual(dialog.outcome(), "result <DELAY:01.50>")
        self.assertTrue(dialog.host_enabled(), "the host window stayed disabled")

    def test_delay_dialog_refuses_a_value_above_sixty_and_keeps_the_field(self):
        dialog = self.open("delay", "Set Delay")
        self.desktop.type("61")
        self.desktop.key("Return")
        self.assertIsNotNone(self.probe.wait_window("Error"), "no refusal")
        self.assertEqual(dialog.boxes(), ["Error: Value must be greater than zero and no larger than 60."])
        self.desktop.focus("Error")
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: self.probe.wait_window("Error", 0) is None, 10.0))
        # The focus went back to the field: what is typed now replaces the refused value.
        self.desktop.focus("Set Delay")
        self.desktop.key("End", "BackSpace", "BackSpace")
        self.desktop.type("2")
        self.desktop.key("Return")
        self.assertEqual(dialog.outcome(), "result <DELAY:02.00>", dialog.log.lines())

    def test_a_dialog_activated_again_gives_the_keys_back_to_the_field_that_had_them(self):
        dialog = self.open("delay", "Set Delay")
        self.desktop.type("1")
        # The user looks at another window for a moment, then comes back and goes on typing.
        shutil.copy2(os.path.join(TEST_PROGRAMS, "tpwtarget.exe"), self.folder)
        target = self.keep(TargetProgram(self.folder))
        self.assertTrue(self.probe.front(target.title))
        self.desktop.focus(target.title)
        self.assertTrue(self.probe.front("Set Delay"))
        self.desktop.focus("Set Delay")
        self.desktop.type(".5")
        self.desktop.key("Return")
        self.assertEqual(dialog.outcome(), "result <DELAY:01.50>", dialog.log.lines())

    def test_remark_dialog_refuses_a_greater_than_sign(self):
        dialog = self.open("remark", "Remark")
        self.desktop.type("a > b")
        self.desktop.key("Return")
        self.assertIsNotNone(self.probe.wait_window("Error"), "no refusal")
        self.assertEqual(len(dialog.boxes()), 1)
        self.assertTrue(dialog.boxes()[0].startswith('Error: A ">" cannot be used here'), dialog.boxes())
        self.desktop.focus("Error")
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: self.probe.wait_window("Error", 0) is None, 10.0))
        self.assertIsNone(dialog.outcome(timeout=1.0))
        self.desktop.focus("Remark")
        self.desktop.key("Escape")
        self.assertEqual(dialog.outcome(), "cancel")
        self.assertTrue(dialog.host_enabled(), "the host window stayed disabled")

    def test_desktop_dialog_gives_the_run_programs_token(self):
        dialog = self.open("desktop", "Desktop")
        # The first option has the focus; Run Programs is the eleventh.
        self.desktop.key(*["Down"] * 10)
        self.desktop.key("Return")
        self.assertEqual(dialog.outcome(), "result <RUNRP>")

    def test_wait_dialog_waits_for_the_typed_window_title(self):
        dialog = self.open("wait", "Wait For")
        # From the options to the time limit, its minutes, then the window title.
        self.desktop.key("Tab", "Tab", "Tab")
        self.desktop.type("Untitled - Notepad")
        self.desktop.key("Return")
        self.assertEqual(dialog.outcome(), "result <WAITWIN:000:Untitled - Notepad>", dialog.log.lines())

    def test_repeat_dialog_counts_from_the_typed_fields(self):
        dialog = self.open("repeat", "Repeat Options")
        self.desktop.key("Tab")
        self.desktop.type("3")
        self.desktop.key("Tab", "End", "BackSpace")
        self.desktop.type("5")
        self.desktop.key("Return")
        self.assertEqual(dialog.outcome(), "result <REP:0003:000005:000001>", dialog.log.lines())

    def test_date_dialog_takes_the_format_chosen_in_its_list(self):
        dialog = self.open("date", "Select Date Format")
        self.desktop.key("Down", "Down")
        self.desktop.key("Return")
        self.assertEqual(dialog.outcome(), "result <MM.DD.YY{YF000}>", dialog.log.lines())

    def test_screen_dialog_lists_the_display_modes_and_preselects_the_first(self):
        dialog = self.open("screen", "Screen Display Setting")
        modes = dialog.listed()
        self.assertTrue(modes, "no display modes listed")
        self.assertRegex(modes[0], r"^[ \d]{4} x [ \d]{4} \d+ Colors  \d+ hertz$")
        self.desktop.key("Return")
        self.assertEqual(dialog.outcome(), "result <SCREEN:000>")

    def test_symbol_grid_gives_the_cell_below_or_an_alt_keypad_token(self):
        dialog = self.open("symbol", "Insert Symbol")
        self.desktop.key("Down")
        self.desktop.key("Return")
        self.assertEqual(dialog.outcome(), "result code 129")
        # The first host may still be closing: the second must not find its window.
        self.assertTrue(wait_until(lambda: self.probe.visible("Insert Symbol") is None, 10.0), "the first grid stayed")

        dialog = self.open("symbol", "Insert Symbol")
        self.desktop.key("Tab", "space")
        self.assertIsNotNone(self.probe.wait_window("Alt Keypad Sequence"), "no keypad dialog")
        self.desktop.focus("Alt Keypad Sequence")
        self.desktop.type("65")
        self.desktop.key("Return")
        self.assertEqual(dialog.outcome(), "result token <ALT:065>", dialog.log.lines())

    def test_set_program_lists_notepad_while_it_runs(self):
        self.keep(WineProgram("notepad"))
        self.assertIsNotNone(self.probe.wait_window("Untitled - Notepad", 20000), "notepad did not open")
        dialog = self.open("setprogram", "Set Program")
        self.assertIn("NOTEPAD.EXE", [name.upper() for name in dialog.listed()])
        self.assertTrue(dialog.log.wait_for(r"^installed \d+$", 1.0), "the start menus were not read")
        self.desktop.key("Return")
        self.assertIsNotNone(self.probe.wait_window("Error"), "no refusal of an empty name")
        self.assertEqual(dialog.boxes(), ["Error: No program name has been entered.  Please correct."])
        self.desktop.focus("Error")
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: self.probe.wait_window("Error", 0) is None, 10.0))
        self.desktop.focus("Set Program")
        self.desktop.type("notepad")
        self.desktop.key("Return")
        self.assertEqual(dialog.outcome(), "result notepad (on top)")


if __name__ == "__main__":
    unittest.main()
