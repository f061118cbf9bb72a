/*
 * Builds modal Win32 dialogs from a FormSpec list. FormView creates one control per item, with id
 * kIdFirstItem plus the item's index, fills each control from its item's getters and runs the
 * dialog. The item factories bind each control to a model member through lambdas that capture the
 * member by reference, so the member must outlive the dialog. ReadControls copies the controls
 * into the model before a button press and before OK. Refill copies the model back into the edits
 * after a press or a list double click.
 */
#include "editor/form_view_win32.h"
#include "win32/common_dialogs.h"
#include "win32/controls.h"

// commdlg.h needs windows.h before it.
#include <commdlg.h>

namespace {

constexpr int kIdFirstItem = 1001;

class FormView : public FormItemView {
public:
    // ok_ keeps only a reference to `ok`, so the caller's function must live until Show returns;
    // ShowForm keeps the view inside its own call for this.
    FormView(FormSpec spec, const std::function<std::optional<Refusal>(MessageBoxes&)>& ok)
        : spec_(std::move(spec)), ok_(ok) {}

    bool Show(HWND owner) {
        if (!CreateFrame(owner, spec_.caption, spec_.client)) return false;
        HWND first = nullptr;
        for (std::size_t i = 0; i < spec_.items.size(); ++i) {
            const FormItem& item = spec_.items[i];
            // Ids follow item order, e.g. the third item gets 1003, so OnCommand and Refill turn
            // an id back into an index by subtraction.
            const int id = kIdFirstItem + static_cast<int>(i);
            HWND control = AddFormItem(item, id, 0);
            // Items with a nonzero field number are recorded by control id, so a refusal naming
            // that field can find its control.
            if (item.field != 0) fieldControls_[item.field] = id;
            // Labels take no input, so the first non-label control is the one handed to RunModal.
            if (first == nullptr && item.kind != FormItem::Kind::Label) first = control;
            // Initial values come from the model: edits through text(), check boxes and radio
            // buttons through checked().
            if (item.setText) SetText(id, item.text());
            if (item.checked) Check(id, item.checked());
        }
        AddButtons(10, spec_.buttonsTop, spec_.helpKeyword);
        return RunModal(first);
    }

private:
    int ListSelection(int id) const {
        const LRESULT index = ListBoxSelection(GetDlgItem(hwnd_, id));
        // LB_ERR means no row is selected; it becomes -1, the value for none that select receives.
        return index == LB_ERR ? -1 : static_cast<int>(index);
    }

    void OnCommand(int id, int notification) override {
        const int index = id - kIdFirstItem;
        if (notification == BN_CLICKED && index >= 0 && index < static_cast<int>(spec_.items.size()) &&
            spec_.items[static_cast<std::size_t>(index)].kind == FormItem::Kind::Button) {
            // The model is updated first so the press handler sees what was typed; the edits are
            // refilled afterwards in case the handler changed bound members, as FormBrowse does.
            ReadControls();
            spec_.items[static_cast<std::size_t>(index)].press(hwnd_);
            Refill();
            return;
        }
        // The clicked row is selected before doubleClick runs; a double click on any item in range
        // returns here, even when nothing runs.
        if (notification == LBN_DBLCLK && index >= 0 && index < static_cast<int>(spec_.items.size())) {
            const FormItem& item = spec_.items[static_cast<std::size_t>(index)];
            if (item.kind == FormItem::Kind::List && item.doubleClick) {
                item.select(ListSelection(id));
                item.doubleClick();
                Refill();
            }
            return;
        }
        // Commands not handled above go to DialogView's handling.
        DialogView::OnCommand(id, notification);
    }

    // The edits again from the model, after a double click changed it.
    void Refill() {
        // Only items bound through setText are rewritten; check boxes, radios and lists keep their
        // current state.
        for (std::size_t i = 0; i < spec_.items.size(); ++i)
            if (spec_.items[i].setText) SetText(kIdFirstItem + static_cast<int>(i), spec_.items[i].text());
    }

    void OnOk() override {
        ReadControls();
        // A refusal returns without EndModal, so the dialog stays open with the model already
        // holding the controls' values.
        if (const auto refusal = ok_(Boxes())) return Refuse(*refusal);
        EndModal(true);
    }

    void ReadControls() {
        for (std::size_t i = 0; i < spec_.items.size(); ++i) {
            const FormItem& item = spec_.items[i];
            const int id = kIdFirstItem + static_cast<int>(i);
            if (item.kind == FormItem::Kind::List) item.select(ListSelection(id));
            if (item.setText) item.setText(Text(id));
            // Radio buttons have choose but no clear, so only the checked one writes its value;
            // check boxes write true or false either way.
            if (item.choose && Checked(id))
                item.choose();
            else if (item.clear && !Checked(id))
                item.clear();
        }
    }

    FormSpec spec_;
    const std::function<std::optional<Refusal>(MessageBoxes&)>& ok_;
};

}  // namespace

