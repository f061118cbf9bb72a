#include "editor/properties_area_win32.h"

#include <commdlg.h>

#include <vector>

#include "activation/icon_files_win32.h"
#include "core/file_exists_win32.h"
#include "core/short_string.h"
#include "editor/command_dialog_views_win32.h"
#include "win32/controls.h"
#include "win32/layout.h"

namespace {

HWND Control(HWND parent, const DisplayScale& scale, const char* cls, const std::string& text, DWORD style, RECT r,
             int id, DWORD ex = 0) {
    return HwndAddControl(parent, scale, ControlSpec{cls, text.c_str(), style, ex, r, id});
}

}  // namespace

void EditorMessage(HWND owner, EditorServices& services, const char* title, const std::string& text) {
    if (services.boxes != nullptr)
        services.boxes->Show(title, text);
    else
        MessageBoxA(owner, text.c_str(), title, MB_OK | MB_ICONERROR);
}

bool IconFileInFolder(const std::string& programFolder, const std::string& name) {
    std::string folder = programFolder;
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    return FileExists(folder + "Icons\\" + name);
}

// Without a window system or a schedule dialog from the caller the buttons that need them stay off.
bool PropertiesArea::SelectEnabled() const {
    return properties_.ChooseWinProgEnabled() && services_.windows != nullptr;
}

std::string PropertiesArea::IconsFolder() const {
    std::string folder = services_.programFolder;
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    return folder + "Icons";
}

void PropertiesArea::Create(HWND parent, int left, int top, const std::string& hotKeyName) {
    const DisplayScale& s = services_.scale;
    auto R = [&](int x, int y, int w, int h) { return At(left + x, top + y, w, h); };
    Control(parent, s, "STATIC", "Nickname", SS_LEFT, R(0, 0, 200, 16), kNickLabel);
    HWND nick = Control(parent, s, "EDIT", properties_.nickname, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP,
                        R(0, 18, 300, 22), kNickName, WS_EX_CLIENTEDGE);
    SendMessageA(nick, EM_LIMITTEXT, 50, 0);
    Control(parent, s, "BUTTON", "&Global", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, R(0, 48, 70, 20), kGlobal);
    Control(parent, s, "BUTTON", "&Window", BS_AUTORADIOBUTTON, R(72, 48, 75, 20), kSpecific);
    Control(parent, s, "BUTTON", "&Program", BS_AUTORADIOBUTTON, R(150, 48, 75, 20), kProgExe);
    Control(parent, s, "BUTTON", "Select", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, R(230, 46, 70, 24), kChooseWinProg);
    Control(parent, s, "STATIC", "Icon", SS_LEFT, R(0, 80, 40, 16), kIconLabel);
    // The text is the button's name for a screen reader; the icon covers it.
    Control(parent, s, "BUTTON", kIconButtonName, BS_ICON | BS_PUSHBUTTON | WS_TABSTOP, R(0, 98, 32, 32), kIcon);
    const bool hotKey = properties_.type != ActivationType::Schedule && properties_.type != ActivationType::TypeKey &&
                        properties_.type != ActivationType::WindowTitle;
    Control(parent, s, "STATIC", hotKey ? hotKeyName : std::string(), SS_LEFT, R(60, 80, 240, 16), kHotKeyLabel);
    const char* timer = properties_.type == ActivationType::Schedule  ? "Timed Macros"
                        : properties_.type == ActivationType::TypeKey ? "TypeKey"
                                                                      : "Window Title";
    Control(parent, s, "STATIC", hotKey ? "" : timer, SS_LEFT, R(60, 98, 240, 16), kTimerLabel);
    HWND typeKey = Control(parent, s, "EDIT", properties_.typeKeyName, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP,
                           R(60, 116, 160, 22), kTypeKeyName, WS_EX_CLIENTEDGE);
    SendMessageA(typeKey, EM_LIMITTEXT, properties_.TypeKeyMaxLength(), 0);
    Control(parent, s, "BUTTON", "Se&t Schedule", BS_PUSHBUTTON | WS_TABSTOP, R(60, 116, 110, 24), kSetSchedule);
    const bool typed = properties_.type == ActivationType::TypeKey || properties_.type == ActivationType::WindowTitle;
    ShowWindow(typeKey, typed ? SW_SHOW : SW_HIDE);
    ShowWindow(GetDlgItem(parent, kSetSchedule), properties_.type == ActivationType::Schedule ? SW_SHOW : SW_HIDE);
    EnableWindow(GetDlgItem(parent, kSetSchedule), static_cast<bool>(services_.editSchedule));
    CheckRadioButton(parent, kGlobal, kProgExe,
                     properties_.scope == EditorProperties::kGlobal   ? kGlobal
                     : properties_.scope == EditorProperties::kWindow ? kSpecific
                                                                      : kProgExe);
    EnableWindow(GetDlgItem(parent, kGlobal), properties_.globalEnabled);
    EnableWindow(GetDlgItem(parent, kSpecific), properties_.scopeButtonsEnabled);
    EnableWindow(GetDlgItem(parent, kProgExe), properties_.scopeButtonsEnabled);
    EnableWindow(GetDlgItem(parent, kChooseWinProg), SelectEnabled());
    ShowIcon(parent);
}

