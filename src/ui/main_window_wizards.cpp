// The quick wizards on the main window: the "&Wizards" menu, "&First Time Setup" (also on
// the first start), and DoQuickWiz over the open macro file.
#include <algorithm>

#include "activation/popup_menu_model.h"
#include "core/clock_win32.h"
#include "core/settings_file.h"
#include "core/short_string.h"
#include "core/unique_handle_win32.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"
#include "ui/main_window.h"
#include "ui/main_window_capture.h"
#include "ui/program_services.h"
#include "editor/quick_wizard_window_win32.h"
#include "ui/resource_ids.h"
#include "wizards/page_checks.h"
#include "wizards/wizard_kinds.h"
#include "win32/common_dialogs.h"

// The main window as the wizards' host: the claim, the append and what follows it.
class MainWindow::WizardHost : public QuickWizHost {
public:
    // The host keeps only a reference to the main window, so it must not outlive it; DoQuickWiz
    // and DoFirstTime each build one on the stack for a single command.
    explicit WizardHost(MainWindow& w) : w_(w) {}

    int Count() override { return w_.app_.table->Count; }
    // held_ is true only when FileInUse reported false, so Release hands the sync file back only
    // if this host took it.
    bool Claim() override {
        held_ = !w_.services_->Claim().FileInUse();
        return held_;
    }
    // Release after a failed Claim does nothing, and held_ is reset so a second Release is also a
    // no-op.
    void Release(bool changed) override {
        if (held_) w_.services_->Claim().ReleaseSyncFile(changed);
        held_ = false;
    }
    // Each run starts from an empty record_, which the wizard fills through parts and which
    // AppendRecord, StartCaptureAndAppend and AfterAppend read afterwards; the clock lives only
    // for this call.
    WizardOutcome RunWizard(int kind) override {
        record_ = MacroRecord{};
        SystemClock clock;
        QuickWizardParts parts{*w_.app_.settings,
                               *w_.app_.table,
                               w_.services_->Hooks(),
                               clock,
                               record_,
                               {},
                               {},
                               {},
                               w_.app_.appDir,
                               w_.modernBrowser_,
                               nullptr,
                               nullptr,
                               &w_};
        FillMacroLists(parts);
        // capture is set after construction, from the capture service's Run() object.
        parts.capture = &w_.services_->Capture().Run();
        // The lambda captures nothing: it gets the main window back from its void* argument, saves
        // profile, settings and fonts, and reports true whatever SaveSettings did.
        parts.saveSettings = [](void* self) {
            auto* w = static_cast<MainWindow*>(self);
            SaveSettings(w->profile_, *w->app_.settings, w->app_.fonts);
            return true;
        };
        Settings& settings = *w_.app_.settings;
        // The network state is read before the wizard runs, so that FollowNetworkChoice can tell
        // what the setup switched on; auto-sync counts only while network mode is on.
        const bool wasNetwork = settings.NetworkMode != 0, wasAutoSync = settings.NetworkMode && settings.AutoSync;
        // The bit is set for exactly the span of RunQuickWizard and cleared on the way out, as the
        // wait cursor is swapped back.
        w_.dialogOpen_.bits |= kWizardOpenBit;
        HCURSOR previous = SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)));  // IDC_WAIT
        const WizardOutcome outcome = RunQuickWizard(w_.hwnd_, kind, parts);
        outcome_ = outcome;
        SetCursor(previous);
        w_.dialogOpen_.bits &= ~kWizardOpenBit;
        // The wizard's message loop may have run the program's end: nothing more is stored then.
        if (w_.closing_) return WizardOutcome{};
        // Only the First Time Setup follows up on the network settings; the other kinds leave the
        // sync timer and file alone.
        if (kind == kFirstTimeSetup) FollowNetworkChoice(wasNetwork, wasAutoSync);
        return outcome;
    }
    bool AppendRecord() override {
        // The file keeps Count as it was when the record could not be written.
        return w_.services_->Saved(w_.services_->File().AppendRecord(record_));
    }
    // The capture choices the wizard left in outcome_ become a request for a new macro one past
    // Count. With 12 macros the request names 13; the start counts as working only if Count then
    // moved off 12, after which record_ is written and the runner stores into slot Count.
    bool StartCaptureAndAppend() override {
        const CaptureChoice& c = outcome_.capture;
        DialogCaptureRequest request;
        request.macro = w_.app_.table->Count + 1;
        request.newMacro = true;  // Count is raised by the start; the record then goes in at Count
        request.nickname = c.nickname;
        request.doubleAlt = c.doubleAlt;
        request.keys = c.keys;
        request.mouse = c.mouse;
        request.clicksOnly = c.clicksOnly;
        request.timing = c.timing;
        request.windowSize = false;
        request.relativeTo = static_cast<std::uint8_t>(c.relativeTo);
        request.speed = c.speed;
        request.programScope = c.programScope;
        request.hotKeyCode = static_cast<std::uint16_t>(c.hotKeyCode);
        request.targetTitle = c.targetTitle;
        // When the settings keep the program in the tray or hidden, the main window is hidden
        // before recording starts.
        if (InTrayOrHidden(*w_.app_.settings)) ShowWindow(w_.hwnd_, SW_HIDE);
        const int before = w_.app_.table->Count;
        // Three ways to return false, checked in order: the start failed, Count did not change, or
        // the write failed.
        if (!w_.services_->Capture().Run().BeginDialogCapture(request, record_)) return false;
        if (w_.app_.table->Count == before) return false;
        if (!w_.services_->Saved(w_.services_->File().WriteRecord(-1, record_))) return false;
        w_.services_->Capture().Run().StoresInto(w_.app_.table->Count, record_);
        return true;
    }
    // Refused when the menu record can't be read, isn't a popup menu, or already shows
    // kMaxPopupItems items. A menu one item below the limit still takes this record and reaches
    // the limit exactly.
    bool AddToMenu(int menu, int record) override {
        MacroRecord r{};
        if (!w_.services_->File().ReadRecord(menu, r) || !IsKind(r, MacroKind::PopupMenu)) return false;
        std::vector<int> items = MenuItemsToShow(r, w_.app_.table->Count);
        if (static_cast<int>(items.size()) >= kMaxPopupItems) return false;
        items.push_back(record);
        SetMenuItems(r, items);
        return w_.services_->Saved(w_.services_->File().WriteRecord(menu, r));
    }
    // AfterChange gets the new last macro number and whether its hot key is HK_TIMED; typed text
    // is cleared after it.
    void AfterAppend() override {
        w_.AfterChange(w_.app_.table->Count, HotKeyCodeOf(record_) == HK_TIMED, true);
        w_.services_->ClearTypedText();
        // The wizard's owner took the activation back as the wizard went: the window to
        // record in comes to the front again, now that the list is up to date.
        if (outcome_.startCapture) w_.services_->Capture().BringTargetForward(outcome_.capture.targetTitle);
    }
    void RebuildTrayMenus() override { w_.services_->RebuildMenuTrayIcons(); }
    bool DialUpAvailable() override { return DialUpLibraryPresent(); }
    MessageBoxes& Boxes() override { return w_.services_->Boxes(); }

