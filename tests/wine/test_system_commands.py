"""The commands that reach beyond keystrokes, in the real program under Wine: files
and folders checked on disk, wallpaper values in the registry, system parameters read
back, the display-mode message, the desktop's windows cascaded and tiled, the mixer's
"not supported" messages, a missing wave file, network drive and dial-up results, and
the video window."""

import os
import shutil
import struct
import subprocess
import unittest

from harness import TEST_PROGRAMS, TargetProgram, wait_until, windows_path
from product import ProductTestCase, make_macro_file

SPI_GETBORDER = 0x0005
SPI_GETKEYBOARDSPEED = 0x000A


def write_video(path, width=64, height=48, frames=10, rate=10):
    """A short uncompressed video: `frames` frames of 24-bit colour at `rate` frames a second."""
    row = (width * 3 + 3) & ~3
    frame_size = row * height

    def chunk(fourcc, data):
        return fourcc + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")

    def listing(kind, data):
        return chunk(b"LIST", kind + data)

    avih = struct.pack("<14I", 1000000 // rate, frame_size * rate, 0, 0x10, frames, 0, 1, frame_size, width, height,
                       0, 0, 0, 0)
    strh = b"vids" + b"DIB " + struct.pack("<IHHIIIIIIiI4h", 0, 0, 0, 0, 1, rate, 0, frames, frame_size, -1, 0,
                                          0, 0, width, height)
    strf = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, frame_size, 0, 0, 0, 0)
    header = listing(b"hdrl", chunk(b"avih", avih) + listing(b"strl", chunk(b"strh", strh) + chunk(b"strf", strf)))
    movi = b""
    index = b""
    for n in range(frames):
        pixel = bytes((n * 25 % 256, 128, 255 - n * 25 % 256))
        data = (pixel * width + b"\0" * (row - width * 3)) * height
        index += b"00db" + struct.pack("<III", 0x10, 4 + len(movi), len(data))
        movi += chunk(b"00db", data)
    body = b"AVI " + header + listing(b"movi", movi) + chunk(b"idx1", index)
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)


