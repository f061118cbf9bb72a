// The script editor ("Macro Scripting Editor"): the command list, the script's lines and the
// macro's properties, over ScriptEditorModel.
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "editor/dialog_view_win32.h"
#include "editor/scripting_wizard_win32.h"
#include "editor/editors.h"
#include "editor/line_dialogs_win32.h"
#include "editor/properties_area_win32.h"
#include "editor/script_editor_model.h"
#include "storage/macro_record_fields.h"
#include "storage/std_file_access.h"
#include "win32/layout.h"
#include "win32/controls.h"

namespace {

// Control IDs count up from 100. The menu IDs start at 150 and at kMenuCommand, so OnCommand can
// tell the three ranges apart; a command menu item's ID is kMenuCommand plus its kind.
enum Id {
    kOptionBox = 100,
    kScript,
    kOptionLabel,
    kScriptLabel,
    kTextName,
    kAddButton,
    kInsertBefore,
    kInsertAfter,
    kDoUp,
    kDoDown,
    kDoEdit,
    kDoCopy,
    kDoDelete,
    kWizardButton,
    kMenuSave = 150,
    kMenuHelp,
    kMenuCommand = 1000,  // + the kind preselected; + 200 for the text file without the editor choice
};

// The single menu ID for the Insert a Text File entry, whose table kind is negative. OnCommand
// turns it back into kind 15 and opens it without the script-editor choice.
constexpr int kTextFileMenu = kMenuCommand + 200 + 15;

// A Commands menu item: its caption, with & marking the access key, and the command kind whose
// dialog it opens. A negative kind marks the text-file entry.
struct MenuEntry {
    const char* caption;
    CommandKind kind;
};
struct SubMenu {
    const char* caption;
    std::vector<MenuEntry> entries;
};

// A function-local static, built on first use and shared by every editor window.
const std::vector<SubMenu>& CommandMenus() {
    static const std::vector<SubMenu> menus = {
        {"Macro Con&trol",
         {{"Display a Text &Box", 54},
          {"Insert a &Delay", 4},
          {"&Load New Macro File", 14},
          {"Ma&cro Pause", 5},
          {"Play, Delete, &Activate Macros", 51},
          {"&Repeat Loop", 6},
          {"Set &Keyboard or Mouse Speed", 8},
          {"&Wait For Window", 93}}},
        {"P&rograms / Files",
         {{"&Activate / Launch Programs", 33},
          {"&Delete, Copy, Rename Files, etc.", 46},
          {"&FTP Download", 44},
          {"&Launch a Web Site", 43},
          {"&Open Folder In Explorer", 66},
          {"Pla&y a Sound", 13},
          {"Play a &Video Clip", 55}}},
        {"System / Wind&ows",
         {{"&Audio CD Functions", 56},
          {"&Dial-Up Networking", 94},
          {"Maximize, Minimize, etc &Windows", 19},
          {"&Network Connections", 52},
          {"&Reboot, Logoff, Shutdown", 75},
          {"Screen Sa&ver Settings, Wallpaper", 81},
          {"Set a Window Si&ze or Position", 16},
          {"Set De&fault Printer", 72},
          {"Set S&creen Resolution", 73},
          {"Spea&ker Controls", 87},
          {"T&ile, Cascade, Minimize Desktop", 67}}},
        {"Te&xt / Mouse",
         {{"&Alt, Ctrl, Shift, Win Down and Up", 40},
          {"&Clipboard Functions (copy, paste)", 37},
          {"Enter a Comment or &Remark", 29},
          {"&Enter Text, Symbols, Keystrokes", 1},
          {"&Insert a Text File", -15},
          {"Insert &Date (current, past or future)", 2},
          {"I&nsert Time", 3},
          {"M&ouse Clicks, Movements, Wheel", 24}}},
    };
    return menus;
}

// Binary mode hands the bytes to the parser unchanged. The result is nullopt when the file can't
// be opened or a read fails hard (badbit). An empty file gives an empty string, not nullopt.
std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool WriteWhole(const std::string& path, const std::string& text) { return ReplaceWholeFile(path, text); }

// Modal window for one macro. The model owns the script lines, PropertiesArea shows the macro's
// fields on the right, and this class turns list, button and menu events into model calls,
// refilling the list after each.
class ScriptEditorView : public DialogView {
public:
    explicit ScriptEditorView(EditorServices& services) : services_(services) { UseBoxes(services.boxes); }

