#pragma once
// The macro's properties beside the script in both editors: nickname, scope, icon and the
// activation detail, drawn from and read into EditorProperties.
#include <windows.h>

#include <string>

#include "core/display_scale.h"
#include "core/help_win32.h"
#include "core/unique_handle_win32.h"
#include "editor/editor_properties.h"
#include "editor/editors.h"

class PropertiesArea {
public:
    enum Id {
        kNickName = 201,
        kGlobal,
        kSpecific,
        kProgExe,
        kChooseWinProg,
        kIcon,
        kHotKeyLabel,
        kTimerLabel,
        kTypeKeyName,
        kSetSchedule,
        kNickLabel,
        kIconLabel
    };

    PropertiesArea(EditorProperties& properties, EditorServices& services, MacroRecord& record)
        : properties_(properties), services_(services), record_(record) {}
    PropertiesArea(const PropertiesArea&) = delete;
    PropertiesArea& operator=(const PropertiesArea&) = delete;

    // Creates the controls at (left, top) in layout pixels; `hotKeyName` for a hot-key macro.
    void Create(HWND parent, int left, int top, const std::string& hotKeyName);
    // Handles its own controls' commands; false for any other control. `caption` is renewed.
    bool OnCommand(HWND parent, int id, const std::string& captionPrefix);
    // A right click on the icon button offers the program's own icon back.
    bool OnContextMenu(HWND parent, HWND control);
    // The fields' text into the properties, before a save.
    void Read(HWND parent);
    void Show(HWND parent, bool visible);
    void FocusTypeKey(HWND parent) const { SetFocus(GetDlgItem(parent, kTypeKeyName)); }

private:
    bool SelectEnabled() const;
    void ShowIcon(HWND parent);
    void ChooseIcon(HWND parent);
    std::string IconsFolder() const;

    EditorProperties& properties_;
    EditorServices& services_;
    MacroRecord& record_;
    UniqueHicon icon_;
};

// Whether the icon file `name` is in the icons folder below `programFolder`.
bool IconFileInFolder(const std::string& programFolder, const std::string& name);
// Messages of the editors: through the services' boxes when given.
void EditorMessage(HWND owner, EditorServices& services, const char* title, const std::string& text);
