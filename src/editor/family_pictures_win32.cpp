/*
 * Draws the scripting wizard's family pictures with plain GDI primitives. DrawFamilyPicture
 * selects the DC's stock pen and brush, wraps the target rectangle in a Canvas and hands it to
 * Draw. Draw's switch builds each picture from boxes, ellipses, polylines, polygons and text
 * placed on a 24-unit grid. Canvas maps those units onto the largest square centred in the box and
 * sets the DC pen and brush colours before each stroke. The pictures therefore scale with the box
 * and need no pens or brushes of their own.
 */
#include "editor/family_pictures_win32.h"

#include <algorithm>
#include <initializer_list>

#include "win32/gdi_scope.h"

namespace {

constexpr COLORREF kInk = RGB(32, 32, 32);
constexpr COLORREF kBlue = RGB(40, 90, 200);
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kYellow = RGB(240, 200, 60);
constexpr COLORREF kGreen = RGB(40, 150, 70);
constexpr COLORREF kRed = RGB(200, 50, 40);
constexpr COLORREF kGrey = RGB(150, 150, 150);

// A 24 x 24 grid laid over the box: every drawing is written in its units.
class Canvas {
public:
    // Centres a square whose side is the box's shorter side: for a 40 x 30 box at (0,0), side is
    // 30, left_ is 5 and top_ is 0.
    Canvas(HDC dc, RECT box) : dc_(dc) {
        const int side = std::min(box.right - box.left, box.bottom - box.top);
        left_ = box.left + (box.right - box.left - side) / 2;
        top_ = box.top + (box.bottom - box.top - side) / 2;
        side_ = side;
    }
    // Multiplying before dividing keeps the rounding error to one pixel. With side_ 30, unit 12
    // maps to left_ + 15 and unit 24 lands on the square's far edge.
    int X(int u) const { return left_ + u * side_ / 24; }
    int Y(int u) const { return top_ + u * side_ / 24; }

