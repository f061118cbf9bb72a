#pragma once
// Layout sizes are written for 96 dots per inch and scaled to the screen's, so a
// form keeps its proportions on a high-DPI screen.
struct DisplayScale {
    int dpi = 96;

    // round(pixels × dpi / 96), halves away from zero.
    int Px(int pixels) const {
        const long long scaled = static_cast<long long>(pixels) * dpi;
        return static_cast<int>(scaled >= 0 ? (scaled + 48) / 96 : (scaled - 48) / 96);
    }
    double Factor() const { return dpi / 96.0; }
    // The inverse, for sizes the user set on screen and that are kept in 96-DPI units.
    int Unscaled(int pixels) const {
        const long long unscaled = static_cast<long long>(pixels) * 96;
        const int half = dpi / 2;
        return static_cast<int>(unscaled >= 0 ? (unscaled + half) / dpi : (unscaled - half) / dpi);
    }
};