private:
    static constexpr unsigned kWizardOpenBit = 1u << 22;

    // The setup's network box, as the network dialog would have it: a file newly shared is
    // attached at once, so the changes that follow are not refused until a restart.
    void FollowNetworkChoice(bool wasNetwork, bool wasAutoSync) {
        const Settings& settings = *w_.app_.settings;
        const bool syncTimerOn = settings.NetworkMode && settings.AutoSync;
        if (syncTimerOn && !wasAutoSync) w_.services_->Network().ResetSyncTicks();
        w_.services_->EnableSyncTimer(syncTimerOn);
        if (settings.NetworkMode && !wasNetwork)
            ShowRefusal(w_.services_->Boxes(),
                        w_.services_->Network().AttachSyncFile(ReadShortString(settings.CurrentFile)));
    }

    // One pass over macros 1..Count, with Count clamped to 0..kMaxMacros so Kinds is never indexed
    // past its size. System macros and unreadable records enter no list. Every other record
    // becomes a tab-separated candidate line of activation, nickname and scope; popup menus also
    // enter menus with their shown item count.
    void FillMacroLists(QuickWizardParts& parts) {
        const ActivationTable& t = *w_.app_.table;
        const int count = std::clamp(t.Count, 0, kMaxMacros);
        for (int k = 1; k <= count; ++k) {
            const std::uint16_t kind = t.Kinds[k - 1];
            if (kind == static_cast<std::uint16_t>(MacroKind::System)) continue;
            MacroRecord r{};
            if (!w_.services_->File().ReadRecord(k, r)) continue;
            const std::string nickname = ReadShortString(r.Nickname);
            if (kind == static_cast<std::uint16_t>(MacroKind::PopupMenu))
                parts.menus.push_back({k, nickname, static_cast<int>(MenuItemsToShow(r, count).size())});
            parts.menuCandidates.push_back(
                {k, ActivationText(r) + "\t" + nickname + "\t" + ReadShortString(r.ScopeText)});
            const std::string trimmed = Trimmed(nickname);
            // Only records with a non-blank nickname are listed, but the untrimmed nickname is
            // stored; trimming only decides.
            if (!trimmed.empty()) parts.macros.push_back({k, nickname});
        }
        // std::string's < compares bytes, so case matters; menus and menuCandidates stay in file
        // order.
        std::sort(parts.macros.begin(), parts.macros.end(),
                  [](const MacroChoice& a, const MacroChoice& b) { return a.nickname < b.nickname; });
    }

    MainWindow& w_;
    WizardOutcome outcome_;
    MacroRecord record_{};
    bool held_ = false;
};

