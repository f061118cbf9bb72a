import sys, unittest
sys.path.insert(0, "/work/main/tests/wine")
from harness import TargetProgram, wait_until
from product import ProductTestCase, make_macro_file
class Dbg(ProductTestCase):
    def test_dbg(self):
        make_macro_file(self.program_file("TAPWR.TPW"), ["T|Global|Ctrl+Alt+Shift+Q||1|a(b)c<ALT4:0233>d<ALT:130>e"])
        app = self.start()
        target = self.keep(TargetProgram(self.tools))
        app.probe.front(target.title); self.desktop.focus(target.title); self.desktop.key("ctrl+alt+shift+q")
        wait_until(lambda: target.chars().endswith("e"), 10)
        self.settle(1)
        for line in target.log.lines(): print(line)
unittest.main()
