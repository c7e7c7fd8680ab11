#pragma once
// The comparison and the sort marks of the sortable lists, apart from any GUI.
//
// Rows compare by the text of the sorted column: two dotted IPv4 addresses by
// their numbers, any other pair of texts byte by byte (unsigned). The sorted
// column's title carries a mark: "▼" while it sorts descending, "▲" while it
// sorts ascending.
#include <string>

namespace listsort {

inline constexpr const char* kAscendingMark = "\u25B2";    // ▲
inline constexpr const char* kDescendingMark = "\u25BC";   // ▼

// Negative, zero or positive: IPv4 texts by compareIPv4, others byte by byte.
int compareTexts(const std::string& a, const std::string& b);
// The difference of the first unequal octets of two IPv4 texts (0 when equal).
int compareIPv4(const std::string& a, const std::string& b);
// A dotted IPv4 address of 7 to 15 characters made of digits and three single
// dots, none of them first or last; 255.255.255.255 does not count.
bool isIPv4Text(const std::string& text);

// The title cut before the first occurrence of mark (unchanged without it).
std::string cutBeforeMark(const std::string& title, const std::string& mark);

// What a click on a column title does to the titles and the direction.
struct ColumnClickState {
    int lastSorted = -1;       // column sorted last, -1 for none
    bool ascending = false;    // direction of the sort
};

// Applies a click on column `clicked`: flips the direction when it is the
// column sorted last, otherwise moves the mark. `titleOf(c)` / `setTitle(c, t)`
// read and write column titles. Returns the clicked column's new title.
template <class TitleOf, class SetTitle>
std::string applyColumnClick(ColumnClickState& state, int clicked, TitleOf titleOf, SetTitle setTitle)
{
    std::string title = titleOf(clicked);
    if (clicked == state.lastSorted) {
        state.ascending = !state.ascending;
        if (!state.ascending) {
            if (title.find(kAscendingMark) != std::string::npos) {
                title = cutBeforeMark(title, kAscendingMark) + kDescendingMark;
            }
        } else if (title.find(kDescendingMark) != std::string::npos) {
            title = cutBeforeMark(title, kDescendingMark) + kAscendingMark;
        }
    } else {
        if (state.lastSorted >= 0) {
            std::string old = titleOf(state.lastSorted);
            if (old.find(kAscendingMark) != std::string::npos) {
                old = cutBeforeMark(old, kAscendingMark);
            } else {
                old = cutBeforeMark(old, kDescendingMark);
            }
            setTitle(state.lastSorted, old);
        }
        title = cutBeforeMark(cutBeforeMark(title, kAscendingMark), kDescendingMark) + kDescendingMark;
    }
    setTitle(clicked, title);
    state.lastSorted = clicked;
    return title;
}

} // namespace listsort
