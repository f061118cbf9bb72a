// The main window's side of shared macro files and key remapping: the attach at
// start and after another file is opened, the reload after another user's change,
// the Network and Remap commands.
#include "core/settings_file.h"
#include "core/short_string.h"
#include "dialogs/key_remapping.h"
#include "ui/main_window.h"
#include "dialogs/network_options_window_win32.h"
#include "ui/program_services.h"
#include "dialogs/remapper_window_win32.h"
#include "ui/resource_ids.h"
#include "dialogs/transfer_windows_win32.h"

void MainWindow::StartNetworkAndRemap() {
    const Settings& settings = *app_.settings;
    ShowRefusal(services_->Boxes(), services_->Network().AttachSyncFile(ReadShortString(settings.CurrentFile)));
    remapping_ = std::make_unique<KeyRemapping>(static_cast<std::uint8_t*>(remapArea_.get()), services_->Files(),
                                                services_->Hooks(), services_->Boxes());
    remapping_->Open(ReadShortString(settings.CurrentFile));
}

void MainWindow::StartAutoSync() {
    const Settings& settings = *app_.settings;
    if (!settings.NetworkMode || !settings.AutoSync) return;
    services_->Network().ResetSyncTicks();
    services_->EnableSyncTimer(true);
}

// The list keeps the selected row, or the last one when it got shorter; a load that failed,
// or one that succeeds again, shows in the caption.
void MainWindow::ReloadShared() { LoadAndShow(LoadOrigin::SharedReload, ReadShortString(app_.settings->CurrentFile)); }

void MainWindow::ReleaseNetworkAndRemap() {
    // A claim left behind would keep every other user out for a minute.
    ShowRefusal(services_->Boxes(), services_->Network().ReleaseAll());
    services_->EnableSyncTimer(false);
    if (remapping_) remapping_->Release();
}

bool MainWindow::OnNetworkCommand(WORD id) {
    switch (id) {
        case IDM_NETWORK: ShowNetworkDialog(); return true;
        case IDM_REMAP: ShowRemapper(); return true;
        case IDM_IMPORT: ImportMacros(); return true;
        case IDM_EXPORT: ExportMacros(); return true;
        default: return false;
    }
}

void MainWindow::ShowNetworkDialog() {
    if (browseMode_ || strictBrowseMode_) return;
    Settings& settings = *app_.settings;
    const NetworkOptionsEffect effect = ShowNetworkOptions(hwnd_, services_->Windows(), settings);
    if (effect.resetSyncTicks) services_->Network().ResetSyncTicks();
    services_->EnableSyncTimer(effect.syncTimerOn);
    if (effect.attachSyncFile)
        ShowRefusal(services_->Boxes(), services_->Network().AttachSyncFile(ReadShortString(settings.CurrentFile)));
    SaveSettings(profile_, settings, app_.fonts);
}

void MainWindow::ShowRemapper() {
    if (browseMode_ || strictBrowseMode_) return;
    ClaimGuard claim(services_->Claim());
    if (!claim.Held()) return;
    const bool changed = ShowKeyboardRemapper(hwnd_, services_->Windows(), remapping_->Tables(), browseMode_);
    remapping_->AfterRemapper(changed);
    if (changed) claim.Changed();
}

void MainWindow::ExportMacros() {
    if (browseMode_ || strictBrowseMode_) return;
    TransferContext context{services_->Windows(), services_->Macros(), *app_.table,
                            services_->Files(),   services_->Boxes(),  services_->SystemTime()};
    ShowExportMacros(hwnd_, context);
}

// The claim is held while the dialog shows and released as changed, also when
// nothing was imported.
void MainWindow::ImportMacros() {
    if (browseMode_ || strictBrowseMode_) return;
    ClaimGuard claim(services_->Claim());
    if (!claim.Held()) return;
    claim.Changed();
    TransferContext context{services_->Windows(), services_->Macros(), *app_.table,
                            services_->Files(),   services_->Boxes(),  services_->SystemTime()};
    const ImportResult result = ShowImportMacros(hwnd_, context);
    if (result.imported == 0) return;
    // The list, hot keys, schedule and tray menus are built again from the file as it
    // now is on disk (also when the open file was its own source).
    ReloadShared();
}
