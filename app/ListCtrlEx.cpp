/*
 * A report list that sorts its rows when a column title is clicked. listsort::applyColumnClick
 * updates the titles and the direction, and then a map from item data to row lets the static
 * compare callback find each row's text in the clicked column.
 */
#include "ListCtrlEx.h"

ListCtrlEx::ListCtrlEx(QWidget* parent)
    : kvui::ReportList(parent)
{
}

void ListCtrlEx::onColumnClick(int column)
{
    long result = 0;
    OnColumnClick(column, &result);
}

void ListCtrlEx::OnColumnClick(int column, long* result)
{
    m_clickedColumn = column;
    listsort::applyColumnClick(
        m_state, column, [this](int c) { return columnTitle(c); },
        [this](int c, const std::string& title) { setColumnTitle(c, title); });
    // The rows as they stand before the sort, by item data (first row wins).
    m_rowOfData.clear();
    // Walking up from the last row lets the lowest row overwrite, so item data shared by several
    // rows maps to its first row.
    for (int row = itemCount() - 1; row >= 0; --row) {
        m_rowOfData[itemData(row)] = row;
    }
    sortItems([this](void* a, void* b) { return compareItems(a, b, *this); });
    // The map is emptied after the sort, so rowOf gives -1 outside one.
    m_rowOfData.clear();
    if (result != nullptr) {
        *result = 0;
    }
}

int ListCtrlEx::rowOf(void* data) const
{
    auto found = m_rowOfData.find(data);
    return found != m_rowOfData.end() ? found->second : -1;
}

int ListCtrlEx::compareItems(void* data1, void* data2, ListCtrlEx& list)
{
    const int row1 = list.rowOf(data1);
    const int row2 = list.rowOf(data2);
    const std::string text1 = list.itemText(row1, list.m_clickedColumn);
    const std::string text2 = list.itemText(row2, list.m_clickedColumn);
    return list.m_state.ascending ? compareTexts(text1, text2) : compareTexts(text2, text1);
}
