/*
 * Shows the header as the caption and the text in a read-only, scrolling multi-line edit, with a
 * centred "&Ok" button below it, modally under the given owner. The text is converted first so
 * that every line break is a CR LF pair.
 */
#include "player/playback_text_window_win32.h"

namespace {

// The edit control breaks lines only at carriage return + line feed.
std::string WithCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A lone LF gets a CR before it and a lone CR gets an LF after it, so "a\nb" becomes
        // "a\r\nb" and a trailing "\r" becomes "\r\n". An existing "\r\n" pair passes unchanged.
        if (c == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += c;
        if (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) out += '\n';
    }
    return out;
}

}  // namespace

void PlaybackTextWindow::Show(HWND owner, const TextWindowModel& model, WindowSystem& windows, bool attachInput) {
    if (!CreateFrame(owner, model.header, kTextWindowClient)) return;
    const int width = kTextWindowClient.x;
    const int height = kTextWindowClient.y;
    text_ =
        AddControl("EDIT", WithCrLf(model.text), ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP,
                   RECT{8, 8, width - 8, height - 42}, kIdText, WS_EX_CLIENTEDGE);
    AddControl("BUTTON", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP,
               RECT{(width - 75) / 2, height - 33, (width + 75) / 2, height - 8}, kIdOk);
    CentreOnScreen();
    RunModal(windows, attachInput);
}

void PlaybackTextWindow::OnActivate(bool byClick) {
    PlaybackWindowBase::OnActivate(byClick);
    SetFocus(text_);
}
