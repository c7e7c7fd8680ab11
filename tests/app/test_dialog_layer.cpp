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
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <ostream>
#include <thread>

// Readable failure messages for the geometry checks.
static void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
// googletest prints values that have no PrintTo overload as raw bytes, so these overloads make a
// failing EXPECT_EQ on a size or point show its width, height or coordinates.
static void PrintTo(const QSize& s, std::ostream* os)
{
    *os << "QSize(" << s.width() << " x " << s.height() << ")";
}
static void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << "QPoint(" << p.x() << ", " << p.y() << ")";
}

namespace {

using apptest::MessageCapture;

// A message number in the user range. kPing + 1 has no entry in the handler table, which lets a
// test check that an unhandled message answers 0.
constexpr unsigned kPing = kvui::kUserMessage + 7;

// A 200 x 100 dialog-unit template. Edits 11 and 12 carry the data exchange, button 13 has a
// handler, label 14 starts hidden and button 15 disabled. The tests that need exact pixels pass
// the pinned font at 12 points instead of the default 8.
kvui::DialogTemplate testTemplate(unsigned style = kvui::kPopup | kvui::kCaption | kvui::kSystemMenu,
                                  int pointSize = 8, const char* fontName = "MS Shell Dlg")
{
    using kvui::ControlKind;
    return kvui::DialogTemplate{
        500, 200, 100, "Test", pointSize, fontName, style,
        {
            {11, ControlKind::Edit, "", 10, 10, 60, 14, kvui::kAutoHScroll},
            {12, ControlKind::Edit, "", 10, 30, 60, 14, kvui::kAutoHScroll},
            {13, ControlKind::PushButton, "Go", 80, 10, 50, 14, 0},
            {14, ControlKind::Label, "Right", 80, 30, 50, 8, kvui::kRightAligned | kvui::kHidden},
            {15, ControlKind::PushButton, "Off", 80, 50, 50, 14, kvui::kDisabled},
        }};
}

// Records each handler call in public members, so the tests read the effects directly instead of
// through the controls.
class TestDialog : public kvui::TemplateDialog {
public:
    explicit TestDialog(unsigned style = kvui::kPopup | kvui::kCaption | kvui::kSystemMenu)
        : kvui::TemplateDialog(testTemplate(style))
    {
    }
    // Lets a test build the dialog from a template with another font or size.
    explicit TestDialog(const kvui::DialogTemplate& dialogTemplate) : kvui::TemplateDialog(dialogTemplate) {}

    std::string text = "start";
    int number = 5;
    int clicks = 0;
    int pings = 0;
    // The raw wParam of the latest ping, which is zero when no string came with it.
    std::uintptr_t lastWParam = 0;
    std::string lastPayload;
    std::atomic<int> pingThread{0};

