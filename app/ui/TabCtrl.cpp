/*
 * Draws a tab control as a QTabBar strip over a framed area, and reports only the selection
 * changes the user makes. insertItem and setCurSel set m_quiet around their own changes to the
 * bar, so the currentChanged connection stays silent for them. The frame is painted below the
 * strip in paintEvent; placing and switching pages is left to the owner.
 */
#include "TabCtrl.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace kvui {

TabCtrl::TabCtrl(QWidget* parent)
    : QWidget(parent)
    , m_bar(new QTabBar(this))
{
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    QObject::connect(m_bar, &QTabBar::currentChanged, this, [this](int) {
        // m_quiet is true only while this class changes the bar itself.
        if (!m_quiet && m_selChange) {
            m_selChange();
        }
    });
}

TabCtrl::~TabCtrl() = default;

int TabCtrl::insertItem(int index, const std::string& text)
{
    // Inserting the first tab makes it current, which would otherwise report a selection change
    // the user never made.
    m_quiet = true;
    const int at = m_bar->insertTab(index, QString::fromStdString(text));
    m_quiet = false;
    // The bar sits in no layout, so it is resized to fit its tabs after each insertion.
    m_bar->resize(m_bar->sizeHint().width(), m_bar->sizeHint().height());
    return at;
}

int TabCtrl::itemCount() const
{
    return m_bar->count();
}

std::string TabCtrl::itemText(int index) const
{
    return m_bar->tabText(index).toStdString();
}

int TabCtrl::curSel() const
{
    return m_bar->currentIndex();
}

int TabCtrl::setCurSel(int index)
{
    const int previous = m_bar->currentIndex();
    m_quiet = true;
    m_bar->setCurrentIndex(index);
    m_quiet = false;
    return previous;
}

void TabCtrl::setSelChangeHandler(std::function<void()> handler)
{
    m_selChange = std::move(handler);
}

void TabCtrl::raiseStrip()
{
    m_bar->raise();
}

void TabCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_bar->resize(m_bar->sizeHint());
}

void TabCtrl::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame starts one pixel above the strip's bottom so that the tabs overlap its top line; a
    // bar 25 pixels high puts the frame's top at 24.
    const int top = m_bar->height() > 0 ? m_bar->height() - 1 : 0;
    frame.rect = QRect(0, top, width(), height() - top);
    frame.tabBarSize = m_bar->size();
    frame.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

} // namespace kvui
