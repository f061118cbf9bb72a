"""A soak run of the hot-key path under real use. Not a test: run it with
    tests/wine/run_wine_tests.sh tests/wine/bench_soak.py [--presses N] [--click-every N]
        [--hooker-every N] [--new-window-every N] [--max-minutes M]

Five hot keys (Ctrl+Alt+Shift+R, Q, T, K, M) are pressed in turn into tpwtarget.exe, each after
a short word typed with xdotool; each macro types its own three digits. Every --click-every
presses the next press goes to the other target window, focused by a click into it; every
--new-window-every presses that other window is a fresh one (started, then clicked); every
--hooker-every presses a program with its own low-level keyboard hook (tpwhooker.exe) is started,
typed into and closed without unhooking, and the next press comes at once.

Counted: presses lost (the macro's digits never came), played twice, played into the other
window, anything else the target got that nobody typed, and (for the first press into a window)
characters that reached the window's thread but not its edit control; each kind of press on its own (plain, first after a click, first
into a fresh window, first after the hooking program ended). Latency: inside the target, on its
own clock, from the chord's last key-up to the macro's first character (p50 / p99 / max).
From the library's journal: the time from the first key the hooks missed to the hook being
called again (each time a hooking program ended).
"""

import argparse
import math
import os
import statistics
import sys
import time
import unittest

from bench_playback import LogTail
from harness import Probe, TargetProgram, WineProgram, wait_until
from product import ProductTestCase, make_macro_file

# Ctrl+Alt+Shift+W, X, Y and Z are the program's own system macros.
LETTERS = "rqtkm"
WORDS = ("ab", "cd", "fg", "hij", "kl", "mn", "op", "su", "vx", "yz")
PRESS_TIMEOUT = 5.0
# After each press: the macro's Execute key has passed, and a second play would have begun.
IDLE_PAUSE = 0.25
POLL = 0.003
KEY_UP = ("WM_KEYUP", "WM_SYSKEYUP")
# Below the program's own window, as in the hardening tests.
LEFT = (20, 300, 400, 250)     # x, y, width, height
RIGHT = (560, 300, 400, 250)


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[max(0, math.ceil(fraction * len(ordered)) - 1)]


class Target:
    """One tpwtarget.exe window and a reader of its log."""

    def __init__(self, case, title, place):
        self.case = case
        self.program = case.keep(TargetProgram(case.tools, title))
        self.title = title
        self.place = place
        if not case.probe.move(title, *place):
            raise RuntimeError("could not place " + title)
        self.tail = LogTail(self.program.log.path)
        case.addCleanup(self.tail.close)
        self.chars = []        # (character, the target's time in seconds)
        self.last_up = None    # the target's time of the last key-up so far

    def read(self):
        for _, line in self.tail.read():
            match = TargetProgram.KEY_LINE.match(line)
            if not match:
                continue
            taken = int(match.group(5)) / 1e6 if match.group(5) else None
            if match.group(1) == "WM_CHAR":
                self.chars.append((chr(int(match.group(3), 16)), taken, self.last_up))
            elif match.group(1) in KEY_UP:
                self.last_up = taken

    def text(self):
        return "".join(c for c, _, _ in self.chars)

    def center(self):
        x, y, width, height = self.place
        return x + width // 2, y + height // 2

    def close(self):
        self.tail.close()
        self.program.kill()


