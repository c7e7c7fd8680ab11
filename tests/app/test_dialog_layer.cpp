// The dialog layer on Qt's offscreen platform: templates in dialog units,
// controls by id per dialog, the handler table, data exchange, messages
// across threads, Enter and Escape, and stretched bitmaps.
#include "AppTestSupport.h"
#include "BitmapPaint.h"
#include "DataExchange.h"
#include "DialogTemplate.h"
#include "ReportList.h"
#include "TemplateDialog.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using apptest::MessageCapture;

constexpr unsigned kPing = kvui::kUserMessage + 7;

kvui::DialogTemplate testTemplate(unsigned style = kvui::kPopup | kvui::kCaption | kvui::kSystemMenu)
{
    using kvui::ControlKind;
    return kvui::DialogTemplate{
        500, 200, 100, "Test", 8, "MS Shell Dlg", style,
        {
            {11, ControlKind::Edit, "", 10, 10, 60, 14, kvui::kAutoHScroll},
            {12, ControlKind::Edit, "", 10, 30, 60, 14, kvui::kAutoHScroll},
            {13, ControlKind::PushButton, "Go", 80, 10, 50, 14, 0},
            {14, ControlKind::Label, "Right", 80, 30, 50, 8, kvui::kRightAligned | kvui::kHidden},
            {15, ControlKind::PushButton, "Off", 80, 50, 50, 14, kvui::kDisabled},
        }};
}

class TestDialog : public kvui::TemplateDialog {
public:
    explicit TestDialog(unsigned style = kvui::kPopup | kvui::kCaption | kvui::kSystemMenu)
        : kvui::TemplateDialog(testTemplate(style))
    {
    }

    std::string text = "start";
    int number = 5;
    int clicks = 0;
    int pings = 0;
    std::uintptr_t lastWParam = 0;
    std::string lastPayload;
    std::atomic<int> pingThread{0};

    void DoDataExchange(kvui::DataExchange& dx) override
    {
        kvui::exchangeText(dx, 11, text);
        kvui::exchangeInt(dx, 12, number);
    }
    void onGo() { ++clicks; }
    long onPing(std::uintptr_t wParam, std::intptr_t lParam)
    {
        ++pings;
        lastWParam = wParam;
        if (wParam != 0) {
            lastPayload = *reinterpret_cast<const std::string*>(wParam);
        }
        return lParam * 2;
    }

protected:
    const kvui::MessageMap& messageMap() const override
    {
        static const kvui::MessageMap map{
            kvui::onClicked(13, &TestDialog::onGo),
            kvui::onMessage(kPing, &TestDialog::onPing),
        };
        return map;
    }
};

TEST(DialogLayer, ControlsArePlacedInDialogUnitsOfTheDialogFont)
{
    TestDialog dialog;
    ASSERT_TRUE(dialog.create(nullptr));
    const kvui::BaseUnits units = dialog.baseUnits();
    EXPECT_EQ(units.x, kvui::baseUnitsOf(dialog.font()).x);
    ASSERT_GT(units.x, 0);
    ASSERT_GT(units.y, 0);
    EXPECT_EQ(dialog.size(), kvui::dialogUnitsToPixels(0, 0, 200, 100, units).size());
    EXPECT_EQ(dialog.controlById(13)->geometry(), kvui::dialogUnitsToPixels(80, 10, 50, 14, units));
    EXPECT_EQ(dialog.controlById(11)->geometry().topLeft(), QPoint(kvui::mulDiv(10, units.x, 4),
                                                                   kvui::mulDiv(10, units.y, 8)));
    // Styles of the template.
    EXPECT_TRUE(dialog.controlById(14)->isHidden());
    EXPECT_FALSE(dialog.isItemEnabled(15));
    EXPECT_EQ(dialog.itemText(13), "Go");
    EXPECT_EQ(dialog.controlById(99), nullptr);
    dialog.destroyWindow();
}

