"""Timed macros under Wine: the "At Startup" macros run a few seconds after the
program starts, into the window they name."""

import os
import shutil
import time
import unittest

import harness
from harness import Probe, TargetProgram, WineProgram, wait_until, windows_path
from product import ProductTestCase, make_macro_file, read_settings, settings_path


class Schedules(ProductTestCase):
    def test_startup_macros_run_after_the_start_in_record_order(self):
        make_macro_file(self.program_file("TAPWR.TPW"), [
            "Later|Global|timed||1|daily|sched=type:3,hour:3,minute:0,pm:0",
            "First|Window|timed|TPW Target|1|one|sched=type:0",
            "Off|Window|timed|TPW Target|0|never|sched=type:0",
            "Second|Window|timed|TPW Target|1|two|sched=type:0",
        ])
        target = self.keep(TargetProgram(self.tools))
        started = time.monotonic()
        self.start()

        self.settle(1.0)
        self.assertEqual(target.chars(), "", "a start-up macro ran before the start-up delay")
        self.assertEqual(self.wait_text(target, "onetwo", 20.0), "onetwo")
        self.assertGreater(time.monotonic() - started, 3.0)
        self.settle(1.0)
        self.assertEqual(target.chars(), "onetwo")

    def test_startup_stops_at_a_macro_whose_window_is_missing(self):
        make_macro_file(self.program_file("TAPWR.TPW"), [
            "First|Window|timed|TPW Target|1|one|sched=type:0",
            "Missing|Window|timed|No Such Window|1|lost|sched=type:0",
            "Third|Window|timed|TPW Target|1|three|sched=type:0",
        ])
        target = self.keep(TargetProgram(self.tools))
        self.start()

        self.assertEqual(self.wait_text(target, "one", 20.0), "one")
        self.settle(2.0)
        self.assertEqual(target.chars(), "one")

    def test_every_minute_and_idle_minute_run_from_the_check_timer(self):
        with open(settings_path(), "w", encoding="latin-1") as f:
            f.write("[Scheduler]\r\nTimer Seconds=1\r\n")
        make_macro_file(self.program_file("TAPWR.TPW"), [
            "Every|Window|timed|TPW Target|1|E|sched=type:6,interval:1",
            "Idle|Window|timed|TPW Target|1|I|sched=type:7,interval:1",
        ])
        target = self.keep(TargetProgram(self.tools))
        started = time.monotonic()
        self.start()

        self.settle(45.0)
        self.assertEqual(target.chars(), "", "a timed macro ran before its minute")
        got = self.wait_text(target, "I", 40.0)
        self.assertIn("E", self.wait_text(target, "E", 10.0))
        self.assertIn("I", got)
        self.assertGreater(time.monotonic() - started, 59.0)

    def open_from_menu(self, app, title, *keys):
        main = app.caption()
        self.assertTrue(app.probe.front(main))
        self.desktop.focus(main)
        self.desktop.key(*keys)
        self.assertIsNotNone(app.probe.wait_window(title), "%s did not open" % title)
        self.desktop.focus(title)

    def dismiss_error(self, app, expected_owner):
        self.assertIsNotNone(app.probe.wait_window("Error"), "the input was not refused")
        self.desktop.focus("Error")
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: not app.probe.visible("Error"), 10.0))
        self.desktop.focus(expected_owner)

    def test_timer_interval_and_alarm_dialogs(self):
        make_macro_file(self.program_file("TAPWR.TPW"), ["Plain|Global|none||1|x"])
        app = self.start()

        self.open_from_menu(app, "Scheduler Frequency", "alt+o", "s", "t")
        self.desktop.key("End", "BackSpace", "BackSpace", "0", "Return")
        self.dismiss_error(app, "Scheduler Frequency")
        self.desktop.key("End", "BackSpace", "BackSpace", "5", "Return")
        self.assertTrue(wait_until(lambda: read_settings().get(("Scheduler", "Timer Seconds")) == "5", 10.0),
                        read_settings())

        self.open_from_menu(app, "Scheduler Alarm", "alt+o", "s", "a")
        self.desktop.key("alt+w", "Tab")
        self.desktop.type("c:\\missing.wav")
        self.desktop.key("Return")
        self.dismiss_error(app, "Scheduler Alarm")
        self.desktop.key("Escape")
        self.assertTrue(wait_until(lambda: not app.probe.visible("Scheduler Alarm"), 10.0))
        self.settle()
        self.assertEqual(read_settings().get(("Scheduler", "Use Wave File")), "No")


class ScheduleDialog(ProductTestCase):
    """"Set Schedule" shown on its own by the test program tpwdialog.exe."""

    def show(self):
        shutil.copy2(os.path.join(harness.TEST_PROGRAMS, "tpwdialog.exe"), self.tools)
        self.log = os.path.join(self.tools, "dialog.log")
        self.keep(WineProgram(os.path.join(self.tools, "tpwdialog.exe"), [windows_path(self.log), "schedule"],
                              cwd=self.tools))
        self.probe = Probe(self.tools)
        self.assertIsNotNone(self.probe.wait_window("Set Schedule"), "the dialog did not open")
        self.assertTrue(wait_until(lambda: self.probe.visible("Set Schedule"), 10.0))
        self.settle()  # its X window must be mapped before it can take the X focus
        self.desktop.focus("Set Schedule")

    def result(self):
        def read():
            try:
                with open(self.log, encoding="latin-1") as f:
                    return f.read().strip() or None
            except FileNotFoundError:
                return None
        return wait_until(read, 10.0)

    def test_refused_minutes_then_accepted(self):
        self.show()
        self.desktop.key("alt+e", "Tab", "7", "2", "1", "Return")
        self.assertIsNotNone(self.probe.wait_window("Error"), "721 minutes were not refused")
        self.desktop.focus("Error")
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: not self.probe.visible("Error"), 10.0))
        self.desktop.focus("Set Schedule")
        self.desktop.key("End", "BackSpace", "BackSpace", "BackSpace", "3", "0", "Return")
        self.assertEqual(self.result(), "updated every 30 minutes")

    def test_cancel_leaves_the_schedule(self):
        self.show()
        self.desktop.key("alt+h", "Escape")
        self.assertEqual(self.result(), "cancelled Daily at 12:00PM,Sun,Mon,Tue,Wed,Thu,Fri,Sat")


if __name__ == "__main__":
    unittest.main()
