// The text editor ("Enter Keystrokes") and the keystroke editor ("Modify Hot Key"): one memo of
// raw script text with buttons and menus that insert key tokens; the keystroke editor adds the
// command buttons and the macro's properties.
#include <windows.h>
// commctrl.h needs windows.h before it.
#include <commctrl.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/display_scale_win32.h"
#include "core/short_string.h"
#include "editor/command_dialog_views_win32.h"
#include "editor/dialog_view_win32.h"
#include "editor/editors.h"
#include "editor/form_view_win32.h"
#include "editor/line_dialogs_win32.h"
#include "editor/memo_model.h"
#include "editor/properties_area_win32.h"
#include "storage/macro_record_fields.h"
#include "win32/layout.h"
#include "win32/controls.h"

namespace {

// Subclass id for SetWindowSubclass and RemoveWindowSubclass; the pair of MemoProc and this id
// names the memo's subclass, so both calls must pass the same value or the removal finds nothing.
constexpr UINT_PTR kMemoSubclass = 1;

// OnCommand decodes each range from 300, 400, 500 and 600 by subtracting its base, and it tests
// the key button range first, so KeyButtons() and kCommands must each stay under 100 entries or
// ids would fall into the next range; kCut to kDelete must also stay consecutive because OnCommand
// tests them as one range.
enum Id {
    kMemo = 100,
    kMemoLabel,
    kMiscBox,
    kMiscOk,
    kSymbols,
    kKeyButton = 300,      // + index into KeyButtons()
    kKeyMenu = 400,        // + index into KeyButtons()
    kCommandButton = 500,  // + index into kCommands
    kCommandMenu = 600,    // + index into kCommands
    kCut = 700,
    kCopy,
    kPaste,
    kDelete,
    kFind,
    kFindAgain,
    kReplace,
};

// One command of the keystroke editor, shown as a button and, when it has a menu entry, in one of
// the two Actions menus.
struct CommandButton {
    const char* caption;
    const char* menu;  // entry of an "Actions" menu; nullptr when none
    // RunCommand handles 0 and -1 itself, asks DialUpAvailable before opening kind 94, and hands
    // every other kind to RunLineDialog.
    CommandKind kind;  // 0: the symbol chooser; -1: the text box
};

// The command buttons, each with the dialog kind it opens in new mode.
constexpr CommandButton kCommands[] = {
    {"ACTIVATE", "&Activate", 10},
    {"AUDIO CD", nullptr, 56},
    {"AVI", nullptr, 55},
    {"CLIPBOARD", "&Clipboard", 35},
    {"DATE", "&Date", 2},
    {"DELAY", "Dela&y", 4},
    {"DESKTOP", nullptr, 67},
    {"DIAL-UP", "Dial-Up Net&working", 94},
    {"EXPLORER", nullptr, 66},
    {"FILES", nullptr, 46},
    {"FTP", "FT&P", 44},
    {"KEY UP/ DN", "&Key Up / Down", 39},
    {"LOAD TEXT", "&Load Text", 15},
    {"MACROS", "&Macros", 51},
    {"MOUSE", "M&ouse", 24},
    {"NETWORK", "&Network", 52},
    {"PAUSE", "Pa&use", 5},
    {"PRINTER", nullptr, 72},
    {"REBOOT", nullptr, 75},
    {"REMARK", "Remar&k", 29},
    {"REPEAT", "&Repeat", 6},
    {"SCREEN", nullptr, 73},
    {"SIZE / POS", "Si&ze and Position", 16},
    {"SOUND", "S&ound", 12},
    {"SPEED", "S&peed", 8},
    {"SWAP FILE", "Swap &File", 14},
    {"SYMBOLS", "&Symbols", 0},
    {"SYS CTRLS", nullptr, 78},
    {"TEXT BOX", nullptr, -1},
    {"TIME", "&Time", 3},
    {"VOLUME", nullptr, 85},
    {"WAIT", "Wa&it", 93},
    {"WEB SITE", "&Web Site", 43},
    {"WIN CTRLS", "S&ystem Controls", 18},
};
// The assert pins the table at 34 entries, so adding or removing a command means updating it; at
// six per row the 34 buttons take six rows, the last holding four.
constexpr int kCommandCount = static_cast<int>(sizeof kCommands / sizeof kCommands[0]);
static_assert(kCommandCount == 34);

class MemoEditor : public DialogView {
public:
    // The message boxes from services go to the dialog base before any window is built, so Boxes()
    // and boxes_ are ready for every later refusal or warning.
    MemoEditor(EditorServices& services, bool keystrokeEditor) : services_(services), keystroke_(keystrokeEditor) {
        UseBoxes(services.boxes);
    }