TEST(DialogLayer, DialogUnitConversionRoundsEachEdge)
{
    const kvui::BaseUnits units{7, 15};
    EXPECT_EQ(kvui::mulDiv(6, 7, 4), 11);     // 10.5 rounds up
    EXPECT_EQ(kvui::mulDiv(-6, 7, 4), -11);
    EXPECT_EQ(kvui::mulDiv(1, 1, 0), 0);
    const QRect r = kvui::dialogUnitsToPixels(1, 1, 1, 1, units);
    EXPECT_EQ(r.left(), 2);                   // 1.75
    EXPECT_EQ(r.top(), 2);                    // 1.875
    EXPECT_EQ(r.width(), 4 - 2);              // right edge 3.5 -> 4
    EXPECT_EQ(r.height(), 4 - 2);             // bottom 3.75 -> 4
}

TEST(DialogLayer, HandlerTableAnswersClicksOfItsControlsOnly)
{
    TestDialog dialog;
    ASSERT_TRUE(dialog.create(nullptr));
    QTest::mouseClick(dialog.control<QPushButton>(13), Qt::LeftButton);
    EXPECT_EQ(dialog.clicks, 1);
    dialog.control<QPushButton>(15)->setEnabled(true);
    QTest::mouseClick(dialog.control<QPushButton>(15), Qt::LeftButton);   // no entry
    EXPECT_EQ(dialog.clicks, 1);
    EXPECT_EQ(dialog.sendMessage(kPing, 0, 21), 42);
    EXPECT_EQ(dialog.sendMessage(kPing + 1, 0, 21), 0);   // no entry: 0
    dialog.destroyWindow();
}

TEST(DialogLayer, ControlIdsCountPerDialog)
{
    TestDialog a;
    TestDialog b;
    ASSERT_TRUE(a.create(nullptr));
    ASSERT_TRUE(b.create(nullptr));
    a.setItemText(11, "in a");
    b.setItemText(11, "in b");
    EXPECT_NE(a.controlById(11), b.controlById(11));
    EXPECT_EQ(a.itemText(11), "in a");
    EXPECT_EQ(b.itemText(11), "in b");
    EXPECT_EQ(a.idOf(a.controlById(11)), 11);
    EXPECT_EQ(a.idOf(b.controlById(11)), 0);
}

TEST(DialogLayer, DataExchangeBothWays)
{
    TestDialog dialog;
    ASSERT_TRUE(dialog.create(nullptr));   // OnInitDialog shows the members
    EXPECT_EQ(dialog.itemText(11), "start");
    EXPECT_EQ(dialog.itemText(12), "5");
    dialog.setItemText(11, "typed");
    dialog.setItemText(12, " -17 ");
    EXPECT_TRUE(dialog.updateData(true));
    EXPECT_EQ(dialog.text, "typed");
    EXPECT_EQ(dialog.number, -17);
}

TEST(DialogLayer, IntegerFieldRefusesOtherText)
{
    MessageCapture messages;
    TestDialog dialog;
    ASSERT_TRUE(dialog.create(nullptr));
    dialog.setItemText(11, "taken");
    dialog.setItemText(12, "12abc");
    EXPECT_FALSE(dialog.updateData(true));
    EXPECT_EQ(dialog.text, "taken");    // exchanged before the failing field
    EXPECT_EQ(dialog.number, 5);        // keeps its value
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Please enter an integer.");
    EXPECT_EQ(shown[0].caption, "SearcherTool");
}

