/*
 * Maps a command kind number to the dialog family that edits it, using one chain of equality tests
 * and inclusive range tests. The first test that matches decides the family, and any kind no test
 * matches falls through to None. For example, kind 20 passes In(20, 18, 23) and gives
 * WindowControl, and kind 38 reaches the same family by its own equality test.
 */
#include "editor/line_dialog_family.h"

namespace {

// Both ends are inclusive, so In(kind, 18, 23) accepts all six kinds from 18 through 23.
bool In(CommandKind kind, CommandKind first, CommandKind last) { return kind >= first && kind <= last; }

}  // namespace

DialogFamily DialogFamilyOf(CommandKind kind) {
    using F = DialogFamily;
    // kTextKind is tested first, so if its value fell inside any later range, Text would still
    // win.
    if (kind == kTextKind) return F::Text;
    if (kind == 2 || kind == 3) return F::DateTime;
    if (kind == 4) return F::Delay;
    if (kind == 5) return F::Pause;
    if (kind == 6 || kind == 7 || kind == 32 || kind == 45) return F::Repeat;
    if (kind == 8 || kind == 9 || kind == 50) return F::Speed;
    if (kind == 10 || kind == 11 || kind == 33 || kind == 34) return F::Activate;
    if (kind == 12 || kind == 13) return F::Sound;
    if (kind == 14) return F::Swap;
    if (kind == 15) return F::TextFile;
    if (kind == 16 || kind == 17) return F::Size;
    if (In(kind, 18, 23) || kind == 38) return F::WindowControl;
    if (In(kind, 24, 28)) return F::Mouse;
    if (kind == 29) return F::Remark;
    if (kind == 30 || kind == 31 || In(kind, 35, 37) || kind == 71 || kind == 84) return F::Clipboard;
    if (In(kind, 39, 42)) return F::KeysUpOrDown;
    if (kind == 43 || kind == 44) return F::Web;
    if (In(kind, 46, 49) || kind == 98) return F::Files;
    if (kind == 51 || In(kind, 95, 97)) return F::MacroCommand;
    if (kind == 52 || kind == 53 || kind == 83) return F::Network;
    if (kind == 54) return F::TextBox;
    if (kind == 55) return F::Video;
    if (In(kind, 56, 65)) return F::Cd;
    if (kind == 66) return F::Explore;
    if (In(kind, 67, 70) || In(kind, 106, 109)) return F::Desktop;
    if (kind == 72) return F::Printer;
    if (kind == 73) return F::Screen;
    if (In(kind, 74, 77)) return F::Reboot;
    if (In(kind, 78, 82)) return F::SystemControls;
    if (In(kind, 85, 92)) return F::Speaker;
    if (kind == 93 || In(kind, 99, 105) || kind == 110 || kind == 111) return F::Wait;
    if (kind == 94) return F::DialUp;
    // Every kind outside the listed values ends here. Kind 112, for instance, fails each test
    // above.
    return F::None;
}