void PropertiesArea::Read(HWND parent) {
    properties_.nickname = HwndText(GetDlgItem(parent, kNickName));
    properties_.typeKeyName = HwndText(GetDlgItem(parent, kTypeKeyName));
}

void PropertiesArea::Show(HWND parent, bool visible) {
    for (int id = kNickName; id <= kIconLabel; ++id) {
        HWND control = GetDlgItem(parent, id);
        if (control == nullptr) continue;
        if (!visible) {
            ShowWindow(control, SW_HIDE);
            EnableWindow(control, FALSE);
        }
    }
    if (!visible) return;
    for (int id : {kNickName, kGlobal, kSpecific, kProgExe, kChooseWinProg, kIcon, kHotKeyLabel, kTimerLabel,
                   kNickLabel, kIconLabel}) {
        ShowWindow(GetDlgItem(parent, id), SW_SHOW);
        EnableWindow(GetDlgItem(parent, id), TRUE);
    }
    const bool typed = properties_.type == ActivationType::TypeKey || properties_.type == ActivationType::WindowTitle;
    ShowWindow(GetDlgItem(parent, kTypeKeyName), typed ? SW_SHOW : SW_HIDE);
    EnableWindow(GetDlgItem(parent, kTypeKeyName), TRUE);
    ShowWindow(GetDlgItem(parent, kSetSchedule), properties_.type == ActivationType::Schedule ? SW_SHOW : SW_HIDE);
    EnableWindow(GetDlgItem(parent, kSetSchedule), static_cast<bool>(services_.editSchedule));
    EnableWindow(GetDlgItem(parent, kGlobal), properties_.globalEnabled);
    EnableWindow(GetDlgItem(parent, kSpecific), properties_.scopeButtonsEnabled);
    EnableWindow(GetDlgItem(parent, kProgExe), properties_.scopeButtonsEnabled);
    EnableWindow(GetDlgItem(parent, kChooseWinProg), SelectEnabled());
}

bool PropertiesArea::OnCommand(HWND parent, int id, const std::string& captionPrefix) {
    switch (id) {
        case kGlobal: properties_.scope = EditorProperties::kGlobal; break;
        case kSpecific: properties_.scope = EditorProperties::kWindow; break;
        case kProgExe: properties_.scope = EditorProperties::kProgram; break;
        case kChooseWinProg: {
            if (services_.windows == nullptr) return true;
            SpecWindModel model;
            model.programMode = properties_.scope == EditorProperties::kProgram;
            model.theTitle = ReadShortString(record_.ScopeText).substr(0, SpecWindModel::kTitleLength);
            model.onTop = record_.TopMostOnly != 0;
            model.Fill(*services_.windows);
            if (!ShowSpecWind(parent, model, *services_.windows, services_.boxes, services_.installed)) return true;
            if (model.chosen.empty()) return true;
            WriteShortString(record_.ScopeText, model.chosen);
            record_.TopMostOnly = model.onTop ? 1 : 0;
            properties_.scopeText = ReadShortString(record_.ScopeText);
            break;
        }
        case kSetSchedule:
            if (services_.editSchedule) services_.editSchedule(parent, record_);
            return true;
        case kIcon: ChooseIcon(parent); return true;
        default: return false;
    }
    EnableWindow(GetDlgItem(parent, kChooseWinProg), SelectEnabled());
    SetWindowTextA(parent, properties_.Caption(captionPrefix).c_str());
    return true;
}

bool PropertiesArea::OnContextMenu(HWND parent, HWND control) {
    if (control != GetDlgItem(parent, kIcon)) return false;
    if (MessageBoxA(parent, "Reset icon to program default?", "", MB_YESNO | MB_ICONQUESTION) == IDYES) {
        properties_.iconName = "MAIN";
        ShowIcon(parent);
    }
    return true;
}

void PropertiesArea::ShowIcon(HWND parent) {
    UniqueHicon loaded = LoadMacroIcon(IconsFolder(), properties_.iconName, 16);
    // A program without an icon resource (a test host) shows the system's, which is shared.
    HICON shown = loaded ? loaded.get() : LoadIconA(nullptr, MAKEINTRESOURCEA(32512));
    SendDlgItemMessageA(parent, kIcon, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(shown));
    icon_ = std::move(loaded);
}

void PropertiesArea::ChooseIcon(HWND parent) {
    const auto name = ChooseIconFile(parent, IconsFolder(), [&](const char* title, const std::string& text) {
        EditorMessage(parent, services_, title, text);
    });
    if (!name) return;
    properties_.iconName = *name;
    ShowIcon(parent);
}