    // The text editor: `text` in, the new text out on Update.
    std::optional<std::string> RunText(HWND owner, const std::string& text) {
        // A failed frame returns nullopt just like Cancel; on Update OnOk stores the processed
        // text in updated_ before EndModal(true), so that is what comes back.
        if (!Build(owner, "Enter Keystrokes", "Keystrokes")) return std::nullopt;
        SetMemo(text);
        const bool ok = RunModal(GetDlgItem(hwnd_, kMemo));
        if (!ok) return std::nullopt;
        return updated_;
    }

    // The keystroke editor on `record`.
    bool RunKeystrokes(HWND owner, const EditRequest& request, MacroRecord& record) {
        // OnOk uses record_ and store_, so both must be set before RunModal; the caller's record
        // is only overwritten once store_ accepts the edited copy.
        record_ = &record;
        store_ = request.store;
        properties_.type = request.type;
        properties_.existing = request.existing;
        properties_.forceSpecific = request.forceSpecific;
        // Without a clock the properties open with a default LocalTime.
        const LocalTime today = services_.clock != nullptr ? services_.clock->Now() : LocalTime{};
        properties_.Open(record, IconExists(), today);
        // area_ stays null in the text editor, which is how HandleMessage and OnCommand skip the
        // properties there.
        area_ = std::make_unique<PropertiesArea>(properties_, services_, record);
        if (!Build(owner, properties_.Caption("Modify Hot Key"), "Enter Keystrokes")) return false;
        // A new macro starts with an empty memo; an existing one shows its current script.
        SetMemo(request.existing ? ScriptOf(record) : std::string());
        // Placed at 10, 8, inside the 150 units that Build reserves above the memo in keystroke
        // mode.
        area_->Create(hwnd_, 10, 8, request.hotKeyName);
        return RunModal(GetDlgItem(hwnd_, PropertiesArea::kNickName));
    }

private:
    // The lambda captures its own copy of the program folder, so the check keeps working without
    // reaching back into services_.
    std::function<bool(const std::string&)> IconExists() const {
        return [folder = services_.programFolder](const std::string& name) { return IconFileInFolder(folder, name); };
    }
    // Converts 96-DPI layout units to pixels for the current display scale.
    int Px(int v) const { return services_.scale.Px(v); }
    // Layout in 96-DPI units: the dialog base scales what it creates.

    bool Build(HWND owner, const std::string& caption, const char* memoLabel) {
        // The keystroke editor pushes the memo down to 150 units to leave room for the properties
        // area and is taller overall (640 against 470).
        const int top = keystroke_ ? 150 : 8;
        const int height = keystroke_ ? 640 : 470;
        if (!CreateFrame(owner, caption, SIZE{760, height})) return false;
        BuildMenu();
        AddControl("STATIC", memoLabel, SS_LEFT, At(10, top, 200, 16), kMemoLabel);
        HWND memo = AddControl(
            "EDIT", "", ES_LEFT | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP | WS_GROUP,
            At(10, top + 18, 480, 250), kMemo, WS_EX_CLIENTEDGE);
        // A limit of 0 lifts the edit control's default text limit, so long scripts can be typed
        // or pasted.
        SendMessageA(memo, EM_LIMITTEXT, 0, 0);
        SubclassMemo(memo);
        // Key buttons: three columns beside the memo.
        const auto& keys = KeyButtons();
        for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
            // Example: key 7 lands in column 1, row 2, at x = 500 + 86 = 586 and y = top + 50.
            const int column = i % 3, row = i / 3;
            AddControl("BUTTON", std::string(keys[static_cast<std::size_t>(i)].button), BS_PUSHBUTTON | WS_TABSTOP,
                       At(500 + column * 86, top + row * 25, 82, 23), kKeyButton + i);
        }
        // The memo ends at top + 18 + 250 = top + 268, so this row starts 7 units below it.
        const int below = top + 275;
        AddControl("STATIC", "Miscellaneous", SS_LEFT, At(10, below, 150, 16), 0);
        HWND misc = AddControl("LISTBOX", "", LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP | WS_GROUP,
                               At(10, below + 18, 150, 120), kMiscBox, WS_EX_CLIENTEDGE);
        for (const MiscEntry& entry : MiscEntries()) ListBoxAdd(misc, std::string(entry.caption));
        AddControl("BUTTON", "ok", BS_PUSHBUTTON | WS_TABSTOP, At(165, below + 18, 40, 24), kMiscOk);
        if (keystroke_) {
            for (int i = 0; i < kCommandCount; ++i) {
                // With 34 commands, indices 30 to 33 form row 5, whose buttons sit at below + 125.
                const int column = i % 6, row = i / 6;
                AddControl("BUTTON", kCommands[i].caption, BS_PUSHBUTTON | WS_TABSTOP,
                           At(215 + column * 90, below + row * 25, 86, 23), kCommandButton + i);
            }
        } else {
            AddControl("BUTTON", "Symbols", BS_PUSHBUTTON | WS_TABSTOP, At(165, below + 48, 80, 24), kSymbols);
        }
        // The bottom buttons sit 36 units above the dialog's height, so they follow the 640 or 470
        // chosen in Build.
        const int buttons = height - 36;
        AddControl("BUTTON", "&Update", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, At(500, buttons, 75, 25), kIdOk);
        AddControl("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, At(585, buttons, 75, 25), kIdCancel);
        AddControl("BUTTON", "&Help", BS_PUSHBUTTON | WS_TABSTOP, At(670, buttons, 75, 25), kIdHelp);
        return true;
    }

