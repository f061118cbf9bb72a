/*
 * Keeps a list of windows in Z order, top first, each with a title, program, rectangle, flags and
 * an optional parent, plus screen, cursor and caret points. Queries look windows up by id through
 * Find, and unknown ids give empty, false or 0 answers; foreground, focus, restore and cursor
 * changes both update state and append to log. Process ids are derived on first use: a window with
 * no explicit processId shares one id with every other window of the same program name.
 */
#pragma once
// A desktop of named windows and programs; records foreground and focus changes.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/window_system.h"

class FakeWindowSystem : public WindowSystem {
public:
    struct Window {
        WindowId id = 0;
        std::string title;
        std::string program;  // upper-cased executable name
        Rect rect;
        bool visible = true;
        bool iconic = false;
        WindowId parent = 0;
        std::uint32_t processId = 0;  // 0: one process per program name
    };

    std::vector<Window> windows;  // Z order, top first
    WindowId foreground = 0;
    Point screen{1024, 768};
    Point cursor{0, 0};
    bool caretAvailable = true;
    Point caret{0, 0};
    std::vector<std::string> extraPrograms;  // running programs without windows (one process each)
    std::vector<std::string> log;            // "foreground 7", "focus 7 attach"

    WindowId AddWindow(const std::string& title, const std::string& program, Rect rect = {0, 0, 400, 300}) {
        Window w;
        // Ids start at 100 and rise by one per AddWindow; no parent is set, so each added window
        // is top-level.
        w.id = nextId_++;
        w.title = title;
        w.program = program;
        w.rect = rect;
        windows.push_back(w);
        return w.id;
    }

    Window* Find(WindowId id) {
        for (auto& w : windows)
            if (w.id == id) return &w;
        // The pointer points into windows, so adding a window can invalidate it.
        return nullptr;
    }

    WindowId Foreground() override { return foreground; }
    std::string WindowTitle(WindowId id) override {
        Window* w = Find(id);
        return w ? w->title : std::string();
    }
    bool WindowRect(WindowId id, Rect& r) override {
        Window* w = Find(id);
        if (!w) return false;
        r = w->rect;
        return true;
    }
    std::vector<WindowId> TopLevelWindows() override {
        std::vector<WindowId> ids;
        for (auto& w : windows)
            if (w.parent == 0) ids.push_back(w.id);
        return ids;
    }
    WindowId TopLevelOf(WindowId id) override {
        Window* w = Find(id);
        // Walks parent links to the outermost window; a parent id with no window stops the walk at
        // the last one found, and an unknown id gives 0.
        while (w && w->parent != 0) {
            Window* p = Find(w->parent);
            if (!p) break;
            w = p;
        }
        return w ? w->id : 0;
    }
    bool IsWindowVisible(WindowId id) override {
        Window* w = Find(id);
        return w && w->visible;
    }
    bool IsIconic(WindowId id) override {
        Window* w = Find(id);
        return w && w->iconic;
    }
    void RestoreWindow(WindowId id) override {
        // Restoring an unknown id is still logged.
        if (Window* w = Find(id)) w->iconic = false;
        log.push_back("restore " + std::to_string(id));
    }
    void SetForeground(WindowId id) override {
        foreground = id;
        log.push_back("foreground " + std::to_string(id));
    }
    void FocusHandOver(WindowId id, bool attach) override {
        // Handing focus over also makes the window foreground, but logs only as "focus", not
        // "foreground".
        foreground = id;
        log.push_back("focus " + std::to_string(id) + (attach ? " attach" : ""));
    }
    Point ScreenSize() override { return screen; }
    Point CursorPos() override { return cursor; }
    void SetCursorPos(Point p) override {
        cursor = p;
        log.push_back("cursor " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    bool CaretScreenPos(Point& p) override {
        if (!caretAvailable) return false;
        p = caret;
        return true;
    }
    std::string ProgramOfWindow(WindowId id) override {
        Window* w = Find(id);
        return w ? w->program : std::string();
    }
    std::vector<std::string> RunningPrograms() override {
        std::vector<std::string> names;
        for (auto& w : windows)
            if (std::find(names.begin(), names.end(), w.program) == names.end()) names.push_back(w.program);
        for (auto& p : extraPrograms) names.push_back(p);
        return names;
    }
    // Like FindWindowA: the whole title, compared without regard to case.
    WindowId FindTopLevelByTitle(const std::string& title) override {
        auto same = [](const std::string& a, const std::string& b) {
            return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                       return std::toupper(static_cast<unsigned char>(x)) ==
                              std::toupper(static_cast<unsigned char>(y));
                   });
        };
        // Child windows are skipped and the first top-level match in Z order wins, so "notepad"
        // matches "NOTEPAD" but not "Notepad - a".
        for (auto& w : windows)
            if (w.parent == 0 && same(w.title, title)) return w.id;
        return 0;
    }
    std::uint32_t ProcessIdOfWindow(WindowId id) override {
        Window* w = Find(id);
        return w ? ProcessIdOf(*w) : 0;
    }
    // Processes of the windows in Z order, then the extra programs.
    std::vector<ProcessEntry> Processes() override {
        std::vector<ProcessEntry> list;
        for (auto& w : windows) {
            const std::uint32_t pid = ProcessIdOf(w);
            bool known = false;
            // A process appears once, under the program of its topmost window.
            for (auto& p : list) known = known || p.id == pid;
            if (!known) list.push_back({pid, w.program});
        }
        for (std::size_t i = 0; i < extraPrograms.size(); ++i)
            list.push_back({static_cast<std::uint32_t>(90000 + i), extraPrograms[i]});
        return list;
    }

private:
    std::uint32_t ProcessIdOf(const Window& w) {
        if (w.processId != 0) return w.processId;
        // The candidate id is the map's size before insertion and try_emplace keeps an existing
        // entry, so the first program seen gets 5000, the next new one 5001, and later lookups
        // reuse them.
        const auto next = static_cast<std::uint32_t>(5000 + programIds_.size());
        return programIds_.try_emplace(w.program, next).first->second;
    }

    WindowId nextId_ = 100;
    std::map<std::string, std::uint32_t> programIds_;
};