TEST(DialogLayer, IntegerFieldTexts)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    const Case cases[] = {
        {"30001", true, 30001}, {" 42 ", true, 42},        {"-1", true, -1},
        {"+7", true, 7},        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0}, {"", false, 0},           {"  ", false, 0},
        {"1 2", false, 0},      {"0x10", false, 0},         {"-", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        int value = 0;
        EXPECT_EQ(kvui::parseIntField(c.text, value), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(DialogLayer, PostedMessagesArriveOnTheDialogThreadWithTheirPayload)
{
    TestDialog dialog;
    ASSERT_TRUE(dialog.create(nullptr));
    std::thread worker([&dialog] {
        for (int i = 0; i < 3; ++i) {
            auto payload = std::make_shared<std::string>("copy " + std::to_string(i));
            const auto wParam = reinterpret_cast<std::uintptr_t>(payload.get());
            kvui::TemplateDialog::postMessage(&dialog, kPing, wParam, i, std::move(payload));
        }
    });
    worker.join();
    EXPECT_EQ(dialog.pings, 0);   // nothing runs until the dialog's thread takes its messages
    ASSERT_TRUE(apptest::pumpUntil([&] { return dialog.pings == 3; }));
    EXPECT_EQ(dialog.lastPayload, "copy 2");
}

TEST(DialogLayer, SendWithTimeOutIsAnsweredWhileTheDialogRuns)
{
    TestDialog dialog;
    ASSERT_TRUE(dialog.create(nullptr));
    std::string data = "from worker";
    std::atomic<bool> done{false};
    kvui::TemplateDialog::SendOutcome outcome;
    std::thread worker([&] {
        outcome = kvui::TemplateDialog::sendMessageTimeout(&dialog, kPing, reinterpret_cast<std::uintptr_t>(&data),
                                                           8, 60000);
        done = true;
    });
    ASSERT_TRUE(apptest::pumpUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_TRUE(outcome.delivered);
    EXPECT_EQ(outcome.result, 16);
    EXPECT_EQ(dialog.lastPayload, "from worker");
}

TEST(DialogLayer, SendWithTimeOutGivesUpWhileTheDialogIsBusy)
{
    TestDialog dialog;
    ASSERT_TRUE(dialog.create(nullptr));
    kvui::TemplateDialog::SendOutcome outcome{true, 1};
    {
        std::string data = "gone after the send";
        // The dialog's thread is busy joining the worker: the send cannot be answered.
        std::thread worker([&] {
            outcome = kvui::TemplateDialog::sendMessageTimeout(&dialog, kPing,
                                                               reinterpret_cast<std::uintptr_t>(&data), 1, 50);
        });
        worker.join();
    }
    EXPECT_FALSE(outcome.delivered);
    apptest::pump();
    EXPECT_EQ(dialog.pings, 0);   // an abandoned send is not handled later
    // On the dialog's own thread the send runs the handler at once.
    const auto direct = kvui::TemplateDialog::sendMessageTimeout(&dialog, kPing, 0, 3, 0);
    EXPECT_TRUE(direct.delivered);
    EXPECT_EQ(direct.result, 6);
}

TEST(DialogLayer, EscapeCancelsAndEnterTakesTheValues)
{
    {
        TestDialog dialog;
        ASSERT_TRUE(dialog.create(nullptr));
        dialog.show();
        dialog.setItemText(11, "not taken");
        QTest::keyClick(dialog.controlById(11), Qt::Key_Escape);
        EXPECT_EQ(dialog.result(), kvui::kIdCancel);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.text, "start");
    }
    {
        TestDialog dialog;
        ASSERT_TRUE(dialog.create(nullptr));
        dialog.show();
        dialog.setItemText(11, "taken");
        QTest::keyClick(dialog.controlById(11), Qt::Key_Return);
        EXPECT_EQ(dialog.result(), kvui::kIdOk);
        EXPECT_EQ(dialog.text, "taken");
    }
    {
        // Enter with a value that does not convert: the dialog stays open.
        MessageCapture messages;
        TestDialog dialog;
        ASSERT_TRUE(dialog.create(nullptr));
        dialog.show();
        dialog.setItemText(12, "x");
        QTest::keyClick(dialog.controlById(11), Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(messages.shown().size(), 1u);
    }
}

TEST(DialogLayer, EnterOnAFocusedButtonClicksIt)
{
    TestDialog dialog;
    ASSERT_TRUE(dialog.create(nullptr));
    dialog.show();
    dialog.activateWindow();
    if (!QTest::qWaitForWindowActive(&dialog)) {
        GTEST_SKIP() << "the platform activates no window";
    }
    dialog.controlById(13)->setFocus();
    if (QApplication::focusWidget() != dialog.controlById(13)) {
        GTEST_SKIP() << "the platform gives no focus";
    }
    QTest::keyClick(dialog.controlById(13), Qt::Key_Return);
    EXPECT_EQ(dialog.clicks, 1);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(DialogLayer, ChildDialogPassesEnterAndEscapeOn)
{
    TestDialog owner;
    ASSERT_TRUE(owner.create(nullptr));
    owner.show();
    TestDialog child(kvui::kChild);
    ASSERT_TRUE(child.create(&owner));
    child.show();
    QTest::keyClick(child.controlById(11), Qt::Key_Escape);
    EXPECT_EQ(owner.result(), kvui::kIdCancel);
    EXPECT_FALSE(owner.isVisible());
}

TEST(DialogLayer, ReportListKeepsRowsDataAndSelectionThroughASort)
{
    kvui::ReportList list;
    list.resize(300, 200);
    EXPECT_EQ(list.insertColumn(0, "A", 50), 0);
    EXPECT_EQ(list.insertColumn(1, "B", 50), 1);
    int data[4] = {3, 1, 2, 1};
    for (int i = 0; i < 4; ++i) {
        const int row = list.insertItem(100, "r" + std::to_string(i));   // beyond the end: appended
        EXPECT_EQ(row, i);
        list.setItemText(row, 1, std::to_string(data[i]));
        list.setItemData(row, &data[i]);
    }
    list.setItemSelected(0, true);
    EXPECT_EQ(list.firstSelectedItem(), 0);
    list.sortItems([](void* a, void* b) { return *static_cast<int*>(a) - *static_cast<int*>(b); });
    // Stable: r1 before r3 (both 1).
    EXPECT_EQ(list.itemText(0, 0), "r1");
    EXPECT_EQ(list.itemText(1, 0), "r3");
    EXPECT_EQ(list.itemText(2, 0), "r2");
    EXPECT_EQ(list.itemText(3, 0), "r0");
    EXPECT_EQ(list.itemData(3), &data[0]);
    EXPECT_EQ(list.itemText(3, 1), "3");
    EXPECT_EQ(list.firstSelectedItem(), 3);
    EXPECT_TRUE(list.deleteItem(0));
    EXPECT_FALSE(list.deleteItem(7));
    EXPECT_EQ(list.itemCount(), 3);
    list.deleteAllItems();
    EXPECT_EQ(list.itemCount(), 0);
    EXPECT_EQ(list.firstSelectedItem(), -1);
    EXPECT_EQ(list.itemData(0), nullptr);
}

TEST(DialogLayer, BitmapIsStretchedIntoTheRectangle)
{
    QImage source(2, 1, QImage::Format_RGB32);
    source.setPixel(0, 0, qRgb(255, 0, 0));
    source.setPixel(1, 0, qRgb(0, 0, 255));
    QImage target(40, 20, QImage::Format_RGB32);
    target.fill(qRgb(0, 255, 0));
    {
        QPainter painter(&target);
        kvui::drawStretched(painter, QRect(10, 5, 20, 10), source);
        kvui::drawStretched(painter, QRect(0, 0, 0, 10), source);    // empty: nothing
        kvui::drawStretched(painter, QRect(0, 0, 10, -3), source);   // empty: nothing
    }
    EXPECT_EQ(target.pixel(12, 7), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(27, 13), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(9, 7), qRgb(0, 255, 0));
    EXPECT_EQ(target.pixel(30, 7), qRgb(0, 255, 0));
    EXPECT_EQ(target.pixel(12, 15), qRgb(0, 255, 0));
    EXPECT_EQ(target.pixel(0, 0), qRgb(0, 255, 0));
    QImage none;
    EXPECT_FALSE(kvui::loadBitmapFile("/nonexistent/logo.bmp", none));
    EXPECT_FALSE(kvui::loadBitmapFile("", none));
}

} // namespace
