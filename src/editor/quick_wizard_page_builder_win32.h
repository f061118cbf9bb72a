#pragma once
// How the wizard's pages are described: a builder that lays controls out top to bottom,
// bound to the wizard's values. Shared by the files that describe the pages.
#include <windows.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "editor/quick_wizard_page_items_win32.h"
#include "win32/layout.h"

namespace wizard_pages {

constexpr int kLeft = 16;
constexpr int kWidth = kWizardWidth - 2 * kLeft;

inline int Field(WizField f) { return static_cast<int>(f); }

// Builds one page top to bottom.
class PageBuilder {
public:
    explicit PageBuilder(PageEnv& env) : env_(env), v_(env.values) {}

    std::vector<PageItem> items;
    int y = kPageTop;

    PageItem& Add(FormItem form) {
        items.push_back(PageItem{std::move(form)});
        return items.back();
    }
    void Label(const std::string& text, int height = 18, int x = kLeft, int width = kWidth) {
        Add(FormLabel(text, At(x, y, width, height)));
        y += height + 4;
    }
    template <typename T>
    void Radios(T& member, std::initializer_list<std::pair<T, const char*>> choices, int x = kLeft + 10,
                int width = kWidth - 20) {
        bool first = true;
        for (const auto& [value, caption] : choices) {
            PageItem& item = Add(FormRadio(member, value, caption, At(x, y, width, 20), first));
            item.rebuild = true;
            first = false;
            y += 22;
        }
        y += 4;
    }
    void Choices(int& member, std::initializer_list<const char*> captions, int x = kLeft + 10) {
        bool first = true;
        int value = 0;
        for (const char* caption : captions) {
            PageItem& item = Add(FormRadio(member, value++, caption, At(x, y, kWidth - 20, 20), first));
            item.rebuild = true;
            first = false;
            y += 22;
        }
        y += 4;
    }
    PageItem& Edit(std::string& member, std::size_t maxLength, WizField field, int x = kLeft, int width = kWidth) {
        PageItem& item = Add(FormEdit(member, At(x, y, width, 22), maxLength, Field(field)));
        y += 28;
        return item;
    }
    PageItem& Check(bool& member, const char* caption, bool rebuild = false) {
        PageItem& item = Add(FormCheck(member, caption, At(kLeft + 10, y, kWidth - 20, 20)));
        item.rebuild = rebuild;
        y += 24;
        return item;
    }
    // A list whose chosen row's text is the value.
    PageItem& TextList(std::string& member, const std::vector<std::string>& rows, int height, WizField field) {
        FormItem form;
        form.kind = FormItem::Kind::List;
        form.rows = rows;
        form.bounds = At(kLeft, y, kWidth, height);
        form.field = Field(field);
        form.selected = [&member, rows] {
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rows[i] == member) return static_cast<int>(i);
            return -1;
        };
        form.select = [&member, rows](int row) {
            member = row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)] : "";
        };
        PageItem& item = Add(std::move(form));
        y += height + 6;
        return item;
    }
    PageItem& IndexList(int& member, std::vector<std::string> rows, int height, WizField field) {
        PageItem& item = Add(FormList(std::move(rows), member, At(kLeft, y, kWidth, height), Field(field)));
        y += height + 6;
        return item;
    }
    // A list whose value counts its rows from 1.
    void OffsetList(int& member, std::vector<std::string> rows, RECT bounds) {
        FormItem form;
        form.kind = FormItem::Kind::List;
        form.rows = std::move(rows);
        form.bounds = bounds;
        form.selected = [&member] { return member - 1; };
        form.select = [&member](int row) {
            if (row >= 0) member = row + 1;
        };
        Add(std::move(form));
    }
    void Button(const char* caption, std::function<void(HWND)> press, int x = kLeft, int width = 110) {
        Add(FormButton(caption, At(x, y, width, 24), std::move(press)));
    }
    void Examples() {
        Label("Examples:", 16);
        Label("    Microsoft Word - for the Word word processor", 16);
        Label("    WordPad - for the WordPad editor", 16);
        Label("    Notepad - for the Notepad text editor", 16);
    }

    PageEnv& env_;
    WizardValues& v_;
};

// The folder browser's button ("Please choose a folder").
FormItem FolderBrowse(std::string& member, RECT bounds, const char* caption);
// A path field with its browse button at the right; a null filter browses for a folder.
void PathRow(PageBuilder& b, std::string& member, const char* browseCaption, const char* title, const char* filter,
             WizField field = WizField::Path);
// A window-title page: the text, the 20-character field and the examples.
void WindowTitlePage(PageBuilder& b, const char* text);

// The pages of the task wizards (quick_wizard_task_pages.cpp) and of the setup, the system
// lists, the single-command, popup-menu and capture wizards (quick_wizard_more_pages.cpp).
// False for a page that is not theirs.
bool BuildTaskPage(int page, PageBuilder& b);
bool BuildMorePage(int page, PageBuilder& b);

}  // namespace wizard_pages