    // Order: the properties are filled from the request and opened on the record before any window
    // exists, and an existing macro's script is loaded. Then the frame is built, the properties
    // area placed at x 690, and the list filled. The window is made resizable last, because it
    // measures the created controls. Focus starts on the nickname field.
    bool Run(HWND owner, const EditRequest& request, MacroRecord& record) {
        record_ = &record;
        store_ = request.store;
        ScriptEditorModel& m = model_;
        m.properties.type = request.type;
        m.properties.existing = request.existing;
        m.properties.forceSpecific = request.forceSpecific;
        // Without a clock the properties open with a default LocalTime.
        const LocalTime today = services_.clock != nullptr ? services_.clock->Now() : LocalTime{};
        m.properties.Open(record, IconExists(), today);
        if (request.existing) m.Load(ScriptOf(record));
        area_ = std::make_unique<PropertiesArea>(m.properties, services_, record);
        if (!Build(owner)) return false;
        area_->Create(hwnd_, 690, 8, request.hotKeyName);
        FillScript();
        MakeResizable();
        return RunModal(GetDlgItem(hwnd_, PropertiesArea::kNickName));
    }

private:
    // The callback captures a copy of the program folder and checks icon names against it.
    std::function<bool(const std::string&)> IconExists() const {
        return [folder = services_.programFolder](const std::string& name) { return IconFileInFolder(folder, name); };
    }
    int Px(int v) const { return services_.scale.Px(v); }
    // Layout in 96-DPI units: the dialog base scales what it creates.

