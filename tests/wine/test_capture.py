"""Recording for real (XTest) into notepad: the Start/Stop Capture hot key, the
hook library's recorder, "Capture Complete", the stored macro and its replay."""

import os
import re
import struct
import subprocess
import unittest

from harness import WineProgram, wait_until
from product import ProductTestCase, list_macro_file, make_macro_file, read_settings, settings_path

NOTEPAD = "Untitled - Notepad"
CAPTURE_KEY = "ctrl+alt+shift+x"  # the default hot key of "Start / Stop Capture"
RECORD_SIZE = 5165
DELAY = re.compile(r"<MSD:\d{4}>")


def read_sync(path):
    """(ChangeCounter, ClaimState) of a macro file's sync file; ClaimState 1 claimed, 2 free."""
    with open(path, "rb") as f:
        return struct.unpack("<iH", f.read()[:6])


def read_records(path):
    """(nickname, type-key text, hot-key code, kind, script) of every record."""
    with open(path, "rb") as f:
        data = f.read()
    records = []
    for i in range(len(data) // RECORD_SIZE):
        r = data[i * RECORD_SIZE:(i + 1) * RECORD_SIZE]
        nickname = r[1:1 + r[0]].decode("latin-1")
        typekey = r[83:83 + r[82]].decode("latin-1")
        code, kind = struct.unpack_from("<HH", r, 93)
        script = r[100:100 + 5001].split(b"\0", 1)[0].decode("latin-1")
        records.append((nickname, typekey, code, kind, script))
    return records


class Capture(ProductTestCase):
    def notepad_text(self, app):
        return (app.probe.text(NOTEPAD) or "").replace("\r\r\n", "\r\n")

    def open_notepad(self, app):
        notepad = self.keep(WineProgram("notepad"))
        self.assertIsNotNone(app.probe.wait_window(NOTEPAD))
        self.assertTrue(app.probe.front(NOTEPAD))
        self.desktop.focus(NOTEPAD)
        self.settle()
        return notepad

    def start_capture(self, app):
        self.desktop.key(CAPTURE_KEY)
        self.assertIsNotNone(app.probe.wait_window("Start Capture"), "the start notice did not show")
        self.desktop.focus("Start Capture")
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: not app.probe.visible("Start Capture"), 10.0))
        self.desktop.focus(NOTEPAD)
        self.settle()

    def start_for_keys_only(self):
        """Starts the program to capture keys only, without timing or the start notice; returns it and
        the hook library's journal, which tells whether the library set its hooks again."""
        with open(settings_path(), "w") as f:
            f.write("[Capture]\r\nTime=No\r\nPrompt=No\r\nMouse=No\r\n")
        journal = self.program_file("hooks.log")
        os.environ["TPWHOOK_JOURNAL"] = self.win_path(journal)
        self.addCleanup(os.environ.pop, "TPWHOOK_JOURNAL", None)
        app = self.start()
        self.settle(2.0)  # the macro file with its system macros is made at start
        return app, journal

    def finish_as_typekey(self, app):
        """Stops the capture and keeps the proposed TypeKey "capture"."""
        self.desktop.key(CAPTURE_KEY)
        self.assertIsNotNone(app.probe.wait_window("Capture Complete"), "Capture Complete did not show")
        self.settle(1.0)
        self.desktop.focus("Capture Complete")
        # The hot-key entry has the focus, where Alt+T would name a hot key: leave it first.
        self.desktop.key("Tab")
        self.desktop.key("alt+t")
        self.settle()
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: not app.probe.visible("Capture Complete"), 10.0), "Ok did not close it")
        self.settle(1.0)

    def replay(self, app, expected):
        notepad = self.open_notepad(app)
        self.desktop.type("capture")
        text = wait_until(lambda: self.notepad_text(app) if self.notepad_text(app) == expected else None, 30.0)
        self.settle(1.0)
        final = self.notepad_text(app)
        notepad.kill()
        return text, final

    def test_record_and_replay(self):
        app = self.start()
        self.settle(2.0)  # the macro file with its system macros is made at start
        notepad = self.open_notepad(app)
        self.start_capture(app)

        self.desktop.type("Hi there")
        self.desktop.key("Return", "ctrl+a")
        left, top, right, bottom = app.probe.rect(NOTEPAD)[:4]
        self.desktop.click((left + right) // 2, (top + bottom) // 2)
        self.desktop.focus(NOTEPAD)
        self.finish_as_typekey(app)
        self.assertEqual(self.notepad_text(app), "Hi there\r\n", "the stop key reached notepad")
        notepad.kill()

        records = read_records(self.program_file("TAPWR.TPW"))
        self.assertEqual(len(records), 5, records)
        nickname, typekey, code, kind, script = records[4]
        self.assertEqual((nickname, typekey, code, kind), ("Capture", "capture", 20000, 1))
        listed = list_macro_file(self.program_file("TAPWR.TPW"))
        self.assertEqual(listed[4][1], "Capture", listed)
        self.assertTrue(script.startswith("<SPEED:00001>"), script)
        self.assertRegex(DELAY.sub("", script),
                         r"^<SPEED:00001>Hi there<ENTER><CTLD>a<CTLU><MMS:\d{5},\d{5}><LCLK>$")

        text, final = self.replay(app, "Hi there\r\n")
        self.assertEqual(final, "Hi there\r\n", "the replay differs from what was recorded")
        self.assertTrue(app.close(), "the program did not end")

    def test_long_capture_spills_into_a_text_file(self):
        with open(settings_path(), "w") as f:
            f.write("[Capture]\r\nTime=No\r\nPrompt=No\r\nMouse=No\r\n")
        app = self.start()
        self.settle(2.0)
        # Every "<" before a letter costs a break in the script: 430 of them pass the limit.
        typed = "<a" * 430
        notepad = self.open_notepad(app)
        self.desktop.key(CAPTURE_KEY)
        self.settle(1.0)
        self.desktop.focus(NOTEPAD)
        self.desktop.type(typed, delay_ms=4)
        self.finish_as_typekey(app)
        notepad.kill()

        records = read_records(self.program_file("TAPWR.TPW"))
        spill = self.program_file("TW0.TXT")
        self.assertEqual(records[4][4], "<TFILE:%s>" % self.win_path(spill), records[4])
        with open(spill, "rb") as f:
            self.assertEqual(f.read().decode("latin-1"), "<<MSD:0000>a" * 430)
        self.assertFalse(os.path.exists(self.program_file("TempCap.Txt")))

        text, final = self.replay(app, typed)
        self.assertEqual(final, typed)
        self.assertTrue(app.close(), "the program did not end")

    def test_a_capture_typed_at_full_speed_keeps_every_character_in_order(self):
        # The library queues what it records until the program has taken it, and the program writes
        # the capture file in pieces: 5,000 keys from one SendInput batch all reach the script.
        app, journal = self.start_for_keys_only()
        alphabet = "abcdefghijklmnopqrstuvwxyz0123456789"
        typed = "".join(alphabet[i % len(alphabet)] for i in range(5000))
        text_file = self.program_file("fullspeed.txt")
        with open(text_file, "w", encoding="latin-1") as f:
            f.write(typed)
        notepad = self.open_notepad(app)
        self.desktop.key(CAPTURE_KEY)
        self.settle(1.0)
        self.desktop.focus(NOTEPAD)
        sent = subprocess.run(["wine", os.path.join(self.tools, "tpwprobe.exe"), "sendtext", self.win_path(text_file)],
                              capture_output=True, timeout=120)
        self.assertEqual(sent.returncode, 0, "SendInput did not take the whole batch")
        self.assertTrue(wait_until(lambda: len(self.notepad_text(app)) >= len(typed), 120.0),
                        "notepad got %d characters" % len(self.notepad_text(app)))
        self.finish_as_typekey(app)
        notepad.kill()

        script = read_records(self.program_file("TAPWR.TPW"))[4][4]
        first = next((i for i, (a, b) in enumerate(zip(script, typed)) if a != b), None)
        if first is None and len(script) != len(typed):
            first = min(len(script), len(typed))
        operations = open(journal).read().split() if os.path.exists(journal) else []
        # Under load the hook's calls run ahead of the keyboard's raw reports; taken for missed
        # keys, they made the library set its hooks again, and a key typed just then was lost.
        self.assertEqual(operations.count("Rehook"), 0, "the library set its hooks again during the capture")
        # Where it differs tells a capture that began late (the start) from a lost key (the middle).
        self.assertIsNone(first, "%d of %d characters; they differ from %r: script %r, typed %r" %
                          (len(script), len(typed), first, script[max(0, (first or 0) - 10):(first or 0) + 10],
                           typed[max(0, (first or 0) - 10):(first or 0) + 10]))
        self.assertTrue(app.close(), "the program did not end")

    def test_keys_the_system_skipped_the_hook_for_are_still_recorded(self):
        # A program that set a keyboard hook after ours and ended without removing it leaves the
        # system skipping our hook until the library sets it again; raw input tells of the keys
        # typed meanwhile, and they belong in the recording like every other.
        app, journal = self.start_for_keys_only()
        notepad = self.open_notepad(app)
        self.desktop.key(CAPTURE_KEY)
        self.settle(1.0)
        typed = ""
        for round_number in range(3):
            hooker = self.keep(WineProgram(os.path.join(self.tools, "tpwhooker.exe"), ["TPW Hooker"]))
            self.assertIsNotNone(app.probe.wait_window("TPW Hooker"), "the hooking program did not start")
            self.assertTrue(app.probe.front("TPW Hooker"))
            self.desktop.focus("TPW Hooker")
            self.desktop.type("busy")
            typed += "busy"
            app.probe.close("TPW Hooker")
            self.assertTrue(wait_until(lambda: not hooker.running(), 10.0), "the hooking program did not end")
            self.assertTrue(app.probe.front(NOTEPAD))
            self.desktop.focus(NOTEPAD)
            word = "word%d " % round_number
            self.desktop.type(word)
            typed += word
            self.assertTrue(wait_until(lambda: self.notepad_text(app).endswith(word), 10.0), "notepad missed %r" % word)
        self.finish_as_typekey(app)
        notepad.kill()

        with open(journal) as f:
            self.assertGreaterEqual(f.read().split().count("Rehook"), 1, "the system never skipped the hook")
        self.assertEqual(read_records(self.program_file("TAPWR.TPW"))[4][4], typed)
        self.assertTrue(app.close(), "the program did not end")

    def test_recapture_stops_on_the_macros_own_key(self):
        # The list shows hot keys before TypeKeys: its first row is record 2.
        make_macro_file(self.program_file("TAPWR.TPW"),
                        ["Typed|Global|typekey||1|typed text|typekey=tk", "Mine|Global|Ctrl+Alt+Shift+R||1|old text"])
        app = self.start()
        notepad = self.open_notepad(app)
        main = app.caption()
        self.assertTrue(app.probe.front(main))
        app.probe.post(main, 0x0111, 1034, 0)  # WM_COMMAND: Recapture Macro on the selected (first) row
        self.assertIsNotNone(app.probe.wait_window("Capture Macro"), "Capture Macro did not open")
        self.settle(1.0)
        self.desktop.focus("Capture Macro")
        self.desktop.key("Return")  # Start Capture, in the last active window
        self.assertTrue(wait_until(lambda: not app.probe.visible("Capture Macro"), 10.0))
        self.settle(1.0)
        self.desktop.focus(NOTEPAD)
        self.desktop.type("new")
        self.desktop.key("ctrl+alt+shift+r")
        self.assertIsNotNone(app.probe.wait_window("Capture"), "no completion notice")
        self.settle(1.0)
        self.assertEqual(self.notepad_text(app), "new", "the macro's own key started the macro")
        self.desktop.focus("Capture")
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: not app.probe.visible("Capture"), 10.0))

        records = read_records(self.program_file("TAPWR.TPW"))
        self.assertEqual(records[0][4], "typed text", "another macro was recaptured")
        nickname, _, code, kind, script = records[1]
        self.assertEqual((nickname, kind), ("Mine", 1))
        self.assertEqual(DELAY.sub("", script), "<SPEED:00001>new")

        # Capture Defaults: Prompt off, stored in TAPWR.INI.
        self.assertTrue(app.probe.front(main))
        app.probe.post(main, 0x0111, 1008, 0)
        self.assertIsNotNone(app.probe.wait_window("Capture Defaults"), "Capture Defaults did not open")
        self.settle(1.0)
        self.desktop.focus("Capture Defaults")
        self.desktop.key("alt+r", "Return")
        self.assertTrue(wait_until(lambda: read_settings().get(("Capture", "Prompt")) == "No", 10.0),
                        read_settings())
        notepad.kill()
        self.assertTrue(app.close(), "the program did not end")


    def add_macro_by_capture(self, app, while_capturing=None):
        """Add Macro on Ctrl+Alt+Shift+K, "&Capture Macro", nickname "Added", "fresh" typed
        into notepad and the key again to end; `while_capturing` runs before the typing."""
        main = app.caption()
        self.assertTrue(app.probe.front(main))
        app.probe.post(main, 0x0111, 1030, 0)  # WM_COMMAND: Add Macro
        self.assertIsNotNone(app.probe.wait_window("Add Macro"), "Add Macro did not open")
        self.settle(1.0)
        self.desktop.focus("Add Macro")
        self.desktop.key("ctrl+alt+shift+k")  # named in the hot-key field, not played
        self.settle()
        left, top = [int(v) for v in app.probe.run("rect", "Add Macro")[1].split()[:2]]
        self.desktop.click(left + 240, top + 433)  # "&Capture Macro"
        self.assertIsNotNone(app.probe.wait_window("Capture Macro"), "Capture Macro did not open")
        self.settle(1.0)
        self.desktop.focus("Capture Macro")
        self.desktop.type("Added")  # the nickname field has the focus
        self.desktop.key("Return")  # Start Capture, in the last active window
        self.assertTrue(wait_until(lambda: not app.probe.visible("Capture Macro"), 10.0))
        self.settle(1.0)
        if while_capturing:
            while_capturing()
        self.desktop.focus(NOTEPAD)
        self.desktop.type("fresh")
        self.desktop.key("ctrl+alt+shift+k")  # the new macro's own key ends its capture
        self.assertIsNotNone(app.probe.wait_window("Capture"), "no completion notice")
        self.settle(1.0)
        self.desktop.focus("Capture")
        self.desktop.key("Return")
        self.assertTrue(wait_until(lambda: not app.probe.visible("Capture"), 10.0))

    def test_add_macro_hands_a_new_hot_key_macro_to_a_capture(self):
        make_macro_file(self.program_file("TAPWR.TPW"), ["Mine|Global|Ctrl+Alt+Shift+R||1|old text"])
        app = self.start()
        notepad = self.open_notepad(app)
        self.add_macro_by_capture(app)

        records = read_records(self.program_file("TAPWR.TPW"))
        self.assertEqual(len(records), 6, "one new record after the first one and the system macros")
        nickname, _, code, kind, script = records[-1]
        self.assertEqual((nickname, kind), ("Added", 1))
        self.assertEqual(DELAY.sub("", script), "<SPEED:00001>fresh")
        # The new hot key plays what was recorded (the main window came forward at the end).
        self.assertTrue(app.probe.front(NOTEPAD))
        self.desktop.focus(NOTEPAD)
        self.settle()
        self.desktop.key("ctrl+alt+shift+k")
        self.assertTrue(wait_until(lambda: self.notepad_text(app) == "freshfresh", 10.0), self.notepad_text(app))
        notepad.kill()
        self.assertTrue(app.close(), "the program did not end")

    def test_add_macro_capture_on_a_shared_file_holds_the_claim_to_the_end(self):
        # Add Macro, the capture it starts and the macro stored in between all claim the
        # shared file: it stays claimed while the capture runs and is freed at its end
        # with one change counted.
        make_macro_file(self.program_file("TAPWR.TPW"), ["Mine|Global|Ctrl+Alt+Shift+R||1|old text"])
        sync_file = self.program_file("TAPWR.MAS")
        app = self.start("/N")
        self.assertTrue(wait_until(lambda: os.path.exists(sync_file), 10.0), "no sync file")
        self.assertEqual(read_sync(sync_file), (1, 2))
        notepad = self.open_notepad(app)
        self.add_macro_by_capture(app, lambda: self.assertEqual(read_sync(sync_file), (1, 1), "not claimed"))
        self.assertTrue(wait_until(lambda: read_sync(sync_file) == (2, 2), 10.0), read_sync(sync_file))
        nickname, _, code, kind, script = read_records(self.program_file("TAPWR.TPW"))[-1]
        self.assertEqual((nickname, DELAY.sub("", script)), ("Added", "<SPEED:00001>fresh"))
        notepad.kill()
        self.assertTrue(app.close(), "the program did not end")
        self.assertEqual(read_sync(sync_file), (2, 2), "the end changed the count")

if __name__ == "__main__":
    unittest.main()