class SoakBench(ProductTestCase):
    def runTest(self):
        pass

    def focus_by_click(self, target):
        self.desktop.click(*target.center())
        if not wait_until(lambda: self.probe.foreground()[1] == target.title, 5.0):
            raise RuntimeError("the click did not bring %s to the front" % target.title)
        self.desktop.focus(target.title)

    def end_hooking_program(self, target):
        hooker = self.keep(WineProgram(os.path.join(self.tools, "tpwhooker.exe"), ["TPW Hooker"]))
        if not self.probe.wait_window("TPW Hooker"):
            raise RuntimeError("the hooking program did not start")
        if not self.probe.front("TPW Hooker"):
            raise RuntimeError("could not bring the hooking program to the front")
        self.desktop.focus("TPW Hooker")
        self.desktop.type("busy")
        self.probe.close("TPW Hooker")
        if not wait_until(lambda: not hooker.running(), 10.0):
            raise RuntimeError("the hooking program did not end")
        hooker.kill()
        # Back to the target without a click: the press that follows is the first input.
        if not self.probe.front(target.title):
            raise RuntimeError("could not bring the target back")
        self.desktop.focus(target.title)

    def run_soak(self, args):
        make_macro_file(self.program_file("TAPWR.TPW"),
                        ["Soak %s|Global|Ctrl+Alt+Shift+%s||1|%s" % (letter.upper(), letter.upper(), str(i + 1) * 3)
                         for i, letter in enumerate(LETTERS)])
        journal = os.path.join(self.folder, "hook-journal.txt")
        os.environ["TPWHOOK_JOURNAL"] = self.win_path(journal)
        self.addCleanup(os.environ.pop, "TPWHOOK_JOURNAL", None)
        self.probe = Probe(self.tools)
        self.start()
        windows = [Target(self, "TPW Soak 1", LEFT), Target(self, "TPW Soak 2", RIGHT)]
        current = 0
        self.probe.front(windows[current].title)
        self.focus_by_click(windows[current])
        opened = 2

        kinds = ("plain", "after click", "into a new window", "after hooking program")
        counts = {kind: {"presses": 0, "lost": 0, "twice": 0, "elsewhere": 0, "other": 0, "not in edit": 0,
                         "latency": []}
                  for kind in kinds}
        problems = []
        started = time.monotonic()
        done = 0
        for press in range(args.presses):
            if args.max_minutes and time.monotonic() - started > 60 * args.max_minutes:
                break
            done = press + 1
            if press > 0 and press % 500 == 0:
                print("%d presses, %.0f s" % (press, time.monotonic() - started), flush=True)
            kind = "plain"
            if press > 0 and press % args.hooker_every == 0:
                self.end_hooking_program(windows[current])
                kind = "after hooking program"
            elif press > 0 and press % args.click_every == 0:
                current = 1 - current
                if press % args.new_window_every == 0:
                    windows[current].close()
                    opened += 1
                    windows[current] = Target(self, "TPW Soak %d" % opened, LEFT if current == 0 else RIGHT)
                    kind = "into a new window"
                else:
                    kind = "after click"
                self.focus_by_click(windows[current])
            target = windows[current]
            other = windows[1 - current]
            target.read()
            other.read()
            before = len(target.chars)
            before_other = len(other.chars)
            word = WORDS[press % len(WORDS)]
            macro = str(press % len(LETTERS) + 1) * 3
            self.desktop.type(word, delay_ms=10)
            self.desktop.key("ctrl+alt+shift+" + LETTERS[press % len(LETTERS)], delay_ms=10)
            expected = word + macro

            deadline = time.monotonic() + PRESS_TIMEOUT
            while len(target.chars) - before < len(expected) and time.monotonic() < deadline:
                time.sleep(POLL)
                target.read()
            time.sleep(IDLE_PAUSE)
            target.read()
            other.read()
            got = "".join(c for c, _, _ in target.chars[before:])
            elsewhere = "".join(c for c, _, _ in other.chars[before_other:])
            row = counts[kind]
            row["presses"] += 1
            # The first press into a window: did its characters reach the edit control, or only the
            # thread (its top-level window, before the edit had the focus)?
            edit_text = None
            if kind != "plain":
                edit_text = (self.probe.text(target.title) or "").replace("\r\r\n", "\r\n")
                # A click moves the caret: the characters land where it put it.
                if expected not in edit_text and got == expected and not elsewhere:
                    row["not in edit"] += 1
                    problems.append("press %d (%s into %s): the thread got %r, the edit holds %r"
                                    % (press, kind, target.title, got, edit_text[-20:]))
                    print(problems[-1], flush=True)
            if got == expected and not elsewhere:
                first = target.chars[before + len(word)]
                if first[1] is not None and first[2] is not None:
                    row["latency"].append(first[1] - first[2])
                continue
            if macro in elsewhere:
                row["elsewhere"] += 1
                verdict = "played into the other window"
            elif got == word or (got.startswith(word) and macro not in got):
                row["lost"] += 1
                verdict = "lost"
            elif got.count(macro) >= 2:
                row["twice"] += 1
                verdict = "played twice"
            else:
                row["other"] += 1
                verdict = "other"
            problems.append("press %d (%s, %s into %s): %s, got %r, expected %r, the other window got %r; "
                            "foreground %r; library journal ends %r"
                            % (press, kind, LETTERS[press % len(LETTERS)], target.title, verdict, got, expected,
                               elsewhere, self.probe.foreground()[1], journal_tail(journal)))
            print(problems[-1], flush=True)

        back = []
        if os.path.exists(journal):
            with open(journal, encoding="latin-1") as f:
                back = [int(line.split()[1]) for line in f.read().splitlines() if line.startswith("HookBack ")]
        return done, counts, problems, back, time.monotonic() - started


def journal_tail(path, lines=4):
    if not os.path.exists(path):
        return []
    with open(path, encoding="latin-1") as f:
        return f.read().splitlines()[-lines:]


def ms(seconds):
    return 1000 * seconds


def report(args, done, counts, problems, back, elapsed):
    print("\n%d presses in %.0f s (a click every %d, a fresh window every %d, a hooking program every %d)"
          % (done, elapsed, args.click_every, args.new_window_every, args.hooker_every))
    print("%-24s %8s %6s %6s %9s %6s %11s %9s %9s %9s" % ("press", "presses", "lost", "twice", "elsewhere", "other",
                                                            "not in edit", "p50 ms", "p99 ms", "max ms"))
    every = []
    for kind, row in counts.items():
        values = row["latency"]
        every += values
        figures = ("%9.1f %9.1f %9.1f" % (ms(statistics.median(values)), ms(percentile(values, 0.99)),
                                          ms(max(values)))) if values else "%9s %9s %9s" % ("-", "-", "-")
        print("%-24s %8d %6d %6d %9d %6d %11d %s" % (kind, row["presses"], row["lost"], row["twice"],
                                                     row["elsewhere"], row["other"], row["not in edit"], figures))
    if every:
        print("all presses: chord's last key-up -> first character, p50 %.1f ms, p99 %.1f ms, max %.1f ms"
              % (ms(statistics.median(every)), ms(percentile(every, 0.99)), ms(max(every))))
    if back:
        print("first missed key -> hook called again (%d times): median %.1f ms, max %.1f ms"
              % (len(back), statistics.median(back) / 1000, max(back) / 1000))
    for line in problems:
        print("  " + line)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--presses", type=int, default=10000)
    parser.add_argument("--click-every", type=int, default=50)
    parser.add_argument("--new-window-every", type=int, default=250)
    parser.add_argument("--hooker-every", type=int, default=1000)
    parser.add_argument("--max-minutes", type=float, default=0, help="stop after this long (0: never)")
    args = parser.parse_args()
    if args.new_window_every % args.click_every != 0:
        parser.error("--new-window-every must be a multiple of --click-every")
    bench = SoakBench()
    bench.setUp()
    try:
        results = bench.run_soak(args)
    finally:
        bench.doCleanups()
    report(args, *results)
    return 0


if __name__ == "__main__":
    sys.exit(main())
