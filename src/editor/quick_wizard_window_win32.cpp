/*
 * Runs a modal Win32 wizard whose page order comes from a PageMachine. Each page's controls are
 * built from PageItems and read back into WizardValues before every move or button action. Next
 * checks the page and then moves on, and the last page ends the wizard with a macro record, a
 * capture request or applied first-time settings in the WizardOutcome. A page is torn down and
 * rebuilt on every move, and also after page buttons through a posted private message, so the
 * handler that triggered it returns first. The sweepstakes kind also hides the wizard while a
 * capture run records keys, and shows it again when the capture ends.
 */
#include "editor/quick_wizard_window_win32.h"

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "activation/icon_files_win32.h"
#include "core/file_exists_win32.h"
#include "core/messages.h"
#include "core/unique_handle_win32.h"
#include "dialogs/hot_key_list_win32.h"
#include "editor/command_dialog_views_win32.h"
#include "editor/dialog_view_win32.h"
#include "editor/form_view_win32.h"
#include "editor/pickers.h"
#include "storage/hot_key_codes.h"
#include "editor/quick_wizard_pages_win32.h"
#include "win32/sample_rows_win32.h"
#include <shellapi.h>

#include <cstdio>

#include "activation/scheduler.h"
#include "capture/capture_run.h"
#include "core/short_string.h"
#include "storage/macro_record_fields.h"
#include "wizards/finishing_step.h"
#include "wizards/first_time_setup.h"
#include "wizards/page_machine.h"
#include "wizards/task_scripts.h"
#include "wizards/wizard_kinds.h"
#include "win32/controls.h"