// Show passes 0 for ownGroup; radio buttons take WS_GROUP from groupStart instead.
HWND FormItemView::AddFormItem(const FormItem& item, int id, DWORD ownGroup) {
    switch (item.kind) {
        // Labels are created with id -1, so no command maps back to them.
        case FormItem::Kind::Label: return AddControl("STATIC", item.caption, SS_LEFT, item.bounds, -1);
        case FormItem::Kind::Edit: return AddEdit(id, item.bounds, item.maxLength);
        case FormItem::Kind::MultiLineEdit: {
            HWND memo = AddControl("EDIT", "",
                                   ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP,
                                   item.bounds, id, WS_EX_CLIENTEDGE);
            if (memo != nullptr) SendMessageA(memo, EM_LIMITTEXT, item.maxLength, 0);
            return memo;
        }
        case FormItem::Kind::Radio:
            return AddControl(
                "BUTTON", item.caption,
                BS_AUTORADIOBUTTON | (item.pushLike ? BS_PUSHLIKE : 0) | (item.groupStart ? WS_TABSTOP | WS_GROUP : 0),
                item.bounds, id);
        case FormItem::Kind::Check:
            return AddControl("BUTTON", item.caption, BS_AUTOCHECKBOX | WS_TABSTOP | ownGroup, item.bounds, id);
        case FormItem::Kind::Button:
            return AddControl("BUTTON", item.caption, BS_PUSHBUTTON | WS_TABSTOP | ownGroup, item.bounds, id);
        case FormItem::Kind::List: {
            HWND list = AddControl("LISTBOX", "", LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP | ownGroup, item.bounds, id,
                                   WS_EX_CLIENTEDGE);
            for (const std::string& row : item.rows) ListBoxAdd(list, row);
            // The initial row comes from selected(); -1 leaves no row selected.
            if (item.selected) SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(item.selected()), 0);
            return list;
        }
    }
    // Reached only for a kind the switch does not list, giving no control.
    return nullptr;
}

FormItem FormLabel(std::string caption, RECT bounds) {
    FormItem item;
    item.caption = std::move(caption);
    item.bounds = bounds;
    return item;
}

FormItem FormEdit(std::string& member, RECT bounds, std::size_t maxLength, int field) {
    FormItem item;
    item.kind = FormItem::Kind::Edit;
    item.bounds = bounds;
    item.maxLength = maxLength;
    item.field = field;
    // Both lambdas capture member by reference, so it must outlive every use of the item.
    item.text = [&member] { return member; };
    item.setText = [&member](const std::string& text) { member = text; };
    return item;
}

FormItem FormMemo(std::string& member, RECT bounds, std::size_t maxLength, int field) {
    // A memo keeps the edit's bindings and differs only in its control kind.
    FormItem item = FormEdit(member, bounds, maxLength, field);
    item.kind = FormItem::Kind::MultiLineEdit;
    return item;
}

FormItem FormCheck(bool& member, std::string caption, RECT bounds) {
    FormItem item;
    item.kind = FormItem::Kind::Check;
    item.caption = std::move(caption);
    item.bounds = bounds;
    item.checked = [&member] { return member; };
    item.choose = [&member] { member = true; };
    item.clear = [&member] { member = false; };
    return item;
}

FormItem FormButton(std::string caption, RECT bounds, std::function<void(HWND dialog)> press) {
    FormItem item;
    item.kind = FormItem::Kind::Button;
    item.caption = std::move(caption);
    item.bounds = bounds;
    item.press = std::move(press);
    return item;
}

FormItem FormBrowse(std::string& member, RECT bounds, const char* title, const char* filter) {
    // title and filter are captured as raw pointers, so their text must stay valid while the
    // button can be pressed.
    return FormButton("&Browse", bounds, [&member, title, filter](HWND dialog) {
        // The file dialog wants the filter's parts separated by zero bytes.
        std::string parts(filter);
        // E.g. "Scripts (*.x)|*.x" becomes "Scripts (*.x)\0*.x\0"; the appended zero plus the
        // string's own terminator end the list with two zeros.
        for (char& c : parts)
            if (c == '|') c = '\0';
        parts += '\0';
        FileDialogSpec spec(dialog, parts.c_str(), title, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
        // When no file comes back, member keeps its value; a chosen path reaches the bound edit
        // through the Refill after the press.
        if (const auto file = AskOpenFileName(spec)) member = *file;
    });
}

FormItem FormList(std::vector<std::string> rows, int& selected, RECT bounds, int field) {
    FormItem item;
    item.kind = FormItem::Kind::List;
    item.rows = std::move(rows);
    item.bounds = bounds;
    item.field = field;
    item.selected = [&selected] { return selected; };
    item.select = [&selected](int row) { selected = row; };
    return item;
}

bool ShowForm(HWND owner, FormSpec spec, const std::function<std::optional<Refusal>(MessageBoxes&)>& ok,
              MessageBoxes* boxes) {
    // Show returns false when the frame cannot be created, otherwise RunModal's result, which
    // EndModal(true) makes true after an accepted OK.
    FormView view(std::move(spec), ok);
    view.UseBoxes(boxes);
    return view.Show(owner);
}
