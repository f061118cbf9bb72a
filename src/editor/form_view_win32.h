#pragma once
// A dialog window described as a list of controls bound to the model's members: reading the
// controls into the model before OK and filling them from it on showing are the same for every
// form, so each dialog only lists its controls.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/dialog_view_win32.h"

struct FormItem {
    enum class Kind { Label, Edit, MultiLineEdit, Radio, Check, List, Button };
    Kind kind = Kind::Label;
    std::string caption;
    RECT bounds{};
    int field = 0;  // the model's field number of an edit, for the focus after a refusal
    std::size_t maxLength = 0;
    bool groupStart = false;
    bool pushLike = false;  // a radio button drawn as a button that stays down while chosen
    std::function<std::string()> text;
    std::function<void(const std::string&)> setText;
    std::function<bool()> checked;
    std::function<void()> choose;  // a radio button or check box found checked
    std::function<void()> clear;   // a check box found unchecked
    // A list: its rows, and the selected row (-1 for none) read and written through these.
    std::vector<std::string> rows;
    std::function<int()> selected;
    std::function<void(int)> select;
    std::function<void()> doubleClick;  // after the selection is taken
    // A button: what it does, with the model up to date with the controls; the edits are
    // filled again from the model afterwards.
    std::function<void(HWND dialog)> press;
};

FormItem FormLabel(std::string caption, RECT bounds);
FormItem FormEdit(std::string& member, RECT bounds, std::size_t maxLength, int field);
FormItem FormMemo(std::string& member, RECT bounds, std::size_t maxLength, int field);
FormItem FormCheck(bool& member, std::string caption, RECT bounds);
FormItem FormButton(std::string caption, RECT bounds, std::function<void(HWND dialog)> press);
// "&Browse": the file dialog with this title and filter ("Name (*.X)|*.X|..."); the chosen path
// goes into `member`.
FormItem FormBrowse(std::string& member, RECT bounds, const char* title, const char* filter);
FormItem FormList(std::vector<std::string> rows, int& selected, RECT bounds, int field);

// One radio button that stands for `value` of `member`; `first` starts its group.
template <typename T>
FormItem FormRadio(T& member, T value, std::string caption, RECT bounds, bool first = false) {
    FormItem item;
    item.kind = FormItem::Kind::Radio;
    item.caption = std::move(caption);
    item.bounds = bounds;
    item.groupStart = first;
    item.checked = [&member, value] { return member == value; };
    item.choose = [&member, value] { member = value; };
    return item;
}

// A dialog that makes controls of form items.
class FormItemView : public DialogView {
protected:
    // The item's control under `id`; `ownGroup` (WS_GROUP or 0) goes to check boxes, buttons and lists.
    HWND AddFormItem(const FormItem& item, int id, DWORD ownGroup);
};

struct FormSpec {
    std::string caption;
    SIZE client{};
    const char* helpKeyword = nullptr;
    std::vector<FormItem> items;
    int buttonsTop = 0;
};

// Shows the form modally; OK runs `ok` and ends the dialog unless it refuses.
bool ShowForm(HWND owner, FormSpec spec, const std::function<std::optional<Refusal>(MessageBoxes&)>& ok,
              MessageBoxes* boxes);