    bool Build(HWND owner) {
        constexpr int kWidth = 1000, kHeight = 480;
        if (!CreateFrame(owner, model_.properties.Caption("Macro Scripting Editor"), SIZE{kWidth, kHeight}))
            return false;
        BuildMenu(kHeight);
        AddControl("STATIC", "Co&mmands", SS_LEFT, At(10, 8, 200, 16), kOptionLabel);
        // LBS_SORT orders rows by name, so a row index is not a kind. Each row stores its kind as
        // item data, and AddALine reads that back.
        HWND options = AddControl("LISTBOX", "", LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_TABSTOP | WS_GROUP,
                                  At(10, 26, 200, kHeight - 72), kOptionBox, WS_EX_CLIENTEDGE);
        for (CommandKind kind = 1; kind <= kCommandKindCount; ++kind) {
            const std::string name(CommandName(kind));
            const LRESULT row = ListBoxAdd(options, name);
            // A failed add returns a negative row, which gets no item data.
            if (row >= 0) SendMessageA(options, LB_SETITEMDATA, static_cast<WPARAM>(row), kind);
        }
        const char* captions[] = {"&Add", "I&nsert ^", "&Insert v", "&Up", "&Down", "&Edit", "Cop&y", "De&lete"};
        // The eight buttons take consecutive IDs from kAddButton in caption order, which matches
        // the enum order. From the fourth button on, a 16-unit gap separates the move and edit
        // buttons from the add buttons. Example: Up sits at y 26 + 3*32 + 16 = 138.
        for (int i = 0; i < 8; ++i)
            AddControl("BUTTON", captions[i], BS_PUSHBUTTON | WS_TABSTOP | (i == 0 ? WS_GROUP : 0),
                       At(220, 26 + i * 32 + (i >= 3 ? 16 : 0), 80, 26), kAddButton + i);
        // Alt+Z: the scripting wizard.
        AddControl("BUTTON", "Wi&zard", BS_PUSHBUTTON | WS_TABSTOP, At(220, 26 + 8 * 32 + 24, 80, 26), kWizardButton);
        AddControl("STATIC", "Macro &Script", SS_LEFT, At(310, 8, 200, 16), kScriptLabel);
        AddControl("LISTBOX", "", LBS_NOTIFY | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | WS_GROUP,
                   At(310, 26, 370, kHeight - 72), kScript, WS_EX_CLIENTEDGE);
        // A wide horizontal extent lets deeply indented or long lines scroll sideways.
        SendDlgItemMessageA(hwnd_, kScript, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(Px(1200)), 0);
        // Names the text file being edited; hidden until text-file mode starts.
        AddControl("STATIC", "", SS_LEFT | SS_SUNKEN, At(690, 8, 300, 40), kTextName);
        ShowWindow(GetDlgItem(hwnd_, kTextName), SW_HIDE);
        // Save carries kIdOk and is the default push button.
        AddControl("BUTTON", "Sa&ve", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, At(740, kHeight - 36, 75, 25), kIdOk);
        AddControl("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, At(825, kHeight - 36, 75, 25), kIdCancel);
        AddControl("BUTTON", "&Help", BS_PUSHBUTTON | WS_TABSTOP, At(910, kHeight - 36, 75, 25), kIdHelp);
        return true;
    }

    // Builds File, Commands (one popup per SubMenu) and Help. It then grows the window by whatever
    // height the menu bar took from the client area, so the client keeps the layout height.
    // Example: a client of 430 px against Px(480) = 480 grows the window by 50.
    void BuildMenu(int height) {
        HMENU bar = CreateMenu();
        HMENU file = CreatePopupMenu();
        AppendMenuA(file, MF_STRING, kMenuSave, "&Save");
        AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(file, MF_STRING, kIdCancel, "E&xit");
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
        HMENU commands = CreatePopupMenu();
        for (const SubMenu& sub : CommandMenus()) {
            HMENU popup = CreatePopupMenu();
            for (const MenuEntry& entry : sub.entries) {
                // Example: kind 54 gets ID 1054, while the negative text-file kind gets
                // kTextFileMenu.
                const int id = entry.kind < 0 ? kTextFileMenu : kMenuCommand + entry.kind;
                AppendMenuA(popup, MF_STRING, static_cast<UINT_PTR>(id), entry.caption);
            }
            AppendMenuA(commands, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), sub.caption);
        }
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(commands), "C&ommands");
        AppendMenuA(bar, MF_STRING, kMenuHelp, "&Help");
        SetMenu(hwnd_, bar);
        RECT client{}, window{};
        GetClientRect(hwnd_, &client);
        GetWindowRect(hwnd_, &window);
        SetWindowPos(hwnd_, nullptr, 0, 0, window.right - window.left,
                     window.bottom - window.top + (Px(height) - client.bottom), SWP_NOMOVE | SWP_NOZORDER);
    }

