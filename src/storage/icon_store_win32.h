#pragma once
// Icons from the executable's resources ("MAINICON", "MENUICON") and from the
// "Icons" folder under AppDir. Icons loaded from files are owned here until
// handed back through FreeIcon, and any still held are destroyed with the store.
#include <map>
#include <string>

#include "core/unique_handle_win32.h"
#include "storage/icon_store.h"

class Win32IconStore : public IconStore {
public:
    explicit Win32IconStore(const std::string& appDir);

    IconId MainIcon() override { return main_; }
    IconId MenuIcon() override { return menu_; }
    bool IconFileExists(const std::string& name) override;
    IconId LoadIconFile(const std::string& name) override;
    void FreeIcon(IconId icon) override;

private:
    std::string PathOf(const std::string& name) const;

    std::string iconsFolder_;
    IconId main_ = 0;  // shared resource icons: never destroyed
    IconId menu_ = 0;
    std::map<IconId, UniqueHicon> owned_;
};
