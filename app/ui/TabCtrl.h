#pragma once
// A tab control: a strip of tab items over a framed area. It only selects;
// the pages are ordinary child windows that the owner places over it and
// shows or hides itself.
#include <QWidget>

#include <functional>
#include <string>

class QTabBar;

namespace kvui {

class TabCtrl : public QWidget {
public:
    explicit TabCtrl(QWidget* parent = nullptr);
    ~TabCtrl() override;

    // Inserts an item; its index.
    int insertItem(int index, const std::string& text);
    int itemCount() const;
    std::string itemText(int index) const;
    // The selected item, or -1.
    int curSel() const;
    // Selects an item without reporting a selection change; the previous one.
    int setCurSel(int index);

    // Called when the user selects another item.
    void setSelChangeHandler(std::function<void()> handler);

    // The strip of items (for tests: the place of an item to click).
    QTabBar* tabBar() const { return m_bar; }
    // Keeps the strip above pages that overlap it.
    void raiseStrip();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* m_bar;
    bool m_quiet = false;
    std::function<void()> m_selChange;
};

} // namespace kvui
