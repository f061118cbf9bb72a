#pragma once
// The icon button of the popup-menu builder and of the quick wizard on Windows: the file work
// behind PickIcon, the "Load in Icon" choice, and the picture a chosen name shows.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "activation/build_menu_model.h"
#include "core/unique_handle_win32.h"

class IconFilesWin32 : public IconFiles {
public:
    bool Exists(const std::string& path) override;
    bool Copy(const std::string& from, const std::string& to) override;
    std::string ShortName(const std::string& path) override;
};

// "Load in Icon" opened in the Icons folder, then PickIcon with its message (through `show` when
// given, else a message box); the new icon name, or none when the user cancelled or the file was
// refused.
// The text of the icon buttons that open it: their name for a screen reader, under the icon.
constexpr char kIconButtonName[] = "Choose Icon";

using IconMessage = std::function<void(const char* title, const std::string& text)>;
std::optional<std::string> ChooseIconFile(HWND owner, const std::string& iconsFolder, const IconMessage& show = {});

// The picture of an icon name at `size` pixels: the file of that name in the Icons folder, or for
// "MAIN", "MENU" and a file that cannot be loaded the executable's built-in icon of that name
// ("MENU" for the menu icon, otherwise the program's own). Empty only when neither loads.
UniqueHicon LoadMacroIcon(const std::string& iconsFolder, const std::string& name, int size);