    // These colours only show because DrawFamilyPicture has selected DC_PEN and DC_BRUSH into the
    // DC.
    void Colours(COLORREF line, COLORREF fill) const {
        SetDCPenColor(dc_, line);
        SetDCBrushColor(dc_, fill);
    }
    void Box(int l, int t, int r, int b, COLORREF fill) const {
        Colours(kInk, fill);
        Rectangle(dc_, X(l), Y(t), X(r), Y(b));
    }
    void Round(int l, int t, int r, int b, COLORREF fill) const {
        Colours(kInk, fill);
        Ellipse(dc_, X(l), Y(t), X(r), Y(b));
    }
    // The first point only moves the current position, and each later point draws a segment from
    // the one before it. A single-point list therefore draws nothing.
    void Line(std::initializer_list<POINT> points, COLORREF colour = kInk) const {
        SetDCPenColor(dc_, colour);
        bool first = true;
        for (const POINT& p : points) {
            if (first)
                MoveToEx(dc_, X(p.x), Y(p.y), nullptr);
            else
                LineTo(dc_, X(p.x), Y(p.y));
            first = false;
        }
    }
    // At most twelve points are kept and any beyond that are dropped; the longest shape Draw
    // passes has seven.
    void Shape(std::initializer_list<POINT> points, COLORREF fill) const {
        Colours(kInk, fill);
        POINT scaled[12];
        int n = 0;
        for (const POINT& p : points)
            if (n < 12) scaled[n++] = POINT{X(p.x), Y(p.y)};
        Polygon(dc_, scaled, n);
    }
    // DT_VCENTER only centres vertically together with DT_SINGLELINE. DT_NOPREFIX keeps an
    // ampersand in the text literal.
    void Letters(const char* text, int l, int t, int r, int b, COLORREF colour) const {
        RECT box{X(l), Y(t), X(r), Y(b)};
        SetTextColor(dc_, colour);
        SetBkMode(dc_, TRANSPARENT);
        DrawTextA(dc_, text, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }

private:
    HDC dc_;
    int left_ = 0, top_ = 0, side_ = 24;
};

// Draws a white sheet with grey rules every three units, inset two units at each side. The rules
// start four units below the top and stop before the last two; for Note (2 to 22) they sit at 6,
// 9, 12, 15 and 18.
void PageLines(const Canvas& c, int l, int t, int r, int b) {
    c.Box(l, t, r, b, kPaper);
    for (int y = t + 4; y < b - 2; y += 3) c.Line({{l + 2, y}, {r - 2, y}}, kGrey);
}

// A white window with a blue title bar four units deep along its top.
void WindowFrame(const Canvas& c, int l, int t, int r, int b) {
    c.Box(l, t, r, b, kPaper);
    c.Box(l, t, r, t + 4, kBlue);
}

// Each case draws back to front, so later strokes paint over earlier ones and reordering the calls
// changes the picture. None draws nothing.
void Draw(const Canvas& c, FamilyPicture picture) {
    using P = FamilyPicture;
    switch (picture) {
        case P::None: return;
        case P::Text: c.Letters("Ab", 1, 3, 23, 21, kBlue); return;
        case P::Mouse:
            c.Round(6, 3, 18, 21, kPaper);
            c.Line({{6, 10}, {18, 10}});
            c.Line({{12, 3}, {12, 10}});
            return;
        case P::Calendar:
            c.Box(3, 4, 21, 21, kPaper);
            c.Box(3, 4, 21, 8, kRed);
            // Places two rows of day squares at y 11 and 15, in three columns at x 6, 11 and 16.
            for (int y = 11; y <= 18; y += 4)
                for (int x = 6; x <= 16; x += 5) c.Box(x, y, x + 2, y + 2, kGrey);
            return;
        case P::Clock:
            c.Round(3, 3, 21, 21, kPaper);
            c.Line({{12, 12}, {12, 6}});
            c.Line({{12, 12}, {17, 12}}, kRed);
            return;
        case P::Clipboard:
            c.Box(5, 4, 19, 22, kYellow);
            c.Box(9, 2, 15, 6, kGrey);
            PageLines(c, 7, 7, 17, 20);
            return;
        case P::Note: PageLines(c, 5, 2, 19, 22); return;
        case P::Key:
            c.Box(2, 6, 22, 19, kPaper);
            c.Letters("Alt", 2, 6, 22, 19, kInk);
            return;
        case P::Disc:
            c.Round(2, 2, 22, 22, RGB(200, 200, 220));
            c.Round(9, 9, 15, 15, kPaper);
            return;
        case P::Network:
            c.Box(2, 3, 10, 10, kBlue);
            c.Box(14, 14, 22, 21, kBlue);
            c.Line({{6, 10}, {6, 17}, {14, 17}});
            return;
        case P::Window: WindowFrame(c, 2, 3, 22, 21); return;
        case P::Resize:
            WindowFrame(c, 2, 2, 14, 13);
            c.Line({{13, 13}, {21, 21}}, kRed);
            c.Line({{16, 21}, {21, 21}, {21, 16}}, kRed);
            return;
        case P::Phone:
            c.Shape({{3, 9}, {6, 5}, {18, 5}, {21, 9}, {17, 11}, {7, 11}}, kInk);
            c.Box(6, 12, 18, 21, kGrey);
            return;
        case P::Speaker:
            c.Shape({{3, 9}, {8, 9}, {13, 4}, {13, 20}, {8, 15}, {3, 15}}, kGrey);
            c.Line({{16, 8}, {18, 12}, {16, 16}});
            c.Line({{19, 5}, {22, 12}, {19, 19}});
            return;
        case P::Printer:
            c.Box(7, 2, 17, 10, kPaper);
            c.Box(2, 9, 22, 18, kGrey);
            c.Box(7, 15, 17, 22, kPaper);
            return;
        case P::Monitor:
            c.Box(2, 3, 22, 17, kBlue);
            c.Box(9, 17, 15, 19, kGrey);
            c.Box(6, 19, 18, 21, kGrey);
            return;
        case P::Tiles:
            WindowFrame(c, 2, 2, 11, 11);
            WindowFrame(c, 13, 2, 22, 11);
            WindowFrame(c, 2, 13, 11, 22);
            WindowFrame(c, 13, 13, 22, 22);
            return;
        case P::Power:
            c.Round(4, 5, 20, 21, kPaper);
            c.Box(11, 2, 13, 13, kRed);
            return;
        case P::Launch:
            WindowFrame(c, 2, 6, 16, 21);
            c.Shape({{12, 2}, {22, 2}, {22, 12}}, kGreen);
            c.Line({{22, 2}, {13, 11}});
            return;
        case P::Globe:
            c.Round(2, 2, 22, 22, RGB(120, 180, 240));
            c.Round(8, 2, 16, 22, RGB(120, 180, 240));
            c.Line({{2, 12}, {22, 12}});
            return;
        case P::Download:
            c.Round(2, 2, 16, 16, RGB(120, 180, 240));
            c.Shape({{15, 12}, {21, 12}, {21, 17}, {23, 17}, {18, 22}, {13, 17}, {15, 17}}, kGreen);
            return;
        case P::Files:
            PageLines(c, 8, 2, 21, 18);
            PageLines(c, 3, 6, 16, 22);
            return;
        case P::Film:
            c.Box(2, 4, 22, 20, kInk);
            // Places sprocket holes at x 4, 8, 12, 16 and 20 along both the top and bottom of the
            // dark frame.
            for (int x = 4; x < 21; x += 4) {
                c.Box(x, 5, x + 2, 7, kPaper);
                c.Box(x, 17, x + 2, 19, kPaper);
            }
            c.Box(5, 9, 19, 15, RGB(120, 180, 240));
            return;
        case P::Folder: c.Shape({{2, 6}, {9, 6}, {11, 8}, {22, 8}, {22, 20}, {2, 20}}, kYellow); return;
        case P::Loop:
            c.Round(4, 4, 20, 20, kPaper);
            c.Shape({{16, 2}, {22, 6}, {16, 10}}, kGreen);
            return;
        case P::Macros:
            c.Box(2, 2, 22, 22, kPaper);
            c.Shape({{8, 6}, {18, 12}, {8, 18}}, kGreen);
            return;
        case P::Pause:
            c.Box(6, 4, 10, 20, kBlue);
            c.Box(14, 4, 18, 20, kBlue);
            return;
        case P::Swap:
            PageLines(c, 2, 2, 13, 16);
            c.Shape({{12, 14}, {18, 14}, {18, 11}, {23, 17}, {18, 23}, {18, 20}, {12, 20}}, kGreen);
            return;
        case P::TextBox:
            WindowFrame(c, 2, 4, 22, 20);
            c.Letters("Hi", 2, 8, 22, 20, kInk);
            return;
        case P::Speed:
            c.Round(2, 3, 22, 23, kPaper);
            c.Line({{12, 13}, {18, 6}}, kRed);
            return;
        case P::Hourglass: c.Shape({{5, 2}, {19, 2}, {13, 12}, {19, 22}, {5, 22}, {11, 12}}, kYellow); return;
    }
}

}  // namespace

void DrawFamilyPicture(HDC dc, RECT box, FamilyPicture picture) {
    // The DC's own pen and brush, whose colours change without creating GDI objects.
    const ScopedSelect pen(dc, GetStockObject(DC_PEN));
    const ScopedSelect brush(dc, GetStockObject(DC_BRUSH));
    // The Canvas is a temporary built for this call. Its colours apply only while the stock pen
    // and brush selected above are in place.
    Draw(Canvas(dc, box), picture);
}