namespace {

// Fixed ids of the frame's own controls. Page controls take ids upward from kIdFirstItem, so item
// i gets kIdFirstItem + i and an id maps back to items_ by subtraction: 1003 is item 2.
constexpr int kIdBack = 11;
constexpr int kIdNext = IDOK;  // the default button: Enter goes on
constexpr int kIdLogo = 12;
constexpr int kIdFirstItem = 1001;
// Posted, not sent, so the current command handler finishes before the page is rebuilt. wParam
// carries the item index to refocus, and a nonzero lParam means the values were already read.
constexpr UINT kRebuildPage = WM_APP + 1;
// The Back/Next/Cancel row starts 40 units above the wizard's bottom edge.
constexpr int kButtonsTop = kWizardHeight - 40;

// Every direct child but the frame's own buttons and logo: the page's controls, labels included.
BOOL CALLBACK CollectPageChild(HWND child, LPARAM list) noexcept {
    const int id = GetDlgCtrlID(child);
    auto* children = reinterpret_cast<std::vector<HWND>*>(list);
    // The list's first entry is the Next button, so its parent is the frame. EnumChildWindows also
    // visits grandchildren, and those are skipped here together with the frame's buttons and logo.
    if (GetParent(child) != GetParent(children->front()) || id == kIdBack || id == kIdNext || id == IDCANCEL ||
        id == kIdLogo)
        return TRUE;
    // push_back may throw, and an exception must not cross the system callback, so it is caught
    // and FALSE stops the enumeration.
    try {
        children->push_back(child);
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

// Gives the page checks and the script builder file-system answers through PathChecksWin32. A
// folder counts as existing when a short path can be found for it.
class WizardFilesWin32 : public WizardFiles {
public:
    bool FolderExists(const std::string& path) override { return paths_.ShortFolderPath(path).has_value(); }
    std::optional<std::string> ShortPath(const std::string& path) override { return paths_.ShortFilePath(path); }

private:
    PathChecksWin32 paths_;
};

class QuickWizardWindow : public FormItemView {
public:
    // Values start from the kind's defaults at the current clock time, and hot-key usage is
    // counted once from the table. The capture kind then overwrites some defaults from the
    // settings.
    QuickWizardWindow(int kind, QuickWizardParts& parts)
        : kind_(kind),
          parts_(parts),
          values_(DefaultValues(kind, parts.clock.Now())),
          machine_(kind, parts.settings.BypassWizardScreen != 0),
          usage_(CountHotKeyUsage(parts.table)),
          publisher_(parts.table, parts.hooks),
          setup_(FirstTimeSetupModel::FromSettings(parts.settings)) {
        // Passed to the page machine on Open and Move. Finish also uses it to decide whether the
        // new macro joins a menu.
        context_.popupMenusExist = !parts.menus.empty();
        if (kind == kCaptureWizard) SetCaptureDefaults(values_, parts.settings);
    }

    // Withdraws the published window in case the wizard ends while the hot-key entry field still
    // has the focus.
    ~QuickWizardWindow() override { publisher_.Unpublish(); }

    // The order matters. The up-down class is registered before any page can attach a spin. The
    // logo and buttons exist before the first page, so DestroyPage can tell them apart, and the
    // machine is opened before BuildCurrent asks for its page. If the frame cannot be created, the
    // default outcome comes back.
    WizardOutcome Run(HWND owner) {
        const WizardKindInfo& info = KindInfo(kind_);
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&controls);
        if (!CreateFrame(owner, std::string(CaptionPrefix()) + std::string(info.title), {kWizardWidth, kWizardHeight}))
            return outcome_;
        // logoFont_ owns the font and outlives the static that uses it. If creation fails, the
        // logo keeps the default font.
        logoFont_.reset(CreateFontA(-24, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial"));
        HWND logo = AddControl("STATIC", std::string(info.logo), SS_CENTER, RECT{0, 10, kWizardWidth, 50}, kIdLogo);
        if (logo != nullptr && logoFont_)
            SendMessageA(logo, WM_SETFONT, reinterpret_cast<WPARAM>(logoFont_.get()), TRUE);
        // The buttons are 80 wide and aligned to the right: Cancel ends 16 in from the edge, Next
        // sits 10 left of Cancel, and Back sits 5 left of Next.
        const int right = kWizardWidth - 16;
        AddControl("BUTTON", "< &Back", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP,
                   RECT{right - 255, kButtonsTop, right - 175, kButtonsTop + 26}, kIdBack);
        AddControl("BUTTON", "&Next >", BS_DEFPUSHBUTTON | WS_TABSTOP,
                   RECT{right - 170, kButtonsTop, right - 90, kButtonsTop + 26}, kIdNext);
        AddControl("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP,
                   RECT{right - 80, kButtonsTop, right, kButtonsTop + 26}, IDCANCEL);
        machine_.Open(values_, context_);
        BuildCurrent();
        RunModal(FirstPageControl());
        return outcome_;
    }

private:
    // The lambda for system lists caches one list per page. fill runs only the first time a page
    // asks, and later calls return the same vector, whose address stays stable because std::map
    // never moves its nodes.
    PageEnv Env() {
        return PageEnv{values_,
                       parts_,
                       setup_,
                       showKeystrokes_,
                       keystrokeRow_,
                       availableRow_,
                       combinedRow_,
                       [this](const std::string& text) { InsertIntoMemo(text); },
                       [this]() -> const std::vector<std::string>& { return InstalledNames(); },
                       [this]() -> const std::vector<std::string>& { return InstalledPaths(); },
                       [this](int page, std::vector<std::string> (*fill)()) -> const std::vector<std::string>& {
                           auto found = systemLists_.find(page);
                           if (found == systemLists_.end()) found = systemLists_.emplace(page, fill()).first;
                           return found->second;
                       }};
    }

    const std::vector<std::string>& InstalledNames() {
        LoadInstalled();
        return installedNames_;
    }
    const std::vector<std::string>& InstalledPaths() {
        LoadInstalled();
        return installedPaths_;
    }

    // The Start Menu shortcuts to programs, resolved once per wizard: "name.lnk" + the
    // target's file name, and + its short path.
    void LoadInstalled() {
        // The flag is set before loading, so the shortcuts are never read a second time, even if
        // the lists came out empty.
        if (installedLoaded_) return;
        installedLoaded_ = true;
        HCURSOR previous = SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)));  // IDC_WAIT
        PathChecksWin32 paths;
        // Skips an entry that equals an existing one ignoring case, so the first spelling met is
        // kept.
        auto add = [](std::vector<std::string>& list, std::string entry) {
            for (const std::string& e : list)
                if (lstrcmpiA(e.c_str(), entry.c_str()) == 0) return;
            list.push_back(std::move(entry));
        };
        for (const InstalledProgram& p : StartMenuShortcuts()) {
            // The target is tested in an upper-case copy so the checks ignore case. Targets with
            // no ".EXE" anywhere in the path, targets containing WINHELP.EXE, and targets with no
            // short path are left out.
            std::string upper = p.program;
            CharUpperBuffA(upper.data(), static_cast<DWORD>(upper.size()));
            if (upper.find(".EXE") == std::string::npos || upper.find("WINHELP.EXE") != std::string::npos) continue;
            const auto shortPath = paths.ShortFilePath(p.program);
            if (!shortPath) continue;
            // If the target has no backslash, find_last_of gives npos, and npos + 1 wraps to 0, so
            // the whole target is used. For example, "Notes" pointing to C:\Tools\notes.exe gives
            // "Notes.lnknotes.exe".
            add(installedNames_, p.name + ".lnk" + p.program.substr(p.program.find_last_of('\\') + 1));
            add(installedPaths_, p.name + ".lnk" + *shortPath);
        }
        // std::sort compares bytes, so the order is case-sensitive even though duplicates were
        // matched ignoring case.
        std::sort(installedNames_.begin(), installedNames_.end());
        std::sort(installedPaths_.begin(), installedPaths_.end());
        SetCursor(previous);
    }

    //--- the page shown

    void BuildCurrent() {
        DestroyPage();
        const int page = machine_.CurrentPage();
        // On the reminder wizard's page 10 the nickname is filled once from the first 10
        // characters of the text ("Call" stays "Call"). The flag stops later visits from
        // overwriting the user's edit.
        if (page == 10 && kind_ == kReminderWizard && !nicknameFilled_) {
            values_.nickname = values_.text.substr(0, 10);
            nicknameFilled_ = true;
        }
        // The page's buttons keep references into the environment: it lives as long as the window.
        if (!env_) env_ = std::make_unique<PageEnv>(Env());
        items_ = BuildPage(page, *env_);
        // controls_ stays index-for-index with items_, and nullptr marks a control that could not
        // be created.
        for (std::size_t i = 0; i < items_.size(); ++i)
            controls_.push_back(Create(items_[i], kIdFirstItem + static_cast<int>(i)));
        EnableWindow(GetDlgItem(hwnd_, kIdBack), machine_.BackEnabled());
        SetText(kIdNext, machine_.AtLast() ? "&Finish" : "&Next >");
    }

    HWND Create(const PageItem& item, int id) {
        const FormItem& f = item.form;
        HWND control = nullptr;
        switch (item.special) {
            // The entry is read-only: its text changes only through the hot-key list or the
            // hot-key entry message. Its id is remembered for the list, so the entry must come
            // earlier on the page. Otherwise entryId_ is still 0 from DestroyPage.
            case PageItem::Special::HotKeyEntry:
                control = AddEdit(id, f.bounds, 60);
                SendMessageA(control, EM_SETREADONLY, TRUE, 0);
                // A code of -1 means no hot key, and the field then stays empty.
                if (values_.hotKeyCode >= 0) SetText(id, HotKeyName(static_cast<std::uint16_t>(values_.hotKeyCode)));
                entryId_ = id;
                break;
            case PageItem::Special::HotKeyList: {
                control = AddControl("LISTBOX", "",
                                     LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP,
                                     f.bounds, id, WS_EX_CLIENTEDGE);
                // The row height is 16 pixels scaled, the same value WM_MEASUREITEM reports.
                hotKeys_ = std::make_unique<HotKeyListView>(control, GetDlgItem(hwnd_, entryId_), scale_.Px(16));
                hotKeys_->Fill(usage_);
                if (values_.hotKeyCode >= 0) hotKeys_->Select(static_cast<std::uint16_t>(values_.hotKeyCode));
                break;
            }
            case PageItem::Special::IconButton: {
                // The text is the button's name for a screen reader; the icon covers it.
                control = AddControl("BUTTON", kIconButtonName, BS_PUSHBUTTON | BS_ICON | WS_TABSTOP | WS_GROUP,
                                     f.bounds, id);
                const int size = scale_.Px(32);
                // The icon comes from the Icons folder under the program folder at 32 scaled
                // pixels. pageIcon_ keeps it alive while the button shows it, until the next icon
                // page replaces it.
                pageIcon_ = LoadMacroIcon(parts_.appDir + "\\Icons", values_.iconName, size);
                // A host without the built-in icons shows the system's, which is shared.
                HICON shown = pageIcon_ ? pageIcon_.get() : LoadIconA(nullptr, MAKEINTRESOURCEA(32512));
                SendMessageA(control, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(shown));
                break;
            }
            case PageItem::Special::SampleList: {
                control =
                    AddControl("LISTBOX", "",
                               LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP | WS_GROUP,
                               f.bounds, id, WS_EX_CLIENTEDGE);
                // The selection index comes from the form's callback, when one is given.
                for (const std::string& row : f.rows) ListBoxAdd(control, row);
                if (f.selected) SendMessageA(control, LB_SETCURSEL, static_cast<WPARAM>(f.selected()), 0);
                break;
            }
            case PageItem::Special::MenuItems: {
                control =
                    AddControl("LISTBOX", "", LBS_MULTIPLESEL | LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_TABSTOP,
                               f.bounds, id, WS_EX_CLIENTEDGE);
                // Two tab stops split each candidate's text into columns. LB_SETSEL takes the
                // selected flag in wParam and the row index in lParam.
                int stops[] = {110, 220};
                SendMessageA(control, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(stops));
                const auto& rows = parts_.menuCandidates;
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    ListBoxAdd(control, rows[i].nickname);
                    const bool chosen = std::find(values_.menuItems.begin(), values_.menuItems.end(), rows[i].record) !=
                                        values_.menuItems.end();
                    SendMessageA(control, LB_SETSEL, chosen, static_cast<LPARAM>(i));
                }
                break;
            }
            default: control = AddFormItem(f, id, WS_GROUP); break;
        }
        // The first control made for a field wins, and later items that share the field don't
        // replace it.
        if (f.field != 0 && fieldControls_.count(f.field) == 0) fieldControls_[f.field] = id;
        if (f.setText) SetText(id, f.text());
        if (f.checked) Check(id, f.checked());
        // With UDS_SETBUDDYINT the up-down writes its position into the field when it is attached,
        // which is why the text is set again below.
        if (control != nullptr && item.spin) {
            AttachSpin(control, *item.spin);
            if (f.setText) SetText(id, f.text());  // the field keeps its text, not the spin's start position
        }
        if (control != nullptr && !item.enabled) EnableWindow(control, FALSE);
        return control;
    }