    void BuildMenu() {
        HMENU bar = CreateMenu();
        HMENU file = CreatePopupMenu();
        AppendMenuA(file, MF_STRING, kIdOk, "&Update");
        AppendMenuA(file, MF_STRING, kIdCancel, "E&xit");
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
        HMENU edit = CreatePopupMenu();
        AppendMenuA(edit, MF_STRING, kCut, "Cu&t\tCtrl+X");
        AppendMenuA(edit, MF_STRING, kCopy, "&Copy\tCtrl+C");
        AppendMenuA(edit, MF_STRING, kPaste, "&Paste\tCtrl+V");
        AppendMenuA(edit, MF_STRING, kDelete, "&Delete");
        AppendMenuA(edit, MF_STRING, kFind, "&Find\tCtrl+F");
        AppendMenuA(edit, MF_STRING, kFindAgain, "F&ind Again\tF3");
        AppendMenuA(edit, MF_STRING, kReplace, "&Search and Replace\tCtrl+S");
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
        HMENU keys = CreatePopupMenu();
        HMENU fkeys = CreatePopupMenu();
        const auto& table = KeyButtons();
        // The first 18 entries of KeyButtons() go to Keys and the rest to FKeys, so the split
        // depends on the table's order.
        for (int i = 0; i < static_cast<int>(table.size()); ++i)
            AppendMenuA(i < 18 ? keys : fkeys, MF_STRING, static_cast<UINT_PTR>(kKeyMenu + i),
                        std::string(table[static_cast<std::size_t>(i)].menu).c_str());
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(keys), "&Keys");
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(fkeys), "FKe&ys");
        if (keystroke_) {
            HMENU am = CreatePopupMenu();
            HMENU nz = CreatePopupMenu();
            for (int i = 0; i < kCommandCount; ++i) {
                if (kCommands[i].menu == nullptr) continue;
                // Splits by the button caption, not the menu text: "MOUSE" starts with 'M' and
                // goes to A–M, "NETWORK" goes to N–Z, and "WIN CTRLS", listed as "S&ystem
                // Controls", goes to N–Z by its 'W'.
                const bool first = kCommands[i].caption[0] < 'N';
                AppendMenuA(first ? am : nz, MF_STRING, static_cast<UINT_PTR>(kCommandMenu + i), kCommands[i].menu);
            }
            AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(am), "&Actions (A - M)");
            AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(nz), "Actions (N - Z)");
        }
        SetMenu(hwnd_, bar);
        // The menu takes its height from the client area: give it back.
        RECT client{}, window{};
        GetClientRect(hwnd_, &client);
        GetWindowRect(hwnd_, &window);
        // GetClientRect's top is 0, so client.bottom is the client height; if the menu bar took 20
        // pixels, client.bottom is wanted minus 20 and the window grows by exactly those 20.
        const int wanted = Px(keystroke_ ? 640 : 470);
        SetWindowPos(hwnd_, nullptr, 0, 0, window.right - window.left,
                     window.bottom - window.top + (wanted - client.bottom), SWP_NOMOVE | SWP_NOZORDER);
    }

    // The memo's own keys: the search keys reach the menu's entries.
    void SubclassMemo(HWND memo) {
        // hwnd_ travels as the subclass data and comes back to MemoProc as `owner`, the window
        // that receives the search commands.
        if (!SetWindowSubclass(memo, &MemoProc, kMemoSubclass, reinterpret_cast<DWORD_PTR>(hwnd_)))
            return;  // the memo still edits; only its search keys are missing
    }
    static LRESULT CALLBACK MemoProc(HWND memo, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR owner) noexcept {
        // The search keys are posted rather than sent, so the dialog runs the search after this
        // key message has returned; returning 0 keeps the edit control from seeing the key.
        if (message == WM_KEYDOWN) {
            const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
            int command = 0;
            if (wParam == VK_F3)
                command = kFindAgain;
            else if (ctrl && wParam == 'F')
                command = kFind;
            else if (ctrl && wParam == 'S')
                command = kReplace;
            if (command != 0) {
                // A zero lParam with a zero high word makes the dialog treat this like a menu
                // choice, so OnCommand receives the plain id.
                PostMessageA(reinterpret_cast<HWND>(owner), WM_COMMAND, static_cast<WPARAM>(command), 0);
                return 0;
            }
        }
        // WM_CHAR is made from the key message before it reaches this procedure, so swallowing
        // WM_KEYDOWN alone does not stop it; 6 and 19 are the control characters of Ctrl+F and
        // Ctrl+S.
        if (message == WM_CHAR && (wParam == 6 || wParam == 19)) return 0;  // Ctrl+F, Ctrl+S: no beep, no char
        // WM_NCDESTROY is the memo's last message: the subclass is removed here and the message
        // still goes on to the default handling.
        if (message == WM_NCDESTROY) RemoveWindowSubclass(memo, &MemoProc, kMemoSubclass);
        return DefSubclassProc(memo, message, wParam, lParam);
    }

    void SetMemo(const std::string& text) { SetText(kMemo, text); }

    // The caret is the selection's start; the search text and position come from search_, so
    // FindAgain continues from where the last search stopped.
    MemoModel ReadMemo() const {
        MemoModel memo;
        memo.text = Text(kMemo);
        DWORD start = 0, end = 0;
        SendDlgItemMessageA(hwnd_, kMemo, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        memo.caret = start;
        memo.searchText = search_.searchText;
        memo.searchPosition = search_.searchPosition;
        return memo;
    }

    // `counted` is the length MemoModel::Insert checks against, which differs from text.size() for
    // a text box token; on refusal the memo is left untouched, otherwise the caret goes to the
    // position MemoModel reports and is scrolled into view.
    void Insert(const std::string& text, std::size_t counted) {
        if (text.empty()) return;
        MemoModel memo = ReadMemo();
        if (auto refusal = memo.Insert(text, counted)) {
            Boxes().Show("Error", *refusal);
            return;
        }
        SetMemo(memo.text);
        HWND control = GetDlgItem(hwnd_, kMemo);
        SetFocus(control);
        SendMessageA(control, EM_SETSEL, memo.caret, memo.caret);
        SendMessageA(control, EM_SCROLLCARET, 0, 0);
    }
    void Insert(const std::string& text) { Insert(text, text.size()); }

    void RunCommand(int index) {
        const CommandButton& command = kCommands[index];
        // A cancelled symbol chooser yields an empty string, which Insert ignores.
        if (command.kind == 0) {
            Insert(ChooseSymbol(hwnd_, boxes_));
            return;
        }
        if (command.kind == -1) {
            TextBoxDialogModel model;
            // Cancel or an empty header inserts nothing.
            if (!ShowTextBoxDialog(hwnd_, model, boxes_) || model.header.empty()) return;
            Insert(TextBoxToken(model.header, model.contents), TextBoxCountedLength(model.header, model.contents));
            return;
        }
        if (command.kind == 94 && !DialUpAvailable(Boxes())) return;
        LineDialogContext context;
        context.owner = hwnd_;
        context.paths = services_.paths;
        context.boxes = boxes_;
        context.settings = services_.settings;
        context.nicknames = services_.nicknames;
        // Only an outcome with a line inserts its token; otherwise the memo stays as it was.
        const LineDialogOutcome outcome = RunLineDialog(context, command.kind, nullptr);
        if (outcome.line) Insert(outcome.token);
    }

    void Search(bool replace) {
        std::string what, with;
        FormSpec spec{replace ? "Search and Replace" : "Find", SIZE{320, 130}, "Search and Replace", {}, 96};
        spec.items.push_back(FormLabel("Find", At(10, 8, 100, 16)));
        spec.items.push_back(FormEdit(what, At(10, 26, 300, 22), 255, 1));
        if (replace) {
            spec.items.push_back(FormLabel("Replace With", At(10, 50, 100, 16)));
            spec.items.push_back(FormEdit(with, At(10, 68, 300, 22), 255, 2));
        }
        // The validator accepts every entry, so only Cancel keeps the form from returning true.
        if (!ShowForm(
                hwnd_, std::move(spec), [](MessageBoxes&) { return std::optional<Refusal>(); }, boxes_))
            return;
        // An empty search text does nothing and keeps the previous search.
        if (what.empty()) return;
        if (!replace) {
            // A new Find restarts at position 0 before FindNext searches.
            search_.searchText = what;
            search_.searchPosition = 0;
            FindNext();
            return;
        }
        // Replace works on the whole memo, not the selection, and replaces every match; with no
        // match the memo is left unchanged.
        std::string text = Text(kMemo);
        const std::size_t count = ReplaceAll(text, what, with);
        if (count == 0) {
            Boxes().Show("Warning", NotFoundMessage(what));
            return;
        }
        SetMemo(text);
        Boxes().Show("Replaced", ReplacedMessage(what, count));
    }

    void FindNext() {
        if (search_.searchText.empty()) return;
        MemoModel memo = ReadMemo();
        const auto found = memo.FindAgain();
        // The position is stored even when nothing is found, so the next F3 carries on from
        // MemoModel's updated state.
        search_.searchPosition = memo.searchPosition;
        if (!found) {
            Boxes().Show("Warning", NotFoundMessage(search_.searchText));
            return;
        }
        HWND control = GetDlgItem(hwnd_, kMemo);
        SetFocus(control);
        SendMessageA(control, EM_SETSEL, found->start, found->start + found->length);
        SendMessageA(control, EM_SCROLLCARET, 0, 0);
    }

    // Acts only when the focus is an EDIT control directly inside the dialog, so it serves the
    // memo and the properties' edit fields alike; a longer class name is cut to the 16-byte
    // buffer, which still holds "EDIT", and Delete maps to WM_CLEAR.
    void EditCommand(int id) {
        HWND focus = GetFocus();
        char cls[16] = {};
        if (focus == nullptr || GetParent(focus) != hwnd_ || GetClassNameA(focus, cls, sizeof cls) == 0 ||
            lstrcmpiA(cls, "EDIT") != 0)
            return;
        const UINT message = id == kCut ? WM_CUT : id == kCopy ? WM_COPY : id == kPaste ? WM_PASTE : WM_CLEAR;
        SendMessageA(focus, message, 0, 0);
    }

    // The properties are read and checked first; a refusal keeps the dialog open with focus on the
    // type key, before any script is processed.
    void OnOk() override {
        if (keystroke_) {
            area_->Read(hwnd_);
            if (auto refusal = properties_.Check()) {
                Boxes().Show("Error", refusal->message);
                area_->FocusTypeKey(hwnd_);
                return;
            }
        }
        UpdatedText out = UpdateText(Text(kMemo));
        // A truncation is reported but does not stop the update; the shortened text is what gets
        // saved.
        if (out.truncated) Boxes().Show("Error", *out.truncated);
        updated_ = std::move(out.text);
        if (keystroke_) {
            const double now = services_.clock != nullptr ? ToDateTime(services_.clock->Now()) : 0.0;
            // Edits a copy, so when store_ refuses, the dialog stays open and the caller's record
            // keeps its old fields; without a clock the date applied is 0.0.
            MacroRecord edited = *record_;
            properties_.Apply(edited, now);
            SetScript(edited, updated_);
            if (store_ && !store_(edited)) return;
            *record_ = edited;
            if (services_.clearTypedText) services_.clearTypedText();
        }
        EndModal(true);
    }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The properties area gets context menus first; anything it does not claim goes to the
        // base dialog.
        if (message == WM_CONTEXTMENU && area_ && area_->OnContextMenu(hwnd_, reinterpret_cast<HWND>(wParam))) return 0;
        return DialogView::HandleMessage(message, wParam, lParam);
    }

    void OnCommand(int id, int notification) override {
        // The properties area sees every command first; ids it does not claim fall through to the
        // memo's handling.
        if (area_ && area_->OnCommand(hwnd_, id, "Modify Hot Key")) return;
        const int keyCount = static_cast<int>(KeyButtons().size());
        if (id >= kKeyButton && id < kKeyButton + keyCount) {
            Insert(std::string(KeyButtons()[static_cast<std::size_t>(id - kKeyButton)].token));
        } else if (id >= kKeyMenu && id < kKeyMenu + keyCount) {
            Insert(std::string(KeyButtons()[static_cast<std::size_t>(id - kKeyMenu)].token));
        } else if (id >= kCommandButton && id < kCommandButton + kCommandCount) {
            RunCommand(id - kCommandButton);
        } else if (id >= kCommandMenu && id < kCommandMenu + kCommandCount) {
            RunCommand(id - kCommandMenu);
        } else if (id == kMiscOk || (id == kMiscBox && notification == LBN_DBLCLK)) {
            const LRESULT row = ListBoxSelection(GetDlgItem(hwnd_, kMiscBox));
            if (row >= 0 && row < static_cast<LRESULT>(MiscEntries().size()))
                Insert(std::string(MiscEntries()[static_cast<std::size_t>(row)].token));
        } else if (id == kSymbols) {
            Insert(ChooseSymbol(hwnd_, boxes_));
        } else if (id >= kCut && id <= kDelete) {
            EditCommand(id);
        } else if (id == kFind || id == kReplace) {
            Search(id == kReplace);
        } else if (id == kFindAgain) {
            FindNext();
        } else if (id == kIdHelp) {
            // The help topic follows the mode: "Modify Hot Key" or "Text Insertion".
            OpenHelp(hwnd_, keystroke_ ? "Modify Hot Key" : "Text Insertion");
        } else {
            DialogView::OnCommand(id, notification);
        }
    }

    EditorServices& services_;
    bool keystroke_;
    // Null in the text editor; only the keystroke path sets and uses it.
    MacroRecord* record_ = nullptr;
    EditorProperties properties_;
    std::unique_ptr<PropertiesArea> area_;
    // Only searchText and searchPosition are used, carrying the search state between Find and Find
    // Again.
    MemoModel search_;
    std::string updated_;
    // Empty when the request gives none, and OnOk then skips the store step.
    std::function<bool(MacroRecord&)> store_;
};

