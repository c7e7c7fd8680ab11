/*
 * Wraps a QTableWidget as a report list addressed by row and column numbers, with texts as
 * std::string and one pointer of data per row kept in the item of column 0. Every cell holds a
 * read-only item: insertColumn fills the new column for existing rows and insertItem fills each
 * column of the new row, so the per-cell getters and setters find an item wherever a row and a
 * column exist. Left clicks and double clicks on the viewport reach the owner through the notify
 * handler, and sortItems rearranges whole rows by their data while keeping their selection.
 */
#include "ReportList.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>

#include <algorithm>
#include <numeric>
#include <vector>

namespace kvui {

namespace {

// Items are selectable but not editable, so the list cannot be typed into.
QTableWidgetItem* newItem(const std::string& text)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

// The table is a child that resizeEvent stretches over the whole widget; it starts with no rows
// and no columns.
ReportList::ReportList(QWidget* parent)
    : QWidget(parent)
    , m_table(new QTableWidget(this))
{
    m_table->setColumnCount(0);
    m_table->setRowCount(0);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setSortingEnabled(false);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    // Rows are the font's line height plus 4 pixels tall; the vertical header with row numbers is
    // hidden.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setSortIndicatorShown(false);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Clicks on a column title reach the virtual onColumnClick, which derived lists can override.
    QObject::connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this,
                     [this](int column) { onColumnClick(column); });
    // Mouse events arrive at the viewport, not at the table, so the filter has to sit there.
    m_table->viewport()->installEventFilter(this);
}

ReportList::~ReportList() = default;

void ReportList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_table->setGeometry(rect());
}

void ReportList::setExtendedStyle(unsigned styles)
{
    m_extendedStyle = styles;
    // Only grid lines and full-row selection change the view; the flags are stored as given, so
    // extendedStyle returns any other bits too.
    m_table->setShowGrid((styles & kGridLines) != 0);
    m_table->setSelectionBehavior((styles & kFullRowSelect) != 0 ? QAbstractItemView::SelectRows
                                                                 : QAbstractItemView::SelectItems);
}

void ReportList::setShowSelectionAlways(bool on)
{
    // An unfocused list keeps painting its selection in the active colours.
    QPalette palette = m_table->palette();
    if (on) {
        // With `on`, the inactive highlight colours take the active ones, so the selection looks
        // the same when the focus is elsewhere.
        palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         palette.color(QPalette::Active, QPalette::HighlightedText));
    }
    m_table->setPalette(palette);
}

int ReportList::insertColumn(int index, const std::string& title, int widthPixels)
{
    const int count = m_table->columnCount();
    // A negative index is refused; an index past the end is clamped, so 7 with 3 columns inserts
    // at 3 and returns 3.
    if (index < 0) {
        return -1;
    }
    index = std::min(index, count);
    m_table->insertColumn(index);
    auto* header = new QTableWidgetItem(QString::fromStdString(title));
    header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->setHorizontalHeaderItem(index, header);
    m_table->setColumnWidth(index, widthPixels);
    // Existing rows get an empty item in the new column so setItemText and itemText work there at
    // once.
    for (int row = 0; row < m_table->rowCount(); ++row) {
        m_table->setItem(row, index, newItem(""));
    }
    return index;
}

int ReportList::columnCount() const
{
    return m_table->columnCount();
}

int ReportList::columnWidth(int column) const
{
    return m_table->columnWidth(column);
}

std::string ReportList::columnTitle(int column) const
{
    const QTableWidgetItem* header = m_table->horizontalHeaderItem(column);
    return header != nullptr ? header->text().toStdString() : std::string();
}

void ReportList::setColumnTitle(int column, const std::string& title)
{
    QTableWidgetItem* header = m_table->horizontalHeaderItem(column);
    if (header != nullptr) {
        header->setText(QString::fromStdString(title));
    }
}

int ReportList::itemCount() const
{
    return m_table->rowCount();
}

int ReportList::insertItem(int row, const std::string& text)
{
    const int count = m_table->rowCount();
    // A negative row or one past the count appends: with 4 rows, row 9 becomes row 4.
    if (row < 0 || row > count) {
        row = count;
    }
    m_table->insertRow(row);
    // Without columns no item is created, so setItemText, setItemData and itemRect then fail for
    // that row.
    for (int column = 0; column < m_table->columnCount(); ++column) {
        m_table->setItem(row, column, newItem(column == 0 ? text : std::string()));
    }
    return row;
}

bool ReportList::setItemText(int row, int column, const std::string& text)
{
    QTableWidgetItem* item = m_table->item(row, column);
    if (item == nullptr) {
        return false;
    }
    item->setText(QString::fromStdString(text));
    return true;
}

std::string ReportList::itemText(int row, int column) const
{
    const QTableWidgetItem* item = m_table->item(row, column);
    return item != nullptr ? item->text().toStdString() : std::string();
}