// Five fixed submenus; each kind in 1..kTaskWizardCount that QuickWizardAvailable allows goes
// under the group whose caption equals its submenu text, with command id IDM_WIZARD_BASE + kind. A
// group no kind matches still appears, empty.
void MainWindow::AppendWizardMenus(HMENU bar) {
    struct Group {
        const char* caption;
        HMENU menu;
    };
    Group groups[] = {{"&Text and Clipboard", CreatePopupMenu()},
                      {"&System", CreatePopupMenu()},
                      {"&Programs, Windows and Files", CreatePopupMenu()},
                      {"&Web and Miscellaneous", CreatePopupMenu()},
                      {"&Macro Functions", CreatePopupMenu()}};
    for (int kind = 1; kind <= kTaskWizardCount; ++kind) {
        if (!QuickWizardAvailable(kind, true)) continue;
        const WizardKindInfo& info = KindInfo(kind);
        for (Group& g : groups)
            if (info.submenu == g.caption)
                AppendMenuA(g.menu, MF_STRING, static_cast<UINT_PTR>(IDM_WIZARD_BASE + kind),
                            std::string(info.menuEntry).c_str());
    }
    HMENU wizards = CreatePopupMenu();
    for (const Group& g : groups) AppendMenuA(wizards, MF_POPUP, reinterpret_cast<UINT_PTR>(g.menu), g.caption);
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(wizards), "&Wizards");
}

// Ids strictly above IDM_WIZARD_BASE, up to IDM_WIZARD_BASE + kTaskWizardCount, map to kind id -
// IDM_WIZARD_BASE: base + 3 runs kind 3. Anything else returns false, so the caller can try other
// handlers.
bool MainWindow::OnWizardCommand(WORD id) {
    if (id == IDM_FIRST_TIME_SETUP) {
        DoFirstTime();
        return true;
    }
    if (id <= IDM_WIZARD_BASE || id > IDM_WIZARD_BASE + kTaskWizardCount) return false;
    DoQuickWiz(id - IDM_WIZARD_BASE);
    return true;
}

void MainWindow::DoQuickWiz(int kind) {
    // In either browse mode both wizard entry points do nothing.
    if (browseMode_ || strictBrowseMode_) return;
    WizardHost host(*this);
    // The dial-up wizard is refused with a warning before anything is claimed.
    if (kind == kDialUpWizard && !host.DialUpAvailable()) {
        host.Boxes().Show("Warning", kDialUpMissing);
        return;
    }
    ::DoQuickWiz(kind, host);
}

void MainWindow::DoFirstTime() {
    if (browseMode_ || strictBrowseMode_) return;
    // closing_ is passed as a callback, so the shared flow can test it again after each step.
    WizardHost host(*this);
    ::DoFirstTime(host, [this] { return closing_; });
}
