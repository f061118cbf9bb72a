"""Script commands in the real program with real input: windows and programs, the
waits (ended by the user's keys and by the named semaphore, and by a time limit),
the clipboard, text files and closing a window that asks to save."""

import datetime
import os
import struct
import subprocess
import time
import unittest

from harness import TargetProgram, WineProgram, wait_until, windows_path
from product import ProductTestCase, list_macro_file, make_macro_file, read_settings

HOT_KEY = "ctrl+alt+shift+r"
WM_QUIT = 0x0012


def escaped(text):
    """A script as tpwfile's description wants it: backslashes, bars and line ends escaped."""
    return text.replace("\\", "\\\\").replace("|", "\\|").replace("\r", "\\r").replace("\n", "\\n")


class ScriptCommands(ProductTestCase):
    def start_macro(self, script, front=None):
        """Starts the program with one macro on the hot key and a target program; presses the
        hot key with `front` (default the target) in the foreground."""
        make_macro_file(self.program_file("TAPWR.TPW"), ["Commands|Global|Ctrl+Alt+Shift+R||1|" + escaped(script)])
        app = self.start()
        target = self.keep(TargetProgram(self.tools))
        self.press_hot_key(app, front or target.title)
        return app, target

    def press_hot_key(self, app, title):
        self.assertTrue(app.probe.front(title))
        self.desktop.focus(title)
        self.desktop.key(HOT_KEY)

    def human_click(self, point, button):
        """A click as a hand makes it, the button held for a moment: the right press of
        xdotool's own click, released at once, did not reach the hooks here."""
        self.desktop.move_pointer(*point)
        subprocess.run(["xdotool", "mousedown", str(button)], check=True, timeout=10)
        time.sleep(0.15)
        subprocess.run(["xdotool", "mouseup", str(button)], check=True, timeout=10)

    def rect(self, app, title):
        code, out = app.probe.run("rect", title)
        self.assertEqual(code, 0, "no window " + title)
        return [int(v) for v in out.split()]

    def notepad(self, app):
        self.keep(WineProgram("notepad"))
        self.assertIsNotNone(app.probe.wait_window("Untitled - Notepad"))
        return "Untitled - Notepad"

    def notepad_text(self, app):
        return (app.probe.text("Untitled - Notepad") or "").replace("\r\r\n", "\r\n")

    #--- windows and programs

    def test_activate_by_title_fragment_then_typed_text_lands_there(self):
        make_macro_file(self.program_file("TAPWR.TPW"),
                        ["Commands|Global|Ctrl+Alt+Shift+R||1|<ACTIVATE:pw targ>hello"])
        app = self.start()
        target = self.keep(TargetProgram(self.tools))
        notepad = self.notepad(app)
        self.press_hot_key(app, notepad)
        self.assertEqual(self.wait_text(target, "hello"), "hello")
        self.assertEqual(self.notepad_text(app), "")

    def test_window_state_position_and_size(self):
        steps = [
            ("R", "<WMAX:pw target>", lambda r: r[4] == 1),
            ("T", '<WRES:"CURRENT"><WPOS:0050,0060"CURRENT"><WSIZE:0300,0200"CURRENT">',
             lambda r: r[:4] == [50, 60, 350, 260] and r[4] == 0),
            ("G", "<WMIN:TPW Target>", lambda r: r[5] == 1),
            ("U", "<WRES:TPW Target><WPOS2:-0010,00020TPW Target>", lambda r: r[:2] == [-10, 20] and r[5] == 0),
        ]
        shown = [("H", "<WHIDE:TPW Target>", False), ("S", "<WSHOW:TPW Target>", True)]
        make_macro_file(self.program_file("TAPWR.TPW"),
                        ["Step %s|Global|Ctrl+Alt+Shift+%s||1|%s" % (key, key, escaped(script))
                         for key, script, _ in steps + shown])
        app = self.start()
        target = self.keep(TargetProgram(self.tools))
        for key, script, check in steps:
            if self.rect(app, target.title)[5] == 0:
                self.assertTrue(app.probe.front(target.title))
                self.desktop.focus(target.title)
            self.desktop.key("ctrl+alt+shift+" + key.lower())
            self.assertTrue(wait_until(lambda: check(self.rect(app, target.title)), 10.0),
                            "%s: %s" % (script, self.rect(app, target.title)))
        for key, script, visible in shown:
            self.desktop.key("ctrl+alt+shift+" + key.lower())
            self.assertTrue(wait_until(lambda: app.probe.visible(target.title) == visible, 10.0), script)

    def test_launch_of_a_missing_file_shows_launch_error_and_types_nothing_after(self):
        app, target = self.start_macro("a<LAUNCH:c:\\no such folder\\missing.exe>b")
        self.assertIsNotNone(app.probe.wait_window("Launch Error"), "no launch error")
        app.probe.close("Launch Error")
        self.settle(1.0)
        self.assertEqual(target.chars(), "a")

    def test_launch_waits_for_the_programs_window_and_types_into_it(self):
        app, target = self.start_macro("<LAUNCHNO:01Notepad<LAUNCH:notepad.exe>launched")
        self.assertIsNotNone(app.probe.wait_window("Untitled - Notepad", 20000), "notepad did not start")
        # The program started it, not the test: end its message loop without the save prompt.
        self.addCleanup(app.probe.post, "Untitled - Notepad", WM_QUIT)
        self.assertTrue(wait_until(lambda: self.notepad_text(app) == "launched", 20.0),
                        repr(self.notepad_text(app)))
        self.assertEqual(target.chars(), "")

    def test_closing_notepad_with_unsaved_text_is_answered_by_the_next_keystroke(self):
        make_macro_file(self.program_file("TAPWR.TPW"),
                        ["Commands|Global|Ctrl+Alt+Shift+R||1|unsaved<WCLS:Notepad>n"])
        app = self.start()
        notepad = self.notepad(app)
        self.press_hot_key(app, notepad)
        self.assertTrue(wait_until(lambda: app.probe.run("wait", notepad, 0)[0] != 0, 20.0),
                        "notepad is still open: " + repr(app.probe.foreground()))

    #--- macro control

    def test_macros_run_deactivate_and_delete_other_macros(self):
        make_macro_file(self.program_file("TAPWR.TPW"), [
            "Outer|Global|Ctrl+Alt+Shift+R||1|x<MACRUN:Inner>y<MACDEACT:Victim><MACDEL:Doomed>z",
            "Inner|Global|none||1|in",
            "Victim|Global|Ctrl+Alt+Shift+V||1|v",
            "Doomed|Global|none||1|d",
        ])
        app = self.start()
        target = self.keep(TargetProgram(self.tools))
        self.press_hot_key(app, target.title)
        self.assertEqual(self.wait_text(target, "z"), "xinyz")

        records = {fields[1]: fields for fields in list_macro_file(self.program_file("TAPWR.TPW"))}
        self.assertNotIn("Doomed", records)
        self.assertEqual(records["Victim"][5], "inactive")
        self.assertEqual(records["Inner"][0], "2")

        # Switched off: its hot key no longer plays it.
        self.desktop.key("ctrl+alt+shift+v")
        self.settle(1.5)
        self.assertEqual(target.chars(), "xinyz")

    def test_swap_opens_another_macro_file(self):
        other = os.path.join(self.program, "OTHER.TPW")
        make_macro_file(other, ["Other|Global|Ctrl+Alt+Shift+R||1|from other"])
        make_macro_file(self.program_file("TAPWR.TPW"),
                        ["First|Global|Ctrl+Alt+Shift+R||1|<SWAP:%s>swapped" % escaped(windows_path(other))])
        app = self.start()
        target = self.keep(TargetProgram(self.tools))
        self.press_hot_key(app, target.title)
        self.assertEqual(self.wait_text(target, "swapped"), "swapped")
        self.assertIsNotNone(app.wait_main_window("OTHER"), "the caption does not name the new file")

        self.press_hot_key(app, target.title)
        self.assertEqual(self.wait_text(target, "from other"), "swappedfrom other")
        self.assertTrue(app.close("OTHER"))
        # The file left behind is the first of the recent files, as after Open File.
        self.assertTrue(read_settings().get(("Misc", "Last File 1"), "").upper().endswith("\\TAPWR.TPW"),
                        read_settings().get(("Misc", "Last File 1")))

    #--- waits

    def test_wait_key_types_nothing_until_f5_is_pressed(self):
        app, target = self.start_macro("a<WAITKEY:000:40>done")
        self.assertTrue(wait_until(lambda: "a" in target.chars(), 10.0))
        self.desktop.key("F6")
        self.desktop.type("x")
        self.settle(1.5)
        self.assertNotIn("done", target.chars())
        self.desktop.key("F5")
        self.assertTrue(wait_until(lambda: target.chars().endswith("done"), 10.0), target.chars())

    def test_wait_text_ignoring_case_is_ended_by_typing_the_text(self):
        app, target = self.start_macro("<WAITTXTN:000:go on>!")
        self.settle(1.0)
        self.desktop.type("go o")
        self.settle(1.0)
        self.assertNotIn("!", target.chars())
        self.desktop.key("BackSpace")
        self.desktop.type("ON")
        self.assertTrue(wait_until(lambda: target.chars().endswith("!"), 10.0), target.chars())

    def test_wait_window_time_limit_shows_its_error_and_stops(self):
        app, target = self.start_macro("a<WAITWIN:001:No Such Window Ever>b")
        self.assertTrue(wait_until(lambda: "a" in target.chars(), 10.0))
        self.assertIsNone(app.probe.wait_window("Wait For Window Error", 5000), "the minute was not waited for")
        self.assertIsNotNone(app.probe.wait_window("Wait For Window Error", 75000), "no time-out message")
        app.probe.close("Wait For Window Error")
        self.settle(1.0)
        self.assertEqual(target.chars(), "a")

    def test_wait_for_a_program_to_end(self):
        make_macro_file(self.program_file("TAPWR.TPW"),
                        ["Commands|Global|Ctrl+Alt+Shift+R||1|a<WAITPROG:000:notepad>b"])
        app = self.start()
        target = self.keep(TargetProgram(self.tools))
        notepad = self.notepad(app)
        self.settle(1.0)  # the program list is rebuilt a moment after a program starts
        self.press_hot_key(app, target.title)
        self.assertTrue(wait_until(lambda: "a" in target.chars(), 10.0))
        self.settle(1.5)
        self.assertEqual(target.chars(), "a")
        app.probe.post(notepad, WM_QUIT)
        self.assertEqual(self.wait_text(target, "ab", 20.0), "ab")

    def test_wait_time_ends_early_when_its_semaphore_is_released(self):
        app, target = self.start_macro("a<WAITTIME:00000060>b")
        self.assertTrue(wait_until(lambda: "a" in target.chars(), 10.0))
        self.settle(1.0)
        started = time.monotonic()
        self.assertTrue(wait_until(lambda: app.probe.run("release", "TapWrtWaitTimer")[0] == 0, 10.0))
        self.assertEqual(self.wait_text(target, "ab", 20.0), "ab")
        self.assertLess(time.monotonic() - started, 30.0)

    def test_wait_for_a_right_click_ignores_left_clicks(self):
        app, target = self.start_macro("a<WAITRM:000>b")
        self.assertTrue(wait_until(lambda: "a" in target.chars(), 10.0))
        left, top, right, bottom = self.rect(app, target.title)[:4]
        middle = ((left + right) // 2, (top + bottom) // 2)
        self.human_click(middle, 1)
        self.settle(1.5)
        self.assertEqual(target.chars(), "a")
        self.assertTrue(app.probe.front(target.title))
        self.human_click(middle, 3)
        self.assertTrue(wait_until(lambda: target.chars().endswith("b"), 10.0), target.chars())

    def test_playback_wait_ends_when_the_library_has_seen_the_keystrokes(self):
        app, target = self.start_macro("a<WAITPB>b")
        started = time.monotonic()
        self.assertEqual(self.wait_text(target, "ab", 40.0), "ab")
        # The clear-wait timer would end it only after 30 seconds.
        self.assertLess(time.monotonic() - started, 20.0)

    #--- clipboard and text files

    def test_clip_text_then_paste_into_notepad(self):
        make_macro_file(self.program_file("TAPWR.TPW"),
                        ["Commands|Global|Ctrl+Alt+Shift+R||1|<BEGCLIP>pasted text<ENDCLIP><CLIPP>"])
        app = self.start()
        notepad = self.notepad(app)
        self.press_hot_key(app, notepad)
        self.assertTrue(wait_until(lambda: self.notepad_text(app) == "pasted text", 15.0),
                        repr(self.notepad_text(app)))

    def test_clipboard_text_is_typed_with_its_tokens(self):
        app, target = self.start_macro("<BEGCLIP>a<TAB>b\r\nc<ENDCLIP><CLIPTYPE>|<CLIPTYPEI>.")
        self.assertEqual(self.wait_text(target, "."), "a\tb\rc|a\tbc.")

    def test_date_and_time_of_today(self):
        before = datetime.datetime.now()
        app, target = self.start_macro("<YYYY-MM-DD{Y}> <Day of Week 3{NP001}> <hh:mm:ss{Y}>.")
        typed = self.wait_text(target, ".")
        after = datetime.datetime.now()
        dates = {(d, d - datetime.timedelta(days=1)) for d in (before.date(), after.date())}
        expected = {"%s %s" % (today.isoformat(), yesterday.strftime("%A")) for today, yesterday in dates}
        self.assertIn(typed[:-10], expected)
        clock = datetime.datetime.strptime(typed[-9:-1], "%H:%M:%S").time()
        self.assertTrue(before.time().replace(microsecond=0) <= clock <= after.time() or before.date() != after.date(),
                        typed)

    def test_text_file_ending_in_end_of_file_mark(self):
        path = os.path.join(self.program, "typed.txt")
        with open(path, "wb") as f:
            f.write(b"ab<TAB>c\x1a")
        app, target = self.start_macro("<TFILE:%s>." % windows_path(path))
        self.assertEqual(self.wait_text(target, "."), "ab\tc.")

    def test_a_200000_character_file_reaches_the_clipboard_whole(self):
        path = os.path.join(self.program, "big.txt")
        with open(path, "wb") as f:
            f.write(b"0123456789" * 20000)
        app, target = self.start_macro("<CLIPF:%s>." % windows_path(path))
        self.assertEqual(self.wait_text(target, "."), ".")
        code, out = app.probe.run("cliplen")
        self.assertEqual((code, out.strip()), (0, "200000"))

    def test_a_256_colour_bitmap_reaches_the_clipboard_in_its_own_colours(self):
        # Colours that no default palette holds, so that a picture passed without its own
        # colour table or palette comes out in other colours.
        palette = [(10, 200, 30), (250, 5, 120), (7, 7, 250), (130, 60, 3)]
        palette += [(i, 255 - i, i // 2) for i in range(4, 256)]
        rows = [[0, 1, 2], [3, 0, 1]]  # top row first
        path = os.path.join(self.program, "colours.bmp")
        with open(path, "wb") as f:
            f.write(palette_bitmap(palette, rows))
        app, target = self.start_macro("<CLIPB:%s>." % windows_path(path))
        self.assertEqual(self.wait_text(target, "."), ".")
        code, out = app.probe.run("clipbitmap")
        self.assertEqual(code, 0, out)
        read = dict(line.split(" ", 1) for line in out.splitlines())
        hexes = lambda colours: " ".join("%02x%02x%02x" % c for c in colours)
        pixels = "3x2 " + hexes(palette[i] for row in rows for i in row)
        self.assertEqual(read.get("dib"), "8 256", out)
        self.assertEqual(read.get("dibpixels"), pixels, out)
        self.assertEqual(read.get("bitmappixels"), pixels, out)
        self.assertEqual(read.get("palette"), "256 " + hexes(palette), out)

    def test_a_bitmap_file_cut_short_shows_its_error_and_playback_goes_on(self):
        path = os.path.join(self.program, "cut.bmp")
        with open(path, "wb") as f:
            f.write(palette_bitmap([(10, 200, 30)] * 256, [[0] * 40] * 30)[:-100])
        app, target = self.start_macro("<BEGCLIP>kept<ENDCLIP><CLIPB:%s>." % windows_path(path))
        self.assertIsNotNone(app.probe.wait_window("Bitmap Copy Error"), "no error message")
        self.assertIn("Bitmap could not be located.", app.probe.statics("Bitmap Copy Error") or "")
        app.probe.close("Bitmap Copy Error")
        self.assertEqual(self.wait_text(target, "."), ".")
        code, out = app.probe.run("cliplen")
        self.assertEqual((code, out.strip()), (0, "4"))


def palette_bitmap(palette, rows):
    """An 8-bit .BMP file, its rows stored bottom up as usual."""
    width, height = len(rows[0]), len(rows)
    stride = (width + 3) // 4 * 4
    bits = b"".join(bytes(row) + b"\0" * (stride - width) for row in reversed(rows))
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    offset = 14 + 40 + len(table)
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(bits), 2835, 2835, len(palette), 0)
    return b"BM" + struct.pack("<IHHI", offset + len(bits), 0, 0, offset) + header + table + bits


if __name__ == "__main__":
    unittest.main()
