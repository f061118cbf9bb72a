// Where the editors and the capture take a macro on from the main window. The script
// editor, the keystroke editor and the capture are their own parts of the program; each
// is given its place here. A part not given (an empty hand-over) is not offered: its
// menu item, its button in "Add Macro" and the list's double click stay away.
#include "core/short_string.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"
#include "ui/main_window.h"
#include "ui/option_dialogs.h"
#include "ui/program_services.h"
#include "ui/resource_ids.h"

AddMacroRequest::HandOver MainWindow::NewMacroHandOver(HandOverTo) { return {}; }

MainWindow::ExistingHandOver MainWindow::ExistingMacroHandOver(HandOverTo) { return {}; }

// Modify, Scripting Editor and Recapture: the common checks, the claim, the record read
// into the buffer, and after a save the record written and the list brought up to date.
void MainWindow::DoEditExisting(HandOverTo to) {
    const ExistingHandOver handOver = ExistingMacroHandOver(to);
    if (!handOver) return;
    const auto k = CheckedSelection();
    if (!k) return;
    ClaimGuard claim(*fileClaim_);
    if (!claim.Held()) return;
    MacroRecord record{};
    if (!services_->File().ReadRecord(*k, record)) {
        services_->Boxes().Show("Error", "The macro could not be read from the macro file.");
        return;
    }
    const std::uint16_t oldCode = HotKeyCodeOf(record);
    const DialogOpenMark open(dialogOpen_);
    if (!handOver(*k, record)) return;
    if (!services_->File().WriteRecord(*k, record)) return;
    claim.Changed();
    AfterChange(*k, oldCode == HK_TIMED || HotKeyCodeOf(record) == HK_TIMED, true);
    services_->RebuildMenuTrayIcons();
}