// Keeps the keyboard hook off while keystrokes are typed into an editor.
class HookPause {
public:
    // Turns the hook off only when a switch is given and turns it back on in the destructor, so it
    // is restored on every way out of the scope; copying is deleted so it is restored only once.
    explicit HookPause(EditorServices& services) : services_(services) {
        if (services_.keyboardHook) services_.keyboardHook(false);
    }
    ~HookPause() {
        if (services_.keyboardHook) services_.keyboardHook(true);
    }
    HookPause(const HookPause&) = delete;
    HookPause& operator=(const HookPause&) = delete;

private:
    EditorServices& services_;
};

}  // namespace

// Builds its own services holding only boxes and scale; the editor keeps a reference to this
// local, which lives until the call returns.
std::optional<std::string> ShowTextEditor(HWND owner, const std::string& text, MessageBoxes* boxes) {
    EditorServices services;
    services.boxes = boxes;
    services.scale = ScreenDisplayScale();
    MemoEditor editor(services, false);
    return editor.RunText(owner, text);
}

bool ShowKeystrokeEditor(HWND owner, EditorServices& services, const EditRequest& request, MacroRecord& record) {
    // Held for the whole call, so the hook stays off while the dialog runs and comes back even
    // when RunKeystrokes returns early.
    HookPause pause(services);
    MemoEditor editor(services, true);
    return editor.RunKeystrokes(owner, request, record);
}
