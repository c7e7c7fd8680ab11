#pragma once
// A report-style list: columns with titles, rows of texts, one pointer of item
// data per row, row selection, clicks and double clicks reported to its owner,
// and a stable sort of the rows by a comparison of their item data.
#include <QWidget>

#include <functional>
#include <string>

class QTableWidget;

namespace kvui {

// Extended list styles (bit flags).
enum ListExtendedStyle : unsigned {
    kFlatScrollBars = 1u << 0,
    kFullRowSelect = 1u << 1,
    kGridLines = 1u << 2,
};

enum class ListEvent {
    Click,        // a left click in the list (after the selection changed)
    DoubleClick,  // a left double click (after the click of its first press)
};

class ReportList : public QWidget {
public:
    explicit ReportList(QWidget* parent = nullptr);
    ~ReportList() override;
    ReportList(const ReportList&) = delete;
    ReportList& operator=(const ReportList&) = delete;

    void setExtendedStyle(unsigned styles);
    unsigned extendedStyle() const { return m_extendedStyle; }
    void setShowSelectionAlways(bool on);

    // Inserts a left-aligned column; its index, or -1.
    int insertColumn(int index, const std::string& title, int widthPixels);
    int columnCount() const;
    int columnWidth(int column) const;
    std::string columnTitle(int column) const;
    void setColumnTitle(int column, const std::string& title);

    int itemCount() const;
    // Inserts a row at `row` (at the end when beyond it) with the text of
    // column 0; its index.
    int insertItem(int row, const std::string& text);
    bool setItemText(int row, int column, const std::string& text);
    std::string itemText(int row, int column) const;
    bool setItemData(int row, void* data);
    void* itemData(int row) const;
    bool deleteItem(int row);
    void deleteAllItems();

    // The lowest selected row, or -1.
    int firstSelectedItem() const;
    void setItemSelected(int row, bool selected);

    // Reorders the rows by compare(dataA, dataB) (negative: A first); rows
    // that compare equal keep their order. Texts, data and selection move
    // with their rows.
    void sortItems(const std::function<int(void*, void*)>& compare);

    // Receives clicks and double clicks in the list.
    void setNotifyHandler(std::function<void(ListEvent)> handler);

    // The view itself (for tests: row rectangles, the viewport to click).
    QTableWidget* view() const { return m_table; }
    // The rectangle of a row in the viewport's coordinates.
    QRect itemRect(int row) const;

protected:
    // A click on a column title (default: nothing).
    virtual void onColumnClick(int column);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTableWidget* m_table;
    unsigned m_extendedStyle = 0;
    bool m_skipRelease = false;
    std::function<void(ListEvent)> m_notify;
};

} // namespace kvui