    // Exchanges edit 11 before edit 12. When 12 fails to convert, `text` has already been taken
    // from 11, as IntegerFieldRefusesOtherText checks.
    void DoDataExchange(kvui::DataExchange& dx) override
    {
        kvui::exchangeText(dx, 11, text);
        kvui::exchangeInt(dx, 12, number);
    }
    void onGo() { ++clicks; }
    // Returns lParam doubled, so a test can see that the handler's result travels back to the
    // sender: 21 gives 42 and 8 gives 16.
    long onPing(std::uintptr_t wParam, std::intptr_t lParam)
    {
        ++pings;
        lastWParam = wParam;
        // A nonzero wParam is the address of a std::string owned by the sender. It is copied here
        // because the sender's string need not outlive this call.
        if (wParam != 0) {
            lastPayload = *reinterpret_cast<const std::string*>(wParam);
        }
        return lParam * 2;
    }

protected:
    const kvui::MessageMap& messageMap() const override
    {
        // Built once on first use and shared by every TestDialog. The entries name member
        // functions rather than instances, so one table serves every dialog.
        static const kvui::MessageMap map{
            kvui::onClicked(13, &TestDialog::onGo),
            kvui::onMessage(kPing, &TestDialog::onPing),
        };
        return map;
    }
};

// The fixed font of the tests below: DejaVu Sans (fonts-dejavu-core, which
// scripts/install-deps.sh installs). Its tables give, in font units of 2048
// per em: the 52 letters A..Z a..z advance 65813 together (A 1401, B 1405,
// ... y 1212, z 1075), the ascender is 1901 and the descender 483.
//   16 px (12 points at the offscreen screen's 96 dpi):
//     letters 65813 * 16 / 2048 = 514.2 px -> 514; 514 / 26 = 19; (19 + 1) / 2 = 10
//     height  1901 * 16 / 2048 = 14.85 -> 15, 483 * 16 / 2048 = 3.77 -> 4; 19
//   20 px:
//     letters 65813 * 20 / 2048 = 642.7 px -> 642 or 643; / 26 = 24; (24 + 1) / 2 = 12
//     height  18.56 -> 19, 4.72 -> 5; 24
// Each value lies well inside its rounding step, so kerning, hinted advances
// and the 1/64-pixel steps of the font engine do not move it. At 16 px the
// average cut instead of rounded (514 / 52 = 9.9) would give 9, and the
// font's own average character width (xAvgCharWidth 1038: 8 px) 8.
constexpr const char* kPinnedFont = "DejaVu Sans";

// The expected base units are the ones worked out in the comment above: 16 px gives 10 x 19 and 20
// px gives 12 x 24.
TEST(DialogLayer, BaseUnitsOfAFontAreItsRoundedLetterAverageAndItsHeight)
{
    const struct {
        int pixelSize;
        int x;
        int y;
    } cases[] = {{16, 10, 19}, {20, 12, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixelSize);
        QFont font(kPinnedFont);
        font.setPixelSize(c.pixelSize);
        // If the font lookup fell back to another family, the expected numbers no longer hold, so
        // the case stops here rather than failing on units.
        ASSERT_EQ(QFontInfo(font).family(), kPinnedFont) << "fonts-dejavu-core is missing (scripts/install-deps.sh)";
        const kvui::BaseUnits units = kvui::baseUnitsOf(font);
        EXPECT_EQ(units.x, c.x);
        EXPECT_EQ(units.y, c.y);
    }
}

TEST(DialogLayer, ControlsArePlacedInDialogUnitsOfTheDialogFont)
{
    // 12 points of the pinned font: 16 px, base units 10 x 19 (see above).
    TestDialog dialog(testTemplate(kvui::kPopup | kvui::kCaption | kvui::kSystemMenu, 12, kPinnedFont));
    ASSERT_TRUE(dialog.create(nullptr));
    ASSERT_EQ(QFontInfo(dialog.font()).family(), kPinnedFont) << "fonts-dejavu-core is missing";
    // 12 points give 16 px only at 96 dpi (12 * 96 / 72 = 16), and the geometry below depends on
    // that.
    ASSERT_EQ(QFontInfo(dialog.font()).pixelSize(), 16) << "the offscreen screen is not at 96 dpi";
    const kvui::BaseUnits units = dialog.baseUnits();
    EXPECT_EQ(units.x, 10);
    EXPECT_EQ(units.y, 19);
    // The dialog's stored units agree with a fresh computation from its own font.
    EXPECT_EQ(units.x, kvui::baseUnitsOf(dialog.font()).x);
    // 200 x 100 units: 200 * 10 / 4 = 500, 100 * 19 / 8 = 237.5 -> 238.
    EXPECT_EQ(dialog.size(), QSize(500, 238));
    // Button 13 at 80,10, 50 x 14: left 80 * 10 / 4 = 200, top 10 * 19 / 8 =
    // 23.75 -> 24, right 130 * 10 / 4 = 325, bottom 24 * 19 / 8 = 57.
    EXPECT_EQ(dialog.controlById(13)->geometry(), QRect(200, 24, 125, 33));
    // Edit 11 at 10,10: 25, 24.
    EXPECT_EQ(dialog.controlById(11)->geometry().topLeft(), QPoint(25, 24));
    // Label 14 at 80,30, 50 x 8: top 30 * 19 / 8 = 71.25 -> 71, bottom 38 *
    // 19 / 8 = 90.25 -> 90.
    EXPECT_EQ(dialog.controlById(14)->geometry(), QRect(200, 71, 125, 19));
    // Styles of the template.
    EXPECT_TRUE(dialog.controlById(14)->isHidden());
    // The kDisabled and kHidden template styles become the widgets' initial states. An unknown id
    // gives nullptr rather than failing.
    EXPECT_FALSE(dialog.isItemEnabled(15));
    EXPECT_EQ(dialog.itemText(13), "Go");
    EXPECT_EQ(dialog.controlById(99), nullptr);
    dialog.destroyWindow();
}

// mulDiv rounds halves away from zero: 6 * 7 / 4 = 10.5 gives 11, and -10.5 gives -11. A zero
// divisor gives 0.
TEST(DialogLayer, DialogUnitConversionRoundsEachEdge)
{
    const kvui::BaseUnits units{7, 15};
    EXPECT_EQ(kvui::mulDiv(6, 7, 4), 11);     // 10.5 rounds up
    EXPECT_EQ(kvui::mulDiv(-6, 7, 4), -11);
    EXPECT_EQ(kvui::mulDiv(1, 1, 0), 0);
    // With base units 7 x 15, each edge is converted and rounded on its own: left 1.75 -> 2, top
    // 1.875 -> 2, right 2 * 7 / 4 = 3.5 -> 4, bottom 2 * 15 / 8 = 3.75 -> 4. Width and height are
    // the differences of the rounded edges.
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
    // Button 15 is enabled so that the click really reaches it. It has no table entry, so `clicks`
    // stays 1.
    dialog.control<QPushButton>(15)->setEnabled(true);
    QTest::mouseClick(dialog.control<QPushButton>(15), Qt::LeftButton);   // no entry
    EXPECT_EQ(dialog.clicks, 1);
    // On the dialog's own thread sendMessage runs onPing at once and returns its result.
    EXPECT_EQ(dialog.sendMessage(kPing, 0, 21), 42);
    EXPECT_EQ(dialog.sendMessage(kPing + 1, 0, 21), 0);   // no entry: 0
    dialog.destroyWindow();
}

// Each dialog keeps its own map from ids to controls. idOf gives 0 for a widget that belongs to
// another dialog.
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
    // create fills the controls from the members, so the edits show "start" and "5".
    ASSERT_TRUE(dialog.create(nullptr));   // OnInitDialog shows the members
    EXPECT_EQ(dialog.itemText(11), "start");
    EXPECT_EQ(dialog.itemText(12), "5");
    dialog.setItemText(11, "typed");
    // The integer field ignores the spaces around a number: " -17 " becomes -17.
    dialog.setItemText(12, " -17 ");
    EXPECT_TRUE(dialog.updateData(true));
    EXPECT_EQ(dialog.text, "typed");
    EXPECT_EQ(dialog.number, -17);
}