class SystemCommands(ProductTestCase):
    def setUp(self):
        super().setUp()
        shutil.copy2(os.path.join(TEST_PROGRAMS, "tpwsysprobe.exe"), self.program)
        self.sysprobe = os.path.join(self.program, "tpwsysprobe.exe")

    def sys(self, *args):
        result = subprocess.run(["wine", self.sysprobe] + [str(a) for a in args], stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=60)
        return result.returncode, result.stdout.decode("latin-1").replace("\r", "")

    def rect(self, title):
        code, out = self.sys("rect", title)
        self.assertEqual(code, 0, "no window " + title)
        return tuple(int(v) for v in out.split())

    def play(self, script, second_script=None, before_play=None):
        """Starts the program with a hot-key macro (Ctrl+Alt+Shift+R; a second one on
        Ctrl+Alt+Shift+T) and plays the first into a target window (after `before_play`)."""
        def line(name, key, text):
            return name + "|Global|" + key + "||1|" + text.replace("\\", "\\\\")  # the escape character
        lines = [line("System", "Ctrl+Alt+Shift+R", script)]
        if second_script is not None:
            lines.append(line("Second", "Ctrl+Alt+Shift+T", second_script))
        make_macro_file(self.program_file("TAPWR.TPW"), lines)
        app = self.start()
        # The program activates its main window a moment after it exists; a target brought
        # forward before that loses X's keyboard focus to it, and the played keys go there.
        app.wait_activated(self.desktop, timeout=10.0)
        target = self.keep(TargetProgram(self.tools))
        if before_play:
            before_play()
        self.press(app, target, "ctrl+alt+shift+r")
        return app, target

    def press(self, app, target, key):
        self.assertTrue(app.probe.front(target.title))
        self.desktop.focus(target.title)
        self.desktop.key(key)

    def message(self, app, title):
        """The text of the message window `title` once it shows; the window is closed afterwards
        (the next message may show at once under the same title, in a window of its own)."""
        handle = app.probe.wait_window(title, 15000)
        self.assertIsNotNone(handle, "no message window " + title)
        code, out = self.sys("statics", "#%d" % handle)
        app.probe.close("#%d" % handle)
        self.assertTrue(wait_until(lambda: app.probe.wait_window(title, 0) != handle, 10.0), title + " stays open")
        return out.strip()

    def test_files_and_folders_on_disk(self):
        work = os.path.join(self.folder, "work")
        os.makedirs(work)
        with open(os.path.join(work, "source.txt"), "w") as f:
            f.write("new contents")
        with open(os.path.join(work, "target.txt"), "w") as f:
            f.write("old")
        with open(os.path.join(work, "old.txt"), "w") as f:
            f.write("renamed")
        with open(os.path.join(work, "gone.txt"), "w") as f:
            f.write("deleted")
        with open(os.path.join(work, "bystander.txt"), "w") as f:
            f.write("untouched")
        w = windows_path(work)
        script = ("<MKDIR:%s\\made\\deeper><COPYFILE:%s\\source.txt;%s\\target.txt>"
                  "<RENFILE:%s\\old.txt;%s\\new.txt><DELFILE:%s\\gone.txt><DELFILE:%s\\missing.txt>done"
                  % (w, w, w, w, w, w, w))
        app, target = self.play(script)

        self.assertEqual(self.wait_text(target, "done"), "done")
        self.assertTrue(os.path.isdir(os.path.join(work, "made", "deeper")))
        with open(os.path.join(work, "target.txt")) as f:
            self.assertEqual(f.read(), "new contents")
        self.assertFalse(os.path.exists(os.path.join(work, "old.txt")))
        with open(os.path.join(work, "new.txt")) as f:
            self.assertEqual(f.read(), "renamed")
        self.assertFalse(os.path.exists(os.path.join(work, "gone.txt")))
        self.assertEqual(sorted(os.listdir(work)),
                         ["bystander.txt", "made", "new.txt", "source.txt", "target.txt"])

    def test_wallpaper_in_the_registry_and_parameters_read_back(self):
        app, target = self.play("<WBSIZE:07><KEYSPD:17><WALLP:0120,0045C:\\PAPER.BMP>done")
        self.assertEqual(self.wait_text(target, "done"), "done")

        self.assertEqual(self.sys("spi", SPI_GETBORDER), (0, "7\n"))
        self.assertEqual(self.sys("spi", SPI_GETKEYBOARDSPEED), (0, "17\n"))
        expected = {"Wallpaper": "C:\\PAPER.BMP", "TileWallpaper": "0", "WallpaperStyle": "0",
                    "WallpaperOriginX": "120", "WallpaperOriginY": "45"}
        for name, value in expected.items():
            out = subprocess.run(["wine", "reg", "query", "HKCU\\Control Panel\\Desktop", "/v", name],
                                 capture_output=True, timeout=60).stdout.decode("latin-1")
            self.assertRegex(out, r"%s\s+REG_SZ\s+%s\r?\n" % (name, value.replace("\\", "\\\\")), name)

    def test_a_display_mode_that_does_not_exist_is_reported(self):
        app, target = self.play("<SCREEN:999>done")
        self.assertEqual(self.message(app, "Macro Execution Error"),
                         "The specified Screen Display Settings does not exist on this computer.")
        self.assertEqual(self.wait_text(target, "done"), "done")

    def test_cascade_and_tile_move_the_desktops_windows(self):
        other = self.keep(TargetProgram(self.tools, "TPW Other"))
        before_other = self.rect(other.title)
        app, target = self.play("<TILVDESK>tiled", "<CASCDESK>done")

        self.assertEqual(self.wait_text(target, "tiled"), "tiled")
        self.settle(0.5)
        a, b = self.rect(target.title), self.rect(other.title)
        overlap = min(a[2], b[2]) > max(a[0], b[0]) and min(a[3], b[3]) > max(a[1], b[1])
        self.assertFalse(overlap, "tiled windows overlap: %s %s" % (a, b))

        self.press(app, target, "ctrl+alt+shift+t")
        self.assertEqual(self.wait_text(target, "done"), "tileddone")
        self.settle(0.5)
        a2, b2 = self.rect(target.title), self.rect(other.title)
        self.assertNotEqual((a2[0], a2[1]), (b2[0], b2[1]), "cascaded windows share a corner")
        self.assertNotEqual((a2, b2), (a, b), "cascade moved nothing")
        self.assertNotEqual(before_other, b2)

    def test_taskbar_hidden_and_shown_again_where_it_was(self):
        found = {}

        def find_taskbar():
            # Wine's desktop makes its taskbar once a program puts an icon in the tray.
            found["before"] = wait_until(lambda: self.sys("class", "Shell_TrayWnd")[1], 10.0)
            if not found["before"]:
                self.skipTest("this Wine desktop has no taskbar")

        # The keys after "<SHOWTASK>" still reach the target: the taskbar does not take the activation.
        app, target = self.play("<HIDETASK>hidden", "<SHOWTASK>shown", find_taskbar)
        before = found["before"]
        self.assertEqual(self.wait_text(target, "hidden"), "hidden")
        self.assertEqual(self.sys("class", "Shell_TrayWnd")[1].split()[0], "0")
        self.press(app, target, "ctrl+alt+shift+t")
        self.assertEqual(self.wait_text(target, "hiddenshown"), "hiddenshown")
        code, after = self.sys("class", "Shell_TrayWnd")
        self.assertEqual(after.split(), ["1"] + before.split()[1:])

    def test_mixer_tokens_say_not_supported_without_a_mixer(self):
        script = "<AUDUP><AUDCENTER><TREBUP><BASSDOWN><MIDIUP><AUDMUTE>done"
        app, target = self.play(script)
        texts = [self.message(app, "Macro Error") for _ in range(6)]
        if texts[0] != "Audio volume control is not supported by your Audio Device.":
            self.skipTest("this Wine has a mixer: " + texts[0])
        self.assertEqual(texts, [
            "Audio volume control is not supported by your Audio Device.",
            "Audio volume control is not supported by your Audio Device.",
            "Treble volume control is not supported by your Audio Device.",
            "Bass volume control is not supported by your Audio Device.",
            "MIDI volume control is not supported by your Audio Device.",
            "Audio mute control is not supported by your Audio Device.",
        ])
        self.assertEqual(self.wait_text(target, "done"), "done")

    def test_missing_wave_file_and_hang_up_without_connections(self):
        app, target = self.play("<WAV1:C:\\NO\\SUCH.WAV>wave<DELAY:01.00><HANG>done")
        self.assertEqual(self.wait_text(target, "wave"), "wave")
        self.assertEqual(self.message(app, "Dial-Up Error"),
                         "There are no Dial-Up Networking connections to hang up.")
        self.assertEqual(self.wait_text(target, "wavedone"), "wavedone")


    def test_network_drive_and_dial_up_results_are_shown(self):
        app, target = self.play("<NWCS:<NAME:><PASS:>q:\\\\nowhere\\share><NWDS:q:>"
                                "<DIAL:<NAME:bob><PASS:>Office>done")
        texts = [self.message(app, title) for title in
                 ("Map q: to \\\\nowhere\\share", "Unmap Network Drive q:", "Dial-Up Error")]
        # Wine has no network and its dial-up library fails every dial, each with its own number.
        self.assertEqual(texts[0], "Map Failed.  No network exists.")
        self.assertRegex(texts[1], r"^Unmap Failed\.  ")
        self.assertRegex(texts[2], r"^Dial-Up Network Connection to Office failed\.  Error code: \d+$")
        self.assertEqual(self.wait_text(target, "done"), "done")

    def test_video_window_plays_a_clip_and_closes_after_it(self):
        clip = os.path.join(self.folder, "clip.avi")
        write_video(clip)
        app, target = self.play("<AVII:C:\\NO\\SUCH.AVI>missing<DELAY:01.00><AVIE:%s>done" % windows_path(clip))
        self.assertTrue(self.message(app, "Error"), "no text in the video's error message")
        self.assertEqual(self.wait_text(target, "missing"), "missing")

        self.assertIsNotNone(app.probe.wait_window("Video Clip Player", 15000), "no video window")
        # One second of video and one more before the window closes itself.
        self.assertEqual(self.wait_text(target, "missingdone", 30.0), "missingdone")
        self.assertIsNone(app.probe.wait_window("Video Clip Player", 0))


if __name__ == "__main__":
    unittest.main()