bool ReportList::setItemData(int row, void* data)
{
    QTableWidgetItem* item = m_table->item(row, 0);
    if (item == nullptr) {
        return false;
    }
    // The pointer is stored as an integer under Qt::UserRole of column 0; the list never owns or
    // frees what it points to.
    item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(data)));
    return true;
}

void* ReportList::itemData(int row) const
{
    const QTableWidgetItem* item = m_table->item(row, 0);
    if (item == nullptr) {
        return nullptr;
    }
    // Rows without data give nullptr, since an empty variant converts to 0.
    return reinterpret_cast<void*>(item->data(Qt::UserRole).value<quintptr>());
}

bool ReportList::deleteItem(int row)
{
    if (row < 0 || row >= m_table->rowCount()) {
        return false;
    }
    m_table->removeRow(row);
    return true;
}

void ReportList::deleteAllItems()
{
    // Removing all rows keeps the columns and their titles.
    m_table->setRowCount(0);
}

int ReportList::firstSelectedItem() const
{
    int first = -1;
    const QList<QTableWidgetItem*> selected = m_table->selectedItems();
    // Selected items come in no set order, so each one is compared; with per-cell selection one
    // selected cell makes its row count.
    for (const QTableWidgetItem* item : selected) {
        if (first < 0 || item->row() < first) {
            first = item->row();
        }
    }
    return first;
}

void ReportList::setItemSelected(int row, bool selected)
{
    // Each cell of the row is selected, which works both with per-cell and with full-row
    // selection.
    for (int column = 0; column < m_table->columnCount(); ++column) {
        if (QTableWidgetItem* item = m_table->item(row, column)) {
            item->setSelected(selected);
        }
    }
}

void ReportList::sortItems(const std::function<int(void*, void*)>& compare)
{
    const int rows = m_table->rowCount();
    const int columns = m_table->columnCount();
    if (rows < 2 || columns == 0) {
        return;
    }
    struct Row {
        std::vector<QTableWidgetItem*> items;
    };
    // The data pointers are read once, before any item moves, so compare sees the rows as they
    // stood.
    std::vector<void*> data(rows);
    for (int row = 0; row < rows; ++row) {
        data[row] = itemData(row);
    }
    std::vector<int> order(rows);
    std::iota(order.begin(), order.end(), 0);
    // order[newRow] is the old row that moves there: data ranking rows 0, 1, 2 as third, first,
    // second gives order 1, 2, 0.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return compare(data[a], data[b]) < 0; });
    // An unchanged order returns before any item moves, leaving the selection untouched.
    if (std::is_sorted(order.begin(), order.end())) {
        return;
    }
    // Selection is recorded by old row before the items move; a row with any selected cell counts
    // as selected.
    std::vector<bool> selected(rows, false);
    for (const QTableWidgetItem* item : m_table->selectedItems()) {
        selected[item->row()] = true;
    }
    m_table->clearSelection();
    // All items are taken out before any is put back, so setItem never lands on a cell whose item
    // has not moved yet.
    std::vector<Row> taken(rows);
    for (int row = 0; row < rows; ++row) {
        taken[row].items.resize(columns);
        for (int column = 0; column < columns; ++column) {
            taken[row].items[column] = m_table->takeItem(row, column);
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            m_table->setItem(row, column, taken[order[row]].items[column]);
        }
        // Reselecting goes through setItemSelected, so a moved row comes back selected in all its
        // cells.
        if (selected[order[row]]) {
            setItemSelected(row, true);
        }
    }
}

void ReportList::setNotifyHandler(std::function<void(ListEvent)> handler)
{
    m_notify = std::move(handler);
}

QRect ReportList::itemRect(int row) const
{
    const QTableWidgetItem* item = m_table->item(row, 0);
    if (item == nullptr) {
        return {};
    }
    // The rectangle is the cell of column 0, in viewport coordinates; an empty rectangle for a row
    // that does not exist.
    return m_table->visualItemRect(item);
}

void ReportList::onColumnClick(int /*column*/)
{
}

bool ReportList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_table->viewport()) {
        return QWidget::eventFilter(watched, event);
    }
    // A double click arrives as press, release, second press and second release; Qt reports the
    // second press as the double click, so the first release has already been sent as Click.
    if (event->type() == QEvent::MouseButtonDblClick) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The release that ends a double click is not another click.
            m_skipRelease = true;
            if (m_notify) {
                m_notify(ListEvent::DoubleClick);
            }
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            if (m_skipRelease) {
                m_skipRelease = false;
            } else if (m_notify) {
                m_notify(ListEvent::Click);
            }
        }
    }
    // Events are never consumed, so the table still selects rows and scrolls.
    return false;
}

} // namespace kvui
