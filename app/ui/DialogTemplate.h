#pragma once
// A dialog described as data: its size, caption and font, and its controls
// with their ids, kinds, texts and places, all in dialog units. The units
// scale with the dialog font: a horizontal unit is a quarter of the font's
// average character width, a vertical unit an eighth of its height (the
// font's "base units").
#include <string>
#include <vector>

class QFont;
class QRect;

namespace kvui {

enum class ControlKind {
    PushButton,
    AutoRadioButton,
    Label,          // static text
    Edit,           // one-line edit field
    ComboDropList,  // drop-down list without an edit part
    ListView,       // report-style list
    TabControl,
    GroupBox,
    Picture,        // a bitmap place
};

// Control styles (bit flags).
enum ControlStyle : unsigned {
    kHidden = 1u << 0,
    kDisabled = 1u << 1,
    kRightAligned = 1u << 2,   // labels
    kPassword = 1u << 3,       // edits: the text echoes as a password
    kAutoHScroll = 1u << 4,    // edits: scroll sideways as the text grows
};

struct ControlTemplate {
    int id = 0;                // 0: a control without an id (frames, pictures)
    ControlKind kind = ControlKind::Label;
    std::string text;
    int x = 0, y = 0, cx = 0, cy = 0;
    unsigned style = 0;
};

// Dialog styles (bit flags).
enum DialogStyle : unsigned {
    kPopup = 1u << 0,          // a window of its own
    kChild = 1u << 1,          // a borderless child inside another window
    kCaption = 1u << 2,
    kSystemMenu = 1u << 3,
    kMinimizeBox = 1u << 4,
    kModalFrame = 1u << 5,
    kVisible = 1u << 6,
};

struct DialogTemplate {
    int id = 0;
    int cx = 0, cy = 0;
    std::string caption;
    int pointSize = 8;
    std::string fontName;
    unsigned style = 0;
    std::vector<ControlTemplate> controls;

    const ControlTemplate* control(int controlId) const;
};

struct BaseUnits {
    int x = 0;   // average character width in pixels
    int y = 0;   // character height in pixels
};

// The base units of a font: the average width of the 52 Latin letters
// (rounded) and the font's line height.
BaseUnits baseUnitsOf(const QFont& font);

// Rounds value * numerator / denominator to the nearest integer.
int mulDiv(int value, int numerator, int denominator);

// A rectangle in dialog units (left, top, width, height) in pixels: each edge
// is converted on its own, so adjacent controls stay adjacent.
QRect dialogUnitsToPixels(int x, int y, int cx, int cy, const BaseUnits& units);

} // namespace kvui