    // The up-down control sits inside the field's right end and steps it within the range;
    // the arrow keys step it too while the field has the focus.
    void AttachSpin(HWND edit, SpinRange range) {
        // It is made with an empty rectangle, and UDS_ALIGNRIGHT places it at the buddy's right
        // edge once the buddy is set. It is not kept in controls_, so DestroyPage removes it
        // through the child enumeration.
        HWND spin = AddControl(UPDOWN_CLASSA, "", UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_NOTHOUSANDS | UDS_ARROWKEYS,
                               RECT{0, 0, 0, 0}, -1);
        if (spin == nullptr) return;
        SendMessageA(spin, UDM_SETRANGE32, static_cast<WPARAM>(range.low), static_cast<LPARAM>(range.high));
        SendMessageA(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
    }

    void DestroyPage() {
        // The entry field may be the one holding the focus: hand the keys back first.
        publisher_.Unpublish();
        // The hot-key list view is dropped before the list box it wraps is destroyed.
        hotKeys_.reset();
        for (HWND control : controls_)
            if (control != nullptr) DestroyWindow(control);
        // Labels carry no id of their own; they are children made after the buttons.
        std::vector<HWND> strays{GetDlgItem(hwnd_, kIdNext)};
        EnumChildWindows(hwnd_, CollectPageChild, reinterpret_cast<LPARAM>(&strays));
        for (std::size_t i = 1; i < strays.size(); ++i) DestroyWindow(strays[i]);
        controls_.clear();
        items_.clear();
        fieldControls_.clear();
        entryId_ = 0;
    }

    // The page's first field; in a group of choices, the one chosen.
    HWND FirstPageControl() const {
        // Skips labels, disabled items and controls that failed. In a run of radio buttons the
        // enabled checked one wins, otherwise the first radio of the run: with A unchecked and B
        // checked, B gets the focus. A page with nothing to focus falls back to Next.
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].form.kind == FormItem::Kind::Label || !items_[i].enabled || controls_[i] == nullptr) continue;
            if (items_[i].form.kind != FormItem::Kind::Radio) return controls_[i];
            for (std::size_t j = i; j < items_.size() && items_[j].form.kind == FormItem::Kind::Radio; ++j)
                if (items_[j].enabled && items_[j].form.checked && items_[j].form.checked()) return controls_[j];
            return controls_[i];
        }
        return GetDlgItem(hwnd_, kIdNext);
    }

    int ListSelection(HWND list) const {
        const LRESULT index = ListBoxSelection(list);
        // LB_ERR, meaning no selection, becomes -1.
        return index == LB_ERR ? -1 : static_cast<int>(index);
    }

    // Copies each control's state back through the item's callbacks. The entry field is skipped
    // because its code is kept by the list and by the hot-key entry message. Menu items are
    // rebuilt in candidate order.
    void ReadPage() {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const PageItem& item = items_[i];
            const FormItem& f = item.form;
            const int id = kIdFirstItem + static_cast<int>(i);
            if (item.special == PageItem::Special::HotKeyList) {
                const auto code = hotKeys_ ? hotKeys_->SelectedCode() : std::nullopt;
                // With no list view the code becomes -1.
                values_.hotKeyCode = code ? *code : -1;
                continue;
            }
            if (item.special == PageItem::Special::HotKeyEntry) continue;
            if (item.special == PageItem::Special::MenuItems) {
                values_.menuItems.clear();
                const auto& rows = parts_.menuCandidates;
                for (std::size_t r = 0; r < rows.size(); ++r)
                    if (SendMessageA(controls_[i], LB_GETSEL, r, 0) > 0) values_.menuItems.push_back(rows[r].record);
                continue;
            }
            if (f.kind == FormItem::Kind::List && f.select) f.select(ListSelection(controls_[i]));
            if (f.setText) f.setText(Text(id));
            // choose runs only for a checked control and clear only for an unchecked one, each
            // only when the item defines it.
            if (f.choose && Checked(id))
                f.choose();
            else if (f.clear && !Checked(id))
                f.clear();
        }
    }

    void Go(Travel travel) {
        ReadPage();
        // If the machine refuses the move, the old page stays in place, values included.
        if (!machine_.Move(travel, values_, context_)) return;
        BuildCurrent();
        SetFocus(FirstPageControl());
    }

    //--- buttons

    void OnOk() override {
        ReadPage();
        const int page = machine_.CurrentPage();
        std::optional<Refusal> refusal;
        // Page 66 is checked by the setup model. Every other page is checked with the file-system
        // adapter, message boxes, hot-key usage, the current time and the menus.
        if (page == 66) {
            refusal = setup_.CheckPrefix();
            if (refusal) refusal->field = static_cast<int>(WizField::Text);  // the prefix field
        } else {
            WizardFilesWin32 files;
            CheckContext check{files, Boxes(), usage_, parts_.clock.Now(), parts_.menus};
            refusal = CheckPage(page, values_, check);
        }
        // A refusal stops here and the page is not left.
        if (refusal) return Refuse(Refusal{refusal->message, refusal->field});
        if (machine_.AtLast()) return Finish();
        // On page 72 the capture must start before moving on. If it cannot start, the wizard stays
        // on the page.
        if (page == 72 && !StartSweep()) return;
        Go(Travel::Forward);
    }

    // Setup and capture kinds have their own endings. For the sweepstakes kind the task script is
    // replaced by one built from the capture, and if that fails the wizard stays open.
    void Finish() {
        if (kind_ == kFirstTimeSetup) return FinishSetup();
        if (kind_ == kCaptureWizard) return FinishCapture();
        WizardFilesWin32 files;
        std::string script = TaskScript(values_, files);
        if (kind_ == kSweepsWizard) {
            const auto sweep = SweepScriptFromCapture();
            if (!sweep) return;
            script = *sweep;
        }
        // Works on a copy, so a refused FinishRecord leaves the shared buffer unchanged.
        MacroRecord record = parts_.recordBuffer;
        if (auto refusal = FinishRecord(values_, script, Boxes(), parts_.clock.Now(), record))
            return Refuse(Refusal{refusal->message, refusal->field});
        parts_.recordBuffer = record;
        outcome_.recordAdded = true;
        outcome_.trayMenusChanged = kind_ == kMenuWizard && values_.menuInTray;
        // joinMenu is the chosen menu record only when popup menus exist and the user asked to add
        // the macro; otherwise it is 0.
        outcome_.joinMenu = context_.popupMenusExist && values_.addToMenu ? values_.menuRecord : 0;
        EndModal(true);
    }

    // The capture wizard's end: the new macro without a script, and the capture it asks for.
    // The reserved-key question is not asked: the key also ends the capture.
    void FinishCapture() {
        // Starts from a zeroed record. Only the hot key, nickname, icon, kind, timer and modified
        // time are filled, and the record is active and top-most only.
        MacroRecord record{};
        SetHotKeyCode(record, static_cast<std::uint16_t>(values_.hotKeyCode));
        record.Active = 1;
        WriteShortString(record.Nickname, Trimmed(values_.nickname));
        WriteShortString(record.IconName, values_.iconName);
        SetKind(record, MacroKind::Global);
        record.TopMostOnly = 1;
        const LocalTime now = parts_.clock.Now();
        DefaultTimer(record, now);
        SetLastModified(record, ToDateTime(now));
        parts_.recordBuffer = record;
        outcome_.recordAdded = true;
        outcome_.startCapture = true;
        outcome_.capture = CaptureChoiceOf(values_);
        EndModal(true);
    }

    void FinishSetup() {
        // Apply reports whether the network option was turned on, and only then is the sync file
        // attached. A failed save is reported, but the wizard still ends.
        const bool networkTurnedOn = setup_.Apply(parts_.settings);
        if (networkTurnedOn && parts_.attachSyncFile != nullptr) parts_.attachSyncFile(parts_.context);
        if (parts_.saveSettings != nullptr && !parts_.saveSettings(parts_.context))
            Boxes().Show("Error", "The settings could not be saved.");
        outcome_.firstTimeChoices = setup_.choices;
        EndModal(true);
    }

    // Takes the last Memo item on the page. It edits values_.text, not the control, and relies on
    // ReadPage having copied the memo before the button ran. The rebuild then shows the result.
    void InsertIntoMemo(const std::string& text) {
        HWND memo = nullptr;
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].special == PageItem::Special::Memo) memo = controls_[i];
        if (memo == nullptr) return;
        DWORD start = 0, end = 0;
        SendMessageA(memo, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        std::string& value = values_.text;
        // The limit counts the whole current text plus the insert, before any selected text is
        // removed. When it is exceeded, nothing changes.
        if (value.size() + text.size() > kMaxScriptLength) {
            Boxes().Show("Error", "Text exceeds maximum length.  Text not added.");
            return;
        }
        // The edit control counts a line break as two characters, as the text holds it.
        start = std::min<DWORD>(start, static_cast<DWORD>(value.size()));
        // The end is kept between start and the text length. For "abcdef" with selection 2..4,
        // inserting "XY" gives "abXYef" and the caret goes to 4.
        end = std::min<DWORD>(std::max(start, end), static_cast<DWORD>(value.size()));
        value.replace(start, end - start, text);
        memoCaret_ = static_cast<int>(start + text.size());
    }

    void AfterPageButton() {
        BuildCurrent();
        // -1 means no insertion is waiting, so the rebuilt page keeps its normal focus.
        if (memoCaret_ < 0) return;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].special != PageItem::Special::Memo) continue;
            SendMessageA(controls_[i], EM_LIMITTEXT, kMaxScriptLength, 0);
            SetFocus(controls_[i]);
            SendMessageA(controls_[i], EM_SETSEL, static_cast<WPARAM>(memoCaret_), static_cast<LPARAM>(memoCaret_));
        }
        // Reset so later rebuilds don't move the caret again.
        memoCaret_ = -1;
    }

    void OnCommand(int id, int notification) override {
        if (id == kIdBack) return Go(Travel::Backward);
        if (id == IDCANCEL) return Cancel();
        const int index = id - kIdFirstItem;
        // Ids outside the page's range, including any from the base class, go to DialogView.
        if (index < 0 || index >= static_cast<int>(items_.size())) return DialogView::OnCommand(id, notification);
        const PageItem& item = items_[static_cast<std::size_t>(index)];
        if (item.special == PageItem::Special::HotKeyEntry) {
            // The wizard's window id is published only while the entry field has the focus.
            if (notification == EN_SETFOCUS) publisher_.Publish(static_cast<WindowId>(HandleToULong(hwnd_)));
            if (notification == EN_KILLFOCUS) publisher_.Unpublish();
            return;
        }
        if (item.special == PageItem::Special::HotKeyList) {
            if (notification == LBN_SELCHANGE && hotKeys_) {
                hotKeys_->OnSelectionChanged();
                if (const auto code = hotKeys_->SelectedCode()) values_.hotKeyCode = *code;
            }
            return;
        }
        if (notification == BN_CLICKED && item.form.kind == FormItem::Kind::Button && item.form.press) {
            // The page is read before the press so the callback sees current values. The rebuild
            // is posted with lParam 1 so OnRebuild won't read the old controls again and overwrite
            // what the press changed.
            ReadPage();
            // A copy: the dialog a button opens runs a message loop that may rebuild the page.
            const auto press = item.form.press;
            press(hwnd_);
            // The page may have been reshaped by what the button did.
            PostMessageA(hwnd_, kRebuildPage, static_cast<WPARAM>(index), 1);
            return;
        }
        if (notification == LBN_DBLCLK && item.form.kind == FormItem::Kind::List && item.form.doubleClick) {
            ReadPage();
            const auto doubleClick = item.form.doubleClick;
            doubleClick();
            PostMessageA(hwnd_, kRebuildPage, static_cast<WPARAM>(index), 1);
            return;
        }
        // Here lParam is 0, so OnRebuild reads the page first and the click's own effect, such as
        // a new check state, is kept before the page is reshaped.
        if (notification == BN_CLICKED && item.rebuild)
            PostMessageA(hwnd_, kRebuildPage, static_cast<WPARAM>(index), 0);
    }

    void OnRebuild(int index, bool valuesCurrent) {
        if (!valuesCurrent) ReadPage();
        AfterPageButton();
        // If the focused control was destroyed by the rebuild, or the focus is not on a visible
        // direct child, the control at the same index on the new page gets the focus, or else the
        // page's first field.
        if (GetFocus() == nullptr || GetParent(GetFocus()) != hwnd_ || !IsWindowVisible(GetFocus())) {
            if (index >= 0 && index < static_cast<int>(controls_.size()) &&
                controls_[static_cast<std::size_t>(index)] != nullptr)
                SetFocus(controls_[static_cast<std::size_t>(index)]);
            else
                SetFocus(FirstPageControl());
        }
    }

    void Cancel() {
        // An active capture is ended without showing the windows again, and the outcome is cleared
        // so the caller sees nothing added.
        if (sweepCapturing_) EndSweep(false);
        outcome_ = WizardOutcome{};
        EndModal(false);
    }

    //--- the sweepstakes wizard's capture

    // The wizard becomes the capture window, the guide program starts, and the program hides
    // while the user fills the entry form in the browser.
    bool StartSweep() {
        // parts_.capture is non-null here, because RunQuickWizard refuses the sweepstakes kind
        // without a capture run.
        CaptureRun& run = *parts_.capture;
        if (!run.BeginSweepCapture(static_cast<WindowId>(HandleToULong(hwnd_)))) return false;
        sweepCapturing_ = true;
        const std::string guide = parts_.appDir + "\\GUIDEWIN.EXE";
        // The guide receives the wizard's handle in decimal on its command line.
        const std::string parameters = "ZAB " + std::to_string(HandleToULong(hwnd_));
        const auto started = reinterpret_cast<INT_PTR>(
            ShellExecuteA(hwnd_, "open", guide.c_str(), parameters.c_str(), parts_.appDir.c_str(), SW_SHOWNORMAL));
        // ShellExecuteA returns a value above 32 on success.
        if (started <= 32) {
            // Without the guide nobody would end the capture: the user is told and stays here.
            EndSweep(false);
            Boxes().Show("Error", "The sweepstakes guide " + guide + " could not be started.");
            return false;
        }
        // The owner is remembered so EndSweep can show it again.
        ownerHidden_ = GetWindow(hwnd_, GW_OWNER);
        if (ownerHidden_ != nullptr) ShowWindow(ownerHidden_, SW_HIDE);
        ShowWindow(hwnd_, SW_HIDE);
        return true;
    }

    void EndSweep(bool showAgain) {
        // The flag is cleared first, so later capture messages are ignored. With showAgain false,
        // as on cancel or a failed start, the windows stay as they are.
        sweepCapturing_ = false;
        parts_.capture->EndSweepCapture();
        if (!showAgain) return;
        // The owner comes back only when the settings don't keep the program in the tray or
        // hidden.
        if (ownerHidden_ != nullptr && !InTrayOrHidden(parts_.settings)) ShowWindow(ownerHidden_, SW_SHOW);
        ShowWindow(hwnd_, SW_SHOW);
        SetForegroundWindow(hwnd_);
        SetFocus(FirstPageControl());
    }

    // The recorded keys, inline when they fit, otherwise moved into the first free spill file.
    std::optional<std::string> SweepScriptFromCapture() {
        CaptureRun& run = *parts_.capture;
        const std::string file = run.CaptureFilePath();
        std::string captured;
        if (FILE* in = std::fopen(file.c_str(), "rb")) {
            char buffer[4096];
            std::size_t got;
            // Reading stops once the text is over the inline limit, so at most one buffer past it
            // is read. A missing file leaves the text empty, and the script is then inline and
            // empty.
            while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0 && captured.size() <= kSweepInlineLimit)
                captured.append(buffer, got);
            std::fclose(in);
        }
        if (captured.size() <= kSweepInlineLimit) {
            DeleteFileA(file.c_str());
            return SweepScript(captured, "");
        }
        // Tries spill paths 0 through 9999, skipping existing ones. A failed move stops the search
        // and shows the error.
        for (int n = 0; n < 10000; ++n) {
            const std::string spill = run.SpillFilePath(n);
            if (PathExists(spill)) continue;
            if (!MoveFileA(file.c_str(), spill.c_str())) break;
            return SweepScript("", spill);
        }
        Boxes().Show("Error", "The recorded entry could not be kept in a text file.");
        return std::nullopt;
    }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case UM_HOTKEYENTRY:
                // Codes above kLastHotKeyCode, or any code while no list is on the page, are
                // ignored.
                if (hotKeys_ && wParam <= static_cast<WPARAM>(kLastHotKeyCode)) {
                    hotKeys_->OnHotKeyEntry(wParam);
                    values_.hotKeyCode = static_cast<int>(wParam);
                }
                return 0;
            case kRebuildPage: OnRebuild(static_cast<int>(wParam), lParam != 0); return 0;
            case UM_CAPTURECHAR:
                if (sweepCapturing_)
                    parts_.capture->OnCaptureChar(static_cast<std::uint32_t>(wParam),
                                                  static_cast<std::uint32_t>(lParam));
                return 0;
            case UM_CAPTUREEND:
                if (sweepCapturing_) EndSweep(true);
                return 0;
            case WM_MEASUREITEM: {
                auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
                // Only list boxes get the 16 scaled pixel row height; other owner-drawn controls
                // fall through to the base class.
                if (item->CtlType != ODT_LISTBOX) break;
                item->itemHeight = static_cast<UINT>(scale_.Px(16));
                return TRUE;
            }
            case WM_DRAWITEM: {
                const auto& draw = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
                // The hot-key list draws its own rows first. Otherwise sample lists are found by
                // control id.
                if (hotKeys_ && hotKeys_->OnDrawItem(draw)) return TRUE;
                const int index = static_cast<int>(draw.CtlID) - kIdFirstItem;
                if (draw.CtlType == ODT_LISTBOX && index >= 0 && index < static_cast<int>(items_.size()) &&
                    items_[static_cast<std::size_t>(index)].special == PageItem::Special::SampleList) {
                    DrawSampleRow(draw);
                    return TRUE;
                }
                break;
            }
            case WM_CTLCOLORSTATIC:
                if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == kIdLogo) {
                    HDC dc = reinterpret_cast<HDC>(wParam);
                    SetTextColor(dc, RGB(0, 0, 255));
                    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
                    // A system colour brush is returned, so it is not deleted.
                    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
                }
                break;
            // Closing the window takes the same path as Cancel.
            case WM_CLOSE: Cancel(); return 0;
            default: break;
        }
        return DialogView::HandleMessage(message, wParam, lParam);
    }

    int kind_;
    // The caller's parts must outlive the window, which keeps only a reference.
    QuickWizardParts& parts_;
    WizardValues values_;
    PageMachine machine_;
    PageContext context_;
    HotKeyUsage usage_;
    SecondWindowPublisher publisher_;
    FirstTimeSetupModel setup_;
    WizardOutcome outcome_;

    // items_ and controls_ are parallel: index i in both is the same page item.
    std::vector<PageItem> items_;
    std::vector<HWND> controls_;
    std::unique_ptr<HotKeyListView> hotKeys_;
    UniqueHicon pageIcon_;  // page 10's icon button shows it
    // 0 when the current page has no hot-key entry field.
    int entryId_ = 0;
    bool showKeystrokes_ = false;
    int keystrokeRow_ = -1;
    int memoCaret_ = -1;
    bool nicknameFilled_ = false;
    std::vector<std::string> installedNames_;
    std::vector<std::string> installedPaths_;
    // Keyed by page number, so each page's system list is filled at most once per wizard.
    std::map<int, std::vector<std::string>> systemLists_;
    int availableRow_ = -1;
    int combinedRow_ = -1;
    bool installedLoaded_ = false;
    UniqueHfont logoFont_;
    std::unique_ptr<PageEnv> env_;
    bool sweepCapturing_ = false;
    // The owner window hidden during a sweepstakes capture, or null.
    HWND ownerHidden_ = nullptr;
};

}  // namespace

// A kind is available only if it is a wizard kind, the sweepstakes kind has a capture run, and
// every page in the kind's sequence can be built. One missing page rules out the whole wizard.
bool QuickWizardAvailable(int kind, bool captureRun) {
    if (!IsWizardKind(kind)) return false;
    if (kind == kSweepsWizard && !captureRun) return false;
    for (int page : PageSequence(kind))
        if (!PageBuilt(page)) return false;
    return true;
}

WizardOutcome RunQuickWizard(HWND owner, int kind, QuickWizardParts& parts) {
    // An unavailable kind returns the default outcome, with nothing added. The window lives for
    // the modal run, and its destructor withdraws the publisher.
    if (!QuickWizardAvailable(kind, parts.capture != nullptr)) return {};
    QuickWizardWindow window(kind, parts);
    return window.Run(owner);
}
