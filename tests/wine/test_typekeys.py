"""Abbreviations typed for real (XTest) into notepad: the hook library reports
the characters, TAPWRT.EXE erases the abbreviation and plays its macro."""

import unittest

from harness import TargetProgram, WineProgram, wait_until
from product import ProductTestCase, make_macro_file, read_settings, settings_path

NOTEPAD = "Untitled - Notepad"


def write_typekey_options(suffix=False, prefix="", case_sensitive=True, solitary=False):
    yes_no = lambda flag: "Yes" if flag else "No"
    with open(settings_path(), "w", encoding="latin-1") as f:
        f.write("[TypeKeys]\r\n")
        f.write("Use Suffix=%s\r\n" % yes_no(suffix))
        f.write("Prefix Keys=%s\r\n" % prefix)
        f.write("Case Sensative=%s\r\n" % yes_no(case_sensitive))
        f.write("Solitary Usage=%s\r\n" % yes_no(solitary))


class TypeKeys(ProductTestCase):
    wait_activation = True

    def notepad_text(self, app):
        return (app.probe.text(NOTEPAD) or "").replace("\r\r\n", "\r\n")

    def type_into_notepad(self, options, typed, expected):
        """Starts the program with the options, types into a fresh notepad and waits
        for `expected` (or, when nothing must fire, checks that the text stays as typed)."""
        write_typekey_options(**options)
        app = self.start()
        notepad = self.keep(WineProgram("notepad"))
        self.assertIsNotNone(app.probe.wait_window(NOTEPAD))
        self.assertTrue(app.probe.front(NOTEPAD))
        self.desktop.focus(NOTEPAD)
        self.settle()

        self.desktop.type(typed)

        text = wait_until(lambda: self.notepad_text(app) if self.notepad_text(app) == expected else None, 10.0)
        self.settle(1.0)
        final = self.notepad_text(app)
        notepad.kill()
        self.assertTrue(app.close(), "the program did not end")
        return text, final

    def test_abbreviation_is_replaced_by_the_macro(self):
        self.macros()
        cases = [
            ("default inside a word", {}, "xsig", "xSigned, Ann"),
            ("case-insensitive", {"case_sensitive": False}, "xSIG", "xSigned, Ann"),
            ("suffix space", {"suffix": True}, "x sig ", "x Signed, Ann"),
            ("prefix", {"prefix": "//"}, "x//sig", "xSigned, Ann"),
            ("solitary after a space", {"solitary": True}, "x sig", "x Signed, Ann"),
        ]
        for name, options, typed, expected in cases:
            with self.subTest(name):
                text, final = self.type_into_notepad(options, typed, expected)
                self.assertEqual(text, expected)
                self.assertEqual(final, expected, "the macro ran twice or more was erased")

    def test_abbreviation_that_must_not_fire_stays_as_typed(self):
        self.macros()
        cases = [
            ("wrong case", {}, "xSIG"),
            ("solitary inside a word", {"solitary": True}, "xsig"),
            ("suffix inside a word", {"suffix": True}, "xsig "),
            ("prefix missing", {"prefix": "//"}, "xsig"),
        ]
        for name, options, typed in cases:
            with self.subTest(name):
                text, final = self.type_into_notepad(options, typed, typed)
                self.assertEqual(final, typed)

    def test_window_scoped_abbreviation_wins_in_its_window(self):
        make_macro_file(self.program_file("TAPWR.TPW"), [
            "Global sig|Global|typekey||1|global|typekey=sig",
            "Notepad sig|Window|typekey|Notepad|1|window|typekey=sig",
        ])
        text, final = self.type_into_notepad({}, "xsig", "xwindow")
        self.assertEqual(final, "xwindow")

        app = self.start()
        target = self.keep(TargetProgram(self.tools))
        self.assertTrue(app.probe.front(target.title))
        self.desktop.focus(target.title)
        self.desktop.type("sig")
        self.assertEqual(self.wait_text(target, "global"), "sig\b\b\bglobal", "elsewhere the global macro runs")

    def test_options_dialog_checks_the_prefix_and_stores_the_options(self):
        self.macros()
        app = self.start()
        main = app.caption()
        self.assertTrue(app.probe.front(main))
        self.desktop.focus(main)
        self.desktop.key("alt+o", "k")
        self.assertIsNotNone(app.probe.wait_window("TypeKey Options"), "the dialog did not open")
        self.desktop.focus("TypeKey Options")

        self.desktop.key("Tab", "parenleft")  # into the prefix field: a character no abbreviation holds
        self.assertIsNotNone(app.probe.wait_window("Error"), "the invalid prefix was not refused")
        self.desktop.focus("Error")
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: not app.probe.visible("Error"), 10.0))
        self.desktop.focus("TypeKey Options")
        self.desktop.key("BackSpace", "slash", "slash", "alt+s", "Return")
        self.assertTrue(wait_until(lambda: not app.probe.visible("TypeKey Options"), 10.0), "Ok did not close it")

        # The settings are written once the dialog has gone.
        wait_until(lambda: read_settings().get(("TypeKeys", "Prefix Keys")) == "//", 10.0)
        stored = read_settings()
        self.assertEqual(stored.get(("TypeKeys", "Prefix Keys")), "//", stored)
        self.assertEqual(stored.get(("TypeKeys", "Case Sensative")), "No")
        self.assertEqual(stored.get(("TypeKeys", "Use Suffix")), "No")

        notepad = self.keep(WineProgram("notepad"))
        self.assertIsNotNone(app.probe.wait_window(NOTEPAD))
        self.assertTrue(app.probe.front(NOTEPAD))
        self.desktop.focus(NOTEPAD)
        self.desktop.type("x//SIG")
        self.assertEqual(wait_until(lambda: self.notepad_text(app) if "Ann" in self.notepad_text(app) else None, 10.0),
                         "xSigned, Ann")
        notepad.kill()

    def macros(self):
        make_macro_file(self.program_file("TAPWR.TPW"), [
            "Other|Global|typekey||1|never|typekey=zz",
            "Signature|Global|typekey||1|Signed, Ann|typekey=sig",
        ])


if __name__ == "__main__":
    unittest.main()