    // The frame takes the size kept in the settings, never less than its layout; the lists grow
    // with it and the controls on the right and the bottom keep their distance to the edges.
    void MakeResizable() {
        // A sizing border is added after the controls exist. The frame is then recomputed from the
        // current client area with the new style, and that size becomes the minimum tracking size.
        SetWindowLongPtrA(hwnd_, GWL_STYLE, GetWindowLongPtrA(hwnd_, GWL_STYLE) | WS_THICKFRAME);
        RECT client{};
        GetClientRect(hwnd_, &client);
        RECT frame = client;
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrA(hwnd_, GWL_STYLE)), TRUE,
                           static_cast<DWORD>(GetWindowLongPtrA(hwnd_, GWL_EXSTYLE)));
        minimum_ = SIZE{frame.right - frame.left, frame.bottom - frame.top};
        baseClient_ = SIZE{client.right, client.bottom};
        // Each child's rectangle, properties-area controls included, is kept in client coordinates
        // by control ID as the base that Layout offsets from.
        for (HWND child = GetWindow(hwnd_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT r{};
            GetWindowRect(child, &r);
            MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
            baseRects_[GetDlgCtrlID(child)] = r;
        }
        SIZE wanted = minimum_;
        // The stored width and height are little-endian 32-bit values in 96-DPI units at offsets 0
        // and 4. They are scaled and never allowed below the minimum.
        if (services_.settings != nullptr) {
            const auto* stored = services_.settings->ScriptWindow;
            wanted.cx = std::max<LONG>(wanted.cx, Px(static_cast<int>(LoadLe32(stored))));
            wanted.cy = std::max<LONG>(wanted.cy, Px(static_cast<int>(LoadLe32(stored + 4))));
        }
        // SWP_FRAMECHANGED makes the newly added thick frame take effect.
        SetWindowPos(hwnd_, nullptr, 0, 0, wanted.cx, wanted.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
        Layout();
    }

    void Layout() {
        // Until MakeResizable has measured the controls, WM_SIZE is ignored.
        if (baseRects_.empty()) return;
        RECT client{};
        GetClientRect(hwnd_, &client);
        // Only growth past the base client size counts; a smaller client never shrinks or moves
        // controls.
        const int dx = std::max<int>(0, client.right - baseClient_.cx);
        const int dy = std::max<int>(0, client.bottom - baseClient_.cy);
        for (const auto& [id, base] : baseRects_) {
            RECT r = base;
            // The properties controls and the text-file label move right. Save, Cancel and Help
            // move right and down. Both lists grow taller, and only the script list grows wider.
            // Example: a client 200 wider and 100 taller moves Save by (200, 100) and enlarges the
            // script list by 200 by 100.
            const bool right = (id >= PropertiesArea::kNickName && id <= PropertiesArea::kIconLabel) || id == kTextName;
            const bool corner = id == kIdOk || id == kIdCancel || id == kIdHelp;
            if (right || corner) OffsetRect(&r, dx, corner ? dy : 0);
            if (id == kOptionBox || id == kScript) r.bottom += dy;
            if (id == kScript) r.right += dx;
            SetWindowPos(GetDlgItem(hwnd_, id), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
        RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }

    // Width and height are divided by the scale factor, so they go back in 96-DPI units as
    // MakeResizable expects; left and top are stored in screen pixels at offsets 8 and 12. Both
    // saving and closing call this.
    void RememberPlacement() {
        if (services_.settings == nullptr) return;
        RECT r{};
        if (!GetWindowRect(hwnd_, &r)) return;
        const double factor = services_.scale.Factor();
        auto* stored = services_.settings->ScriptWindow;
        StoreLe32(stored, static_cast<std::uint32_t>(static_cast<int>((r.right - r.left) / factor)));
        StoreLe32(stored + 4, static_cast<std::uint32_t>(static_cast<int>((r.bottom - r.top) / factor)));
        StoreLe32(stored + 8, static_cast<std::uint32_t>(r.left));
        StoreLe32(stored + 12, static_cast<std::uint32_t>(r.top));
    }

    // The list box shows the model's lines and selection; the buttons follow.
    void FillScript() {
        HWND list = GetDlgItem(hwnd_, kScript);
        // Redraw is off while the list is rebuilt, so it is repainted once at the end.
        SendMessageA(list, WM_SETREDRAW, FALSE, 0);
        SendMessageA(list, LB_RESETCONTENT, 0, 0);
        for (const ScriptLine& line : model_.lines) ListBoxAdd(list, line.display);
        // A selection of -1 leaves no row selected.
        SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(model_.selected), 0);
        SendMessageA(list, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(list, nullptr, TRUE);
        EnableDisable();
    }

    void EnableDisable() {
        const auto b = model_.ButtonStates();
        EnableWindow(GetDlgItem(hwnd_, kDoUp), b.up);
        EnableWindow(GetDlgItem(hwnd_, kDoDown), b.down);
        EnableWindow(GetDlgItem(hwnd_, kDoCopy), b.copy);
        EnableWindow(GetDlgItem(hwnd_, kDoEdit), b.edit);
        EnableWindow(GetDlgItem(hwnd_, kDoDelete), b.remove);
    }

    // The list box is the authority on the selection: every command that acts on the selected line
    // refreshes model_.selected from it first.
    void ReadSelection() {
        const LRESULT row = ListBoxSelection(GetDlgItem(hwnd_, kScript));
        model_.selected = row == LB_ERR ? -1 : static_cast<int>(row);
    }

    LineDialogContext Context(bool offerScriptEditor) {
        LineDialogContext context;
        context.owner = hwnd_;
        context.paths = services_.paths;
        context.boxes = boxes_;
        context.settings = services_.settings;
        context.nicknames = services_.nicknames;
        // The script-editor choice is never offered while a text file is being edited.
        context.offerScriptEditor = offerScriptEditor && !model_.InTextFileMode();
        context.keyboardHook = services_.keyboardHook;
        return context;
    }

    // The kind comes from the row's item data, because the sorted list's row order says nothing
    // about kinds.
    void AddALine(ScriptEditorModel::Insertion mode) {
        const LRESULT row = ListBoxSelection(GetDlgItem(hwnd_, kOptionBox));
        if (row == LB_ERR) {
            Boxes().Show("Error", std::string(kNoCommandSelected));
            return;
        }
        const auto kind = static_cast<CommandKind>(SendDlgItemMessageA(hwnd_, kOptionBox, LB_GETITEMDATA, row, 0));
        NewLine(mode, kind, true);
    }

    // True when the command's dialog was confirmed and the line added.
    bool NewLine(ScriptEditorModel::Insertion mode, CommandKind kind, bool offerScriptEditor) {
        ReadSelection();
        // Kind 94 is the Dial-Up Networking entry; when DialUpAvailable says no, no dialog opens.
        if (kind == 94 && !DialUpAvailable(Boxes())) return false;
        // A null record asks for a fresh line. When the dialog asks to edit a text file, no line
        // is added; text-file mode starts with mode kept as the pending insertion, and false is
        // returned.
        const LineDialogOutcome outcome = RunLineDialog(Context(offerScriptEditor), kind, nullptr);
        if (outcome.editTextFile) {
            EnterTextFile(*outcome.editTextFile, mode, false);
            return false;
        }
        if (!outcome.line) return false;
        model_.AddLine(mode, *outcome.line);
        FillScript();
        return true;
    }

    // The wizard appends each chosen command through NewLine, without the script-editor choice,
    // and learns from the result whether the line was added.
    void OpenScriptingWizard() {
        const std::function<bool(int)> add = [this](int kind) {
            return NewLine(ScriptEditorModel::Insertion::Append, static_cast<CommandKind>(kind), false);
        };
        ShowScriptingWizard(hwnd_, add, boxes_);
    }

    void DoEditClick() {
        ReadSelection();
        if (model_.selected < 0) {
            Boxes().Show("Error", std::string(kNoItemSelected));
            return;
        }
        const ScriptLine& line = model_.lines[static_cast<std::size_t>(model_.selected)];
        // A kind recognised from the display text wins; when it gives 0, the stored record's kind
        // is used.
        const CommandKind kind = KindOfDisplayText(line.display);
        const LineRecord record = line.record;
        const LineDialogOutcome outcome = RunLineDialog(Context(true), kind != 0 ? kind : record.kind, &record);
        if (outcome.editTextFile) {
            // Append is only a placeholder here, because pendingEdit_ set to true makes
            // LeaveTextFile replace the selected line instead of adding.
            EnterTextFile(*outcome.editTextFile, ScriptEditorModel::Insertion::Append, true);
            return;
        }
        if (!outcome.line) return;
        model_.ReplaceSelected(*outcome.line);
        FillScript();
    }

    ScriptEditorModel::TextFileIo Io() const {
        ScriptEditorModel::TextFileIo io;
        // The macro's lines are parked in TAPWRT.TMP in the program folder; text files are read
        // and written whole.
        const std::string temporary = services_.programFolder + "\\TAPWRT.TMP";
        io.writeTemporary = [temporary](const std::string& text) { return WriteWhole(temporary, text); };
        io.readFile = [](const std::string& path) { return ReadWhole(path); };
        io.writeFile = [](const std::string& path, const std::string& text) { return WriteWhole(path, text); };
        return io;
    }

    void EnterTextFile(const std::pair<std::string, std::string>& paths, ScriptEditorModel::Insertion mode,
                       bool editing) {
        // paths.first is the file read and later written; paths.second is the typed path shown in
        // the label and handed back on leaving. The controls are read first because the model
        // checks the properties before switching.
        area_->Read(hwnd_);
        const auto result = model_.EnterTextFileMode(paths.first, paths.second, mode, Io());
        using E = ScriptEditorModel::ModeError;
        switch (result.error) {
            case E::None: break;
            case E::Refused:
                Boxes().Show("Error", result.refusal->message);
                area_->FocusTypeKey(hwnd_);
                return;
            case E::TemporaryNotWritten:
                Boxes().Show("Error",
                             "The macro's lines could not be kept in \"TAPWRT.TMP\".  The text file is not opened.");
                return;
            // The only remaining error from entering is FileNotRead. Every error path returns with
            // the editor unchanged.
            default: Boxes().Show("Error", "The text file could not be read."); return;
        }
        pendingEdit_ = editing;
        area_->Show(hwnd_, false);
        SetText(kTextName, "Edit Text File: " + paths.second);
        ShowWindow(GetDlgItem(hwnd_, kTextName), SW_SHOW);
        FillScript();
    }

    void LeaveTextFile(bool save) {
        const auto result = model_.LeaveTextFileMode(save, Io());
        // A failed write keeps text-file mode, so the file's edits stay in the list.
        if (result.error != ScriptEditorModel::ModeError::None) {
            Boxes().Show("Error", "The text file could not be written.");
            return;
        }
        ShowWindow(GetDlgItem(hwnd_, kTextName), SW_HIDE);
        area_->Show(hwnd_, true);
        FillScript();
        // Cancel returns to the macro's lines and adds nothing. Save reopens the Load Text File
        // dialog (kind 15) with the typed path, so the line being added or edited can be finished.
        if (!save) return;
        // Back to the Load Text File line being added or edited, with the same path.
        LineRecord record;
        record.kind = 15;
        record.text = result.typedPath;
        const LineDialogOutcome outcome = RunLineDialog(Context(true), 15, &record);
        if (outcome.editTextFile) {
            // Asking for a text file again carries over the same pending insertion and edit flag.
            EnterTextFile(*outcome.editTextFile, model_.PendingInsertion(), pendingEdit_);
            return;
        }
        if (!outcome.line) return;
        // An edit replaces the line whose selection LeaveTextFileMode restored; if that index had
        // fallen out of range it is -1, and ReplaceSelected does nothing.
        if (pendingEdit_)
            model_.ReplaceSelected(*outcome.line);
        else
            model_.AddLine(model_.PendingInsertion(), *outcome.line);
        FillScript();
    }

    // During text-file mode, Save writes the file and returns to the macro. Otherwise the save
    // goes into a copy, so a refusal or a store callback returning false leaves *record_ untouched
    // and the dialog open. A truncation warning is shown, but saving goes on.
    void OnOk() override {
        if (model_.InTextFileMode()) {
            LeaveTextFile(true);
            return;
        }
        area_->Read(hwnd_);
        // Without a clock the date stamp is 0.0.
        const double now = services_.clock != nullptr ? ToDateTime(services_.clock->Now()) : 0.0;
        MacroRecord updated = *record_;
        const auto saved = model_.Save(updated, now);
        if (saved.refusal) {
            Boxes().Show("Error", saved.refusal->message);
            area_->FocusTypeKey(hwnd_);
            return;
        }
        if (saved.limitMessage) Boxes().Show("Error", *saved.limitMessage);
        if (store_ && !store_(updated)) return;
        *record_ = updated;
        RememberPlacement();
        EndModal(true);
    }

    // During text-file mode, cancelling drops only the file's edits and keeps the dialog open.
    void Cancel() {
        if (model_.InTextFileMode()) {
            LeaveTextFile(false);
            return;
        }
        RememberPlacement();
        EndModal(false);
    }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The properties area may claim a context menu for its own controls.
        if (message == WM_CONTEXTMENU && area_ && area_->OnContextMenu(hwnd_, reinterpret_cast<HWND>(wParam))) return 0;
        if (message == WM_SIZE) {
            Layout();
            return 0;
        }
        // The minimum size is enforced only after MakeResizable has set it.
        if (message == WM_GETMINMAXINFO && minimum_.cx > 0) {
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            info->ptMinTrackSize = POINT{minimum_.cx, minimum_.cy};
            return 0;
        }
        // Closing the window goes through Cancel, so it leaves text-file mode instead of ending
        // the dialog.
        if (message == WM_CLOSE) {
            Cancel();
            return 0;
        }
        return DialogView::HandleMessage(message, wParam, lParam);
    }

    void OnCommand(int id, int notification) override {
        using Ins = ScriptEditorModel::Insertion;
        // The properties area gets the first chance at every command.
        if (area_ && area_->OnCommand(hwnd_, id, "Macro Scripting Editor")) return;
        // IDs at or above kMenuCommand come from the Commands menu, which always appends;
        // kTextFileMenu maps to kind 15.
        if (id >= kMenuCommand) {
            const bool textFile = id == kTextFileMenu;
            NewLine(Ins::Append, textFile ? 15 : id - kMenuCommand, !textFile);
            return;
        }
        switch (id) {
            case kOptionBox:
                if (notification == LBN_DBLCLK) AddALine(Ins::Append);
                return;
            case kScript:
                if (notification == LBN_SELCHANGE) {
                    ReadSelection();
                    EnableDisable();
                } else if (notification == LBN_DBLCLK) {
                    DoEditClick();
                }
                return;
            case kAddButton: AddALine(Ins::Append); return;
            case kWizardButton: OpenScriptingWizard(); return;
            case kInsertBefore: AddALine(Ins::Before); return;
            case kInsertAfter: AddALine(Ins::After); return;
            case kDoEdit: DoEditClick(); return;
            case kDoUp:
                // The selection is re-read first, since MoveUp and MoveDown work on
                // model_.selected.
                ReadSelection();
                model_.MoveUp();
                FillScript();
                return;
            case kDoDown:
                ReadSelection();
                model_.MoveDown();
                FillScript();
                return;
            case kDoCopy:
            case kDoDelete: {
                ReadSelection();
                // Copy and delete share one path. A refusal comes back when nothing is selected,
                // and the list is refilled either way.
                const auto refusal = id == kDoCopy ? model_.CopySelected() : model_.DeleteSelected();
                if (refusal) Boxes().Show("Error", *refusal);
                FillScript();
                return;
            }
            case kMenuSave: OnOk(); return;
            case kIdCancel: Cancel(); return;
            case kIdHelp:
            case kMenuHelp: OpenHelp(hwnd_, "Scripting Editor"); return;
            default: DialogView::OnCommand(id, notification);
        }
    }

    EditorServices& services_;
    MacroRecord* record_ = nullptr;
    ScriptEditorModel model_;
    std::unique_ptr<PropertiesArea> area_;
    // True when text-file mode was entered while editing a line rather than adding one.
    bool pendingEdit_ = false;
    // The request's optional store callback; when set, it must accept the updated record before
    // the dialog closes.
    std::function<bool(MacroRecord&)> store_;
    // Stays zero until MakeResizable runs, which WM_GETMINMAXINFO checks.
    SIZE minimum_{};
    SIZE baseClient_{};
    std::map<int, RECT> baseRects_;
};

}  // namespace

// The view exists only for this call; the return value is Run's.
bool ShowScriptEditor(HWND owner, EditorServices& services, const EditRequest& request, MacroRecord& record) {
    ScriptEditorView view(services);
    return view.Run(owner, request, record);
}
