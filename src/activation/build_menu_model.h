#pragma once
// "Build Macro Menu" (TDoBuildMenu) as a model: the two lists, the buttons that
// move macros between them and their enabled state, and the record Ok writes.
#include <optional>
#include <string>
#include <vector>

#include "activation/popup_menu_model.h"
#include "storage/macro_record.h"

// What the icon button does with a file picked in "Load in Icon".
struct IconFiles {
    virtual ~IconFiles() = default;
    virtual bool Exists(const std::string& path) = 0;
    virtual bool Copy(const std::string& from, const std::string& to) = 0;
    // The file's short (8.3) name, without its folder.
    virtual std::string ShortName(const std::string& path) = 0;
};

struct IconPick {
    std::string message;   // shown first when not empty
    bool isError = false;  // "Error" box, and the icon stays as it was
    std::string iconName;  // the menu's new icon name when not an error
};

// A file outside the Icons folder is copied in first; one of the same name
// already there is used instead, with a notice.
IconPick PickIcon(const std::string& picked, const std::string& iconsFolder, IconFiles& files);

class BuildMenuModel {
public:
    // `file` holds records 1..Count in order; `menu` is the menu being modified, or
    // null for a new one. Items beyond the file are dropped.
    BuildMenuModel(const std::vector<MacroRecord>& file, const MacroRecord* menu);

    std::string nickname;
    PopupMenuOptions options;
    std::string iconName = "MENU";

    const std::vector<int>& MenuItems() const { return items_; }
    const std::vector<int>& Available() const { return available_; }

    // Rows selected in each list (indexes, -1 for none).
    int selectedAvailable = -1;
    int selectedItem = -1;

    bool CanAdd() const;  // also "I&nsert" and "&Insert"
    bool CanUp() const { return selectedItem > 0; }
    bool CanDown() const { return selectedItem >= 0 && selectedItem + 1 < static_cast<int>(items_.size()); }

    // "&Add", "I&nsert" (before the selected item) and "&Insert" (after it); the
    // error text when no available macro is selected.
    std::optional<std::string> Add();
    std::optional<std::string> InsertBefore();
    std::optional<std::string> InsertAfter();
    std::optional<std::string> Remove();
    void Up();
    void Down();

    // "&Ok": fills the record; true when the tray menus must be rebuilt.
    bool Ok(MacroRecord& record) const;

private:
    std::optional<std::string> Take(std::size_t at);

    bool isNew_;
    std::string originalNickname_;
    bool originalInTray_ = false;
    std::string originalIcon_;
    std::vector<int> items_;
    std::vector<int> available_;
};
