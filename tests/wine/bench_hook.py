"""Cost of TPWHOOK.DLL's keyboard hook per key event while no hot key matches,
against an empty low-level hook in the same run. Not a test: run it with
    tests/wine/run_wine_tests.sh tests/wine/bench_hook.py [presses]

Two measures:
- inside the callbacks: QueryPerformanceCounter from the callback's entry to
  its return (CallNextHookEx included), the library's own timing against the
  same timing in the host's empty hook;
- round trip: the time SendInput takes per event in the host with no hook, with
  the empty hook and with the library's hook (Wine's SendInput waits while the
  low-level hooks handle the event).
Real input typed through xdotool is timed inside the callbacks as well, without
and then with TypeKeys in the table (500 macros, all TypeKeys), when the library
also translates every key into its character and queues it for the program:
first without a TypeKey index (every key wakes the program, as one post per key
did before the index), then with the index of 500 TypeKeys (the program is woken
only when a TypeKey may have ended), each alone and with a remapping table active.
"""

import os
import shutil
import sys
import tempfile

import harness
from harness import Desktop, HostProgram, Probe, TargetProgram, wait_until

VK_Z = 0x5A
TYPED_TEXT = "benchmark text without hot keys " * 4


def micro(ticks, count, frequency):
    return 1e6 * ticks / count / frequency if count else 0.0


class Bench:
    def __init__(self):
        harness.require_wine_environment()
        self.folder = tempfile.mkdtemp(prefix="tpw-bench-")
        for name in ("tpwhost.exe", "tpwtarget.exe", "tpwprobe.exe"):
            shutil.copy2(os.path.join(harness.TEST_PROGRAMS, name), self.folder)
        shutil.copy2(harness.HOOK_DLL, self.folder)
        self.programs = []
        self.rows = []

    def close(self):
        for program in reversed(self.programs):
            program.kill()
        shutil.rmtree(self.folder, True)

    def start(self):
        self.host = HostProgram(self.folder)
        self.programs.append(self.host)
        self.host.command("up init")
        self.target = TargetProgram(self.folder)
        self.programs.append(self.target)
        Probe(self.folder).front(self.target.title)
        self.desktop = Desktop()
        self.desktop.focus(self.target.title)

    def inject(self, label, presses):
        self.host.command("bench-inject %d %d" % (presses, VK_Z), timeout=300)
        v = self.host.values("bench-inject")
        frequency = int(v["freq"])
        self.rows.append((label, micro(int(v["ticks"]), int(v["events"]), frequency),
                          1e6 * int(v["max"]) / frequency))

    def type_text(self):
        before = len(self.target.chars())
        self.desktop.type(TYPED_TEXT, delay_ms=5)
        wait_until(lambda: len(self.target.chars()) >= before + len(TYPED_TEXT), 60)

    def swap_timing(self, label):
        self.host.command("timing read")
        v = self.host.values("timing")
        frequency = int(v["freq"])
        self.rows.append((label, micro(int(v["swapticks"]), int(v["swaps"]), frequency),
                          1e6 * int(v["swapmax"]) / frequency))
        self.rows.append(("  of which before CallNextHookEx", micro(int(v["swapown"]), int(v["swaps"]), frequency),
                          1e6 * int(v["swapownmax"]) / frequency))

    def library_timing(self, label):
        self.host.command("timing read")
        v = self.host.values("timing")
        frequency = int(v["freq"])
        self.rows.append((label, micro(int(v["keyticks"]), int(v["keys"]), frequency),
                          1e6 * int(v["keymax"]) / frequency))
        self.rows.append(("  of which before CallNextHookEx", micro(int(v["keyown"]), int(v["keys"]), frequency),
                          1e6 * int(v["keyownmax"]) / frequency))
        return int(v["keys"])

    def empty_timing(self, label):
        self.host.command("emptyhook off")
        v = self.host.values("emptyhook")
        frequency = int(v["freq"])
        self.rows.append((label, micro(int(v["ticks"]), int(v["events"]), frequency),
                          1e6 * int(v["max"]) / frequency))
        return int(v["events"])

    def run(self, presses):
        self.start()
        # Warm up both paths once so that the first event's page faults do not count.
        self.inject("(warm-up)", 50)
        self.rows.clear()

        self.inject("round trip, no low-level hook", presses)

        self.host.command("emptyhook on")
        self.inject("round trip, empty hook", presses)
        self.empty_timing("inside the empty hook, injected")

        self.host.command("hook keyboard")
        self.host.command("timing on")
        self.inject("round trip, library hook", presses)
        self.library_timing("inside the library hook, injected")

        self.host.command("timing on")
        self.type_text()
        typed = self.library_timing("inside the library hook, typed (X)")

        # TypeKeys without an index: every key wakes the program, as the single posts did (before);
        # then with the index of 500 TypeKeys (after). Both again with a remapping table active.
        for command in ("count 500", "typekeys 1", "up numkeys", "up keys", "typekeyindex 0", "timing on"):
            self.host.command(command)
        self.inject("round trip, library hook, TypeKeys", presses)
        self.library_timing("inside the library hook, injected, TypeKeys")
        self.host.command("timing on")
        self.type_text()
        self.library_timing("inside the library hook, typed (X), TypeKeys, no index")
        for command in ("typekeyindex 500", "timing on"):
            self.host.command(command)
        self.type_text()
        self.library_timing("inside the library hook, typed (X), 500 TypeKeys indexed")
        for command in ("remaparea q Q", "hook swap", "typekeyindex 0", "timing on"):
            self.host.command(command)
        self.type_text()
        self.library_timing("inside the library hook, typed (X), TypeKeys, no index, remapping")
        for command in ("typekeyindex 500", "timing on"):
            self.host.command(command)
        self.type_text()
        self.library_timing("inside the library hook, typed (X), 500 TypeKeys indexed, remapping")
        for command in ("unhook swap", "typekeys 0", "up keys"):
            self.host.command(command)

        # The remap hook ahead of the keyboard hook: a remapping of a character the text
        # does not hold (every key looked up, none replaced), then of one it holds often.
        for command in ("remaparea q Q", "hook swap", "timing on"):
            self.host.command(command)
        self.type_text()
        self.swap_timing("inside the remap hook, typed (X), none remapped")
        for command in ("remaparea e E", "timing on"):
            self.host.command(command)
        self.type_text()
        self.swap_timing("inside the remap hook, typed (X), 'e' remapped")
        self.host.command("unhook swap")
        self.host.command("unhook keyboard")

        self.host.command("emptyhook on")
        self.type_text()
        self.empty_timing("inside the empty hook, typed (X)")
        return {"rows": self.rows, "typed": typed}


def main():
    presses = int(sys.argv[1]) if len(sys.argv) > 1 else 2000
    bench = Bench()
    try:
        results = bench.run(presses)
    finally:
        bench.close()
    print("key events: %d injected per round-trip row, %d typed through X" % (2 * presses, results["typed"]))
    print("%-40s %10s %10s" % ("measure", "mean us", "max us"))
    for name, mean, maximum in results["rows"]:
        print("%-40s %10.2f %10.1f" % (name, mean, maximum))


if __name__ == "__main__":
    main()