TEST(DialogLayer, IntegerFieldRefusesOtherText)
{
    // While `messages` lives, the message boxes raised are collected, and shown() lists their text
    // and caption.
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
    // The caption is the application name set in the test main.
    EXPECT_EQ(shown[0].caption, "SearcherTool");
}

TEST(DialogLayer, IntegerFieldTexts)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Decimal digits with an optional sign and surrounding spaces, across the full int range.
    // Overflow, blanks only, inner spaces, a hex prefix or a lone sign are refused. -2147483647 -
    // 1 is written that way because the literal 2147483648 does not fit in an int.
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
        // After a refused text only the return value is checked, never `value`.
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
            // The payload's address travels as wParam, and the shared_ptr itself is handed to
            // postMessage. This keeps the string alive after the worker's loop iteration ends and
            // until the ping is handled.
            const auto wParam = reinterpret_cast<std::uintptr_t>(payload.get());
            kvui::TemplateDialog::postMessage(&dialog, kPing, wParam, i, std::move(payload));
        }
    });
    worker.join();
    // Posting only queues the message. The handler runs on the dialog's thread when that thread's
    // events are processed, here by pumpUntil.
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
        // The worker blocks for up to 60000 ms while the main thread pumps events and so answers
        // the send: 8 doubles to 16. `data` stays valid because the worker waits for the answer.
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
    // Starting from {true, 1} makes sure a false `delivered` can only come from the call itself.
    kvui::TemplateDialog::SendOutcome outcome{true, 1};
    {
        std::string data = "gone after the send";
        // The dialog's thread is busy joining the worker: the send cannot be answered.
        std::thread worker([&] {
            outcome = kvui::TemplateDialog::sendMessageTimeout(&dialog, kPing,
                                                               reinterpret_cast<std::uintptr_t>(&data), 1, 50);
        });
        // The main thread joins without processing events, so the 50 ms send expires unanswered.
        // The string then goes out of scope.
        worker.join();
    }
    EXPECT_FALSE(outcome.delivered);
    // Pumping after the timeout shows that the abandoned send is dropped, which matters because
    // its wParam now points at a destroyed string.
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
        // Return runs the exchange and ends with kIdOk.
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
        // Keypad Enter behaves like Return. The unconvertible "x" in field 12 raises one message
        // and keeps the dialog open.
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
    // The offscreen platform may neither activate windows nor give focus. The test skips rather
    // than fails in that case.
    if (!QTest::qWaitForWindowActive(&dialog)) {
        GTEST_SKIP() << "the platform activates no window";
    }
    dialog.controlById(13)->setFocus();
    if (QApplication::focusWidget() != dialog.controlById(13)) {
        GTEST_SKIP() << "the platform gives no focus";
    }
    // Return on a focused push button clicks it through the handler table instead of closing the
    // dialog.
    QTest::keyClick(dialog.controlById(13), Qt::Key_Return);
    EXPECT_EQ(dialog.clicks, 1);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(DialogLayer, ChildDialogPassesEnterAndEscapeOn)
{
    TestDialog owner;
    ASSERT_TRUE(owner.create(nullptr));
    owner.show();
    // A kChild dialog owned by `owner` hands Escape on, so the owner ends with kIdCancel and is
    // hidden.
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
        // An insert position past the end appends, and the call returns the row actually used.
        const int row = list.insertItem(100, "r" + std::to_string(i));   // beyond the end: appended
        EXPECT_EQ(row, i);
        list.setItemText(row, 1, std::to_string(data[i]));
        list.setItemData(row, &data[i]);
    }
    list.setItemSelected(0, true);
    EXPECT_EQ(list.firstSelectedItem(), 0);
    // The comparator orders rows by the ints their data pointers address, as the difference of the
    // two values. The sort is stable: data 3, 1, 2, 1 yields r1, r3, r2, r0, with equal keys kept
    // in insertion order.
    list.sortItems([](void* a, void* b) { return *static_cast<int*>(a) - *static_cast<int*>(b); });
    // Stable: r1 before r3 (both 1).
    EXPECT_EQ(list.itemText(0, 0), "r1");
    EXPECT_EQ(list.itemText(1, 0), "r3");
    EXPECT_EQ(list.itemText(2, 0), "r2");
    EXPECT_EQ(list.itemText(3, 0), "r0");
    EXPECT_EQ(list.itemData(3), &data[0]);
    EXPECT_EQ(list.itemText(3, 1), "3");
    // The selection moves with its row: r0 was row 0 and is now row 3.
    EXPECT_EQ(list.firstSelectedItem(), 3);
    EXPECT_TRUE(list.deleteItem(0));
    // Deleting a row that does not exist is refused with false rather than failing.
    EXPECT_FALSE(list.deleteItem(7));
    EXPECT_EQ(list.itemCount(), 3);
    list.deleteAllItems();
    EXPECT_EQ(list.itemCount(), 0);
    // With no rows, there is no selection (-1) and itemData gives nullptr.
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
        // The 2 x 1 source is stretched over x 10..29 and y 5..14, so its red pixel covers x
        // 10..19 and its blue pixel x 20..29. The zero-width and negative-height rectangles draw
        // nothing, which is why pixel (0, 0) stays green.
        kvui::drawStretched(painter, QRect(10, 5, 20, 10), source);
        kvui::drawStretched(painter, QRect(0, 0, 0, 10), source);    // empty: nothing
        kvui::drawStretched(painter, QRect(0, 0, 10, -3), source);   // empty: nothing
    }
    EXPECT_EQ(target.pixel(12, 7), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(27, 13), qRgb(0, 0, 255));
    // Pixels (9, 7), (30, 7) and (12, 15) lie one step outside the left, right and bottom edges,
    // so they keep the fill colour.
    EXPECT_EQ(target.pixel(9, 7), qRgb(0, 255, 0));
    EXPECT_EQ(target.pixel(30, 7), qRgb(0, 255, 0));
    EXPECT_EQ(target.pixel(12, 15), qRgb(0, 255, 0));
    EXPECT_EQ(target.pixel(0, 0), qRgb(0, 255, 0));
    QImage none;
    // A missing path and an empty path both make loadBitmapFile return false.
    EXPECT_FALSE(kvui::loadBitmapFile("/nonexistent/logo.bmp", none));
    EXPECT_FALSE(kvui::loadBitmapFile("", none));
}

} // namespace
