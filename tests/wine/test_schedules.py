"""Timed macros under Wine: the "At Startup" macros run a few seconds after the
program starts, into the window they name."""

import time
import unittest

from harness import TargetProgram
from product import ProductTestCase, make_macro_file, settings_path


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


if __name__ == "__main__":
    unittest.main()
