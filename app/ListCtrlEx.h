#pragma once
// The sortable list of the tool: a click on a column title sorts the rows by
// that column (IPv4 addresses by number, other texts byte by byte) and marks
// the title with "▼" (descending) or "▲" (ascending). The first click on a
// column sorts it descending; each further click on it flips the direction; a
// click on another column moves the mark and sorts in the current direction.
#include "ListTextCompare.h"
#include "ReportList.h"

#include <string>
#include <unordered_map>

class ListCtrlEx : public kvui::ReportList {
public:
    explicit ListCtrlEx(QWidget* parent = nullptr);

    // The compare callback of the sort: rows found by their item data, their
    // texts in the clicked column compared in the current direction.
    static int compareItems(void* data1, void* data2, ListCtrlEx& list);
    static int compareTexts(const std::string& a, const std::string& b) { return listsort::compareTexts(a, b); }
    static int compareIPv4(const std::string& a, const std::string& b) { return listsort::compareIPv4(a, b); }
    static bool isIPv4Text(const std::string& text) { return listsort::isIPv4Text(text); }

    // The reflected click on a column title.
    void OnColumnClick(int column, long* result);

    int clickedColumn() const { return m_clickedColumn; }
    int lastSortedColumn() const { return m_state.lastSorted; }
    bool ascending() const { return m_state.ascending; }

protected:
    void onColumnClick(int column) override;

private:
    // The first row whose item data is `data` (-1 for none), as the sort found
    // the rows when it began.
    int rowOf(void* data) const;

    int m_clickedColumn = -1;
    listsort::ColumnClickState m_state;
    std::unordered_map<void*, int> m_rowOfData;
};
