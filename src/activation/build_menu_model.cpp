/*
 * Holds the state behind building a popup menu of macros, and the icon-file pick. The constructor
 * splits 1-based record numbers into the menu's items and the available ones, skipping System
 * records and those already in the menu. The buttons move numbers between the two lists through
 * Take and Remove, keeping both selection indexes in range, and Ok writes the nickname, icon,
 * kind, options and items into a record. PickIcon checks the extension, copies an outside file
 * into the icons folder and turns it into an uppercase name of at most 12 characters.
 */
#include "activation/build_menu_model.h"

#include <algorithm>
#include <cstring>

#include "core/short_string.h"
#include "storage/macro_record_fields.h"

namespace {
constexpr char kNoSelection[] = "No macro selected.  Please select one.";
}

namespace {

// With no slash, npos + 1 wraps to 0, so the whole path is taken as the name.
std::string FileNameOf(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

IconPick PickIcon(const std::string& picked, const std::string& iconsFolderGiven, IconFiles& files) {
    IconPick pick;
    std::string iconsFolder = iconsFolderGiven;
    while (!iconsFolder.empty() && (iconsFolder.back() == '\\' || iconsFolder.back() == '/')) iconsFolder.pop_back();
    const std::string name = FileNameOf(picked);
    // The extension check ignores case: "a.ico" passes, while a name shorter than four characters
    // fails.
    if (name.size() < 4 || Upper(name.substr(name.size() - 4)) != ".ICO") {
        pick.message = "Invalid file type selected.";
        pick.isError = true;
        return pick;
    }
    const std::string inFolder = iconsFolder + "\\" + name;
    // The folder compare ignores case; a file already in the icons folder is neither copied nor
    // given a notice.
    if (Upper(FolderOf(picked)) != Upper(iconsFolder)) {
        // A same-named file already in the folder wins: the pick is not copied, and that file is
        // used with a notice that is not an error.
        if (files.Exists(inFolder))
            pick.message =
                "The selected icon could not be opened.  An icon of this name already exists in the default icon "
                "folder.  It will be opened instead.";
        else
            files.Copy(picked, inFolder);
    }
    // Also covers a copy that left no file in the folder, since Copy's result is not looked at.
    if (!files.Exists(inFolder)) {
        pick.message = "Icon could not be opened.";
        pick.isError = true;
        return pick;
    }
    // The record keeps 12 characters: an 8.3 name always fits.
    std::string shortName = files.ShortName(inFolder);
    // An empty short name falls back to the long name, which the 12-character cut below may
    // shorten.
    if (shortName.empty()) shortName = name;
    pick.iconName = Upper(shortName).substr(0, 12);
    return pick;
}

BuildMenuModel::BuildMenuModel(const std::vector<MacroRecord>& file, const MacroRecord* menu)
    : isNew_(menu == nullptr) {
    const int count = static_cast<int>(file.size());
    if (menu) {
        nickname = ReadShortString(menu->Nickname);
        options = MenuOptionsOf(*menu);
        iconName = ReadShortString(menu->IconName);
        items_ = MenuItemsToShow(*menu, count);
        originalNickname_ = nickname;
        originalInTray_ = options.inTray;
        originalIcon_ = iconName;
    }
    // Walking k upward keeps available_ in ascending order, which the lower_bound in Remove relies
    // on.
    for (int k = 1; k <= count; ++k) {
        if (IsKind(file[static_cast<std::size_t>(k - 1)], MacroKind::System)) continue;
        if (std::find(items_.begin(), items_.end(), k) != items_.end()) continue;
        available_.push_back(k);
    }
}

bool BuildMenuModel::CanAdd() const {
    return selectedAvailable >= 0 && selectedAvailable < static_cast<int>(available_.size()) &&
           items_.size() < static_cast<std::size_t>(kMaxPopupItems);
}

std::optional<std::string> BuildMenuModel::Take(std::size_t at) {
    // Checked before CanAdd, so a missing selection gives the message while a full menu gives
    // none.
    if (selectedAvailable < 0 || selectedAvailable >= static_cast<int>(available_.size())) return kNoSelection;
    // The builder stops at a full menu.
    if (!CanAdd()) return std::nullopt;
    const auto taken = available_.begin() + selectedAvailable;
    // A position past the end appends: Add passes size(), and InsertAfter on the last row does the
    // same.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(at, items_.size())), *taken);
    available_.erase(taken);
    // The next row moves up into the selection; past the end the last row is selected.
    if (selectedAvailable >= static_cast<int>(available_.size()))
        selectedAvailable = static_cast<int>(available_.size()) - 1;
    // Selects the inserted row; with at past the end, for example at 5 when there are now 3 items,
    // the last row (2) is selected.
    selectedItem = static_cast<int>(std::min(at, items_.size() - 1));
    return std::nullopt;
}

std::optional<std::string> BuildMenuModel::Add() { return Take(items_.size()); }

std::optional<std::string> BuildMenuModel::InsertBefore() {
    return Take(selectedItem >= 0 ? static_cast<std::size_t>(selectedItem) : 0);
}

std::optional<std::string> BuildMenuModel::InsertAfter() {
    return Take(selectedItem >= 0 ? static_cast<std::size_t>(selectedItem) + 1 : 0);
}

std::optional<std::string> BuildMenuModel::Remove() {
    if (selectedItem < 0 || selectedItem >= static_cast<int>(items_.size())) return kNoSelection;
    const int k = items_[static_cast<std::size_t>(selectedItem)];
    items_.erase(items_.begin() + selectedItem);
    // The number goes back to its sorted place: 4 into [2, 7] gives [2, 4, 7].
    available_.insert(std::lower_bound(available_.begin(), available_.end(), k), k);
    // Removing the last row moves the selection up one; emptying the list leaves -1.
    if (selectedItem >= static_cast<int>(items_.size())) selectedItem = static_cast<int>(items_.size()) - 1;
    return std::nullopt;
}

void BuildMenuModel::Up() {
    if (!CanUp()) return;
    std::swap(items_[static_cast<std::size_t>(selectedItem)], items_[static_cast<std::size_t>(selectedItem - 1)]);
    --selectedItem;
}

void BuildMenuModel::Down() {
    if (!CanDown()) return;
    std::swap(items_[static_cast<std::size_t>(selectedItem)], items_[static_cast<std::size_t>(selectedItem + 1)]);
    ++selectedItem;
}

bool BuildMenuModel::Ok(MacroRecord& record) const {
    if (isNew_) record.Active = 1;
    WriteShortString(record.Nickname, nickname);
    WriteShortString(record.IconName, iconName);
    SetKind(record, MacroKind::PopupMenu);
    SetMenuOptions(record, options);
    // The whole area: no old script text or items may linger after the new list.
    std::memset(record.Script, 0, sizeof(record.Script));
    SetMenuItems(record, items_);
    // A new menu needs a tray rebuild only if it is placed in the tray; an existing one needs it
    // when the nickname, tray flag or icon changed.
    if (isNew_) return options.inTray;
    return nickname != originalNickname_ || options.inTray != originalInTray_ || iconName != originalIcon_;
}
