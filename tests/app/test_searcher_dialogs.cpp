// The tool's dialogs on Qt's offscreen platform, without a network: texts and
// defaults from the settings file, the device list fed by the listener,
// sorting, the form, Motify's checks, the range page, the credentials
// prompt, the browser launch and the logo.
#include "AppTestSupport.h"
#include "CUserInfoDlg.h"
#include "CVantorinApp.h"
#include "CVantorinDlg.h"
#include "DeviceSearchResult.h"
#include "DeviceSummaryInfo.h"
#include "ExampleDeviceInfoListener.h"
#include "ListTextCompare.h"
#include "LocalAdapters.h"
#include "LogoPainter.h"
#include "Resources.h"
#include "TabCtrl.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <thread>

namespace {

using apptest::BrowserCapture;
using apptest::MessageCapture;
using apptest::ProgramDir;
using apptest::pumpUntil;

// Builds a search result with hardware version "HW1", type 1 and port 30001 unless given. The
// dialog tests pass these through the listener as a searcher would.
DeviceSearchResult device(const std::string& id, const std::string& ip, const std::string& model,
                          const std::string& software, int type = 1, std::uint16_t port = 30001)
{
    DeviceSearchResult r;
    r.deviceId = id;
    r.deviceType = type;
    r.deviceIP = ip;
    r.devicePort = port;
    // The version is built as a Version value and stored through setVersion, not field by field.
    Version v;
    v.setHardwareVer("HW1");
    v.setSoftwareVer(software);
    r.setVersion(v);
    r.productModel = model;
    return r;
}

// No local Ethernet adapter while it lives (the system's table is never used).
class NoAdapters {
public:
    // Installs a FixedAdapterSource with an empty list for the object's lifetime. The destructor
    // passes nullptr back to setLocalAdapterSource.
    NoAdapters() { setLocalAdapterSource(std::make_shared<FixedAdapterSource>(std::vector<LocalAdapterInfo>{})); }
    ~NoAdapters() { setLocalAdapterSource(nullptr); }
    // Copying is deleted because a copy would call setLocalAdapterSource(nullptr) a second time
    // when it ended.
    NoAdapters(const NoAdapters&) = delete;
    NoAdapters& operator=(const NoAdapters&) = delete;
};

// A loopback TCP port on which nothing listens (bound once, then released).
std::uint16_t closedLoopbackPort()
{
    // Binding with port 0 (addr is zeroed) lets the system pick a free loopback port, and
    // getsockname then reads which one it picked.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    std::uint16_t port = 0;
    if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &length) == 0) {
        // sin_port is in network byte order, so ntohs turns it into the host value.
        port = ntohs(addr.sin_port);
    }
    // The socket is closed before returning, so nothing listens on the port. If socket, bind or
    // getsockname failed, 0 is returned, which the caller asserts against.
    if (s >= 0) {
        ::close(s);
    }
    return port;
}

// The most frequent colour of a picture: the background of a list cell.
QRgb backgroundOf(const QImage& picture)
{
    // Counts every pixel by colour. The map iterates colours in ascending QRgb order, and the
    // strict > keeps the first one reached, so a tie goes to the smallest colour value.
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ++counts[picture.pixel(x, y)];
        }
    }
    // A picture with no pixels returns 0.
    QRgb most = 0;
    int best = -1;
    for (const auto& [colour, count] : counts) {
        if (count > best) {
            most = colour;
            best = count;
        }
    }
    return most;
}

// Pixels of a picture other than its background: the ink of what it shows.
int inkPixels(const QImage& picture)
{
    // A single-coloured picture gives 0, which is how the screenshot test tells an empty cell from
    // one with text.
    const QRgb background = backgroundOf(picture);
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ink += picture.pixel(x, y) != background ? 1 : 0;
        }
    }
    return ink;
}

// The main dialog, built and shown as a window of its own.
class MainDialogTest : public ::testing::Test {
protected:
    void open()
    {
        // Builds a new dialog with no parent, shows it, and pumps events so it is laid out and
        // painted before the test reads or clicks anything.
        dialog = std::make_unique<CVantorinDlg>();
        ASSERT_TRUE(dialog->create(nullptr));
        dialog->show();
        apptest::pump();
    }
    void SetUp() override
    {
        // A modal window that no test step expects would wait for ever: fail
        // and close it.
        m_modalGuard.setInterval(5000);
        QObject::connect(&m_modalGuard, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "an unexpected modal window was open";
                if (auto* d = qobject_cast<QDialog*>(modal)) {
                    d->reject();
                }
            }
        });
        m_modalGuard.start();
    }
    void TearDown() override
    {
        // The guard stops before the dialog is destroyed, and destroyWindow runs before the
        // pointer is released.
        m_modalGuard.stop();
        if (dialog) {
            dialog->destroyWindow();
            dialog.reset();
        }
    }

    // Reports devices from a worker thread, as a searcher would, and waits
    // until the list has `rows` rows.
    void report(const std::vector<DeviceSearchResult>& results, int rows)
    {
        // The listener is called from another thread and joined first. The rows show up only once
        // pumpUntil runs the event loop, so the count is not read right after join.
        ExampleDeviceInfoListener* listener = dialog->listener();
        std::thread worker([&] {
            for (const auto& r : results) {
                listener->onDeviceSearched(r);
            }
        });
        worker.join();
        // rows is the count expected afterwards, not the number of reports: a repeated ID or a
        // record that is not listed adds no row.
        ASSERT_TRUE(pumpUntil([&] { return dialog->deviceList().itemCount() == rows; }))
            << dialog->deviceList().itemCount() << " rows";
        apptest::pump();
    }

    void clickRow(int row)
    {
        QTableWidget* view = dialog->deviceList().view();
        // Clicks the centre of the row's rectangle, in viewport coordinates.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, dialog->deviceList().itemRect(row).center());
    }
    void doubleClickRow(int row)
    {
        QTableWidget* view = dialog->deviceList().view();
        const QPoint at = dialog->deviceList().itemRect(row).center();
        // A single click comes before the double click, so the row-click handling runs first; the
        // double-click test checks its effect on currentDevice.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    }
    void clickHeader(kvui::ReportList& list, int column)
    {
        QHeaderView* header = list.view()->horizontalHeader();
        // A point 5 pixels right of the section's left edge, at half the header height, in header
        // viewport coordinates. The section must be on screen.
        const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    std::string text(int id) const { return dialog->itemText(id); }
    // Collects column c from the top row down, in the order the list currently shows.
    std::vector<std::string> column(int c) const
    {
        std::vector<std::string> out;
        for (int row = 0; row < dialog->deviceList().itemCount(); ++row) {
            out.push_back(dialog->deviceList().itemText(row, c));
        }
        return out;
    }

    std::unique_ptr<CVantorinDlg> dialog;

private:
    QTimer m_modalGuard;
};

TEST(MainDialog, BuiltInCredentialsComeFromTheBuildSetting)
{
    // Before the settings file is read (and whenever it cannot be found).
    CVantorinDlg dialog;
    // With no settings file read, the credentials equal the build-time macros the tests are
    // compiled with.
    EXPECT_EQ(dialog.userName(), KV_EXPECTED_DEFAULT_USER_NAME);
    EXPECT_EQ(dialog.password(), KV_EXPECTED_DEFAULT_PASSWORD);
}

TEST_F(MainDialogTest, WithoutASettingsFileTheTextsAreEmpty)
{
    // With no settings file, every text that would come from it reads as empty. The note label,
    // the "NO" title and the two tabs are the only built-in texts checked here.
    ProgramDir dir("nofile");
    open();
    for (int id : {res::kCleanAll, res::kMotify, res::kLabelDeviceID, res::kLabelDeviceIP, res::kLabelSubnetMask,
                   res::kLabelGateway, res::kLabelPreferredDNS, res::kLabelAlternateDNS, res::kLabelUserName,
                   res::kLabelPassword, res::kAutoGetIp, res::kUseIp, res::kGroupDNS, res::kLabelIPProtoVer}) {
        EXPECT_EQ(text(id), "") << id;
    }
    EXPECT_EQ(text(res::kLabelNote), "Note:Double click to open device's webserver");
    EXPECT_EQ(dialog->caption(), "");
    EXPECT_EQ(dialog->tabControl()->itemCount(), 2);
    EXPECT_EQ(dialog->tabControl()->itemText(0), "");
    ASSERT_EQ(dialog->deviceList().columnCount(), 6);
    EXPECT_EQ(dialog->deviceList().columnTitle(0), "NO");
    for (int c = 1; c < 6; ++c) {
        EXPECT_EQ(dialog->deviceList().columnTitle(c), "") << c;
    }
    // Defaults read as empty; the ID and IP start empty; the fixed address is chosen.
    for (int id : {res::kSubnetMask, res::kGateway, res::kPrimaryDNS, res::kSpareDNS, res::kUserName,
                   res::kPassword, res::kDeviceID, res::kDeviceIP}) {
        EXPECT_EQ(text(id), "") << id;
    }
    // The fixed-address choice is checked from the start, even without settings.
    EXPECT_TRUE(dialog->isButtonChecked(res::kUseIp));
    EXPECT_FALSE(dialog->isButtonChecked(res::kAutoGetIp));
    // The range page's texts read as empty too.
    EXPECT_EQ(dialog->rangePage().itemText(res::kRangeAdd), "");
    EXPECT_EQ(dialog->multicastPage().itemText(res::kMulticastStart), "");
}

TEST_F(MainDialogTest, ShippedSettingsGiveTextsColumnsAndDefaults)
{
    ProgramDir dir("shipped");
    dir.useShippedConfig();
    open();
    EXPECT_EQ(dialog->caption(), "Device Searcher Tool");
    EXPECT_EQ(text(res::kCleanAll), "Clean All");
    EXPECT_EQ(text(res::kMotify), "Motify");
    EXPECT_EQ(text(res::kLabelDeviceIP), "Device IP:");
    EXPECT_EQ(text(res::kGroupDNS), "DNS");
    EXPECT_EQ(dialog->tabControl()->itemText(0), "Multicast Search");
    EXPECT_EQ(dialog->tabControl()->itemText(1), "Active Search");
    EXPECT_EQ(dialog->tabControl()->curSel(), 0);
    // The shipped settings give six titles, and these are their widths in pixels.
    const std::vector<std::string> titles{"NO", "Device ID", "Port", "Device IP", "Product Model", "Software Version"};
    const int widths[] = {30, 70, 70, 120, 180, 220};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(dialog->deviceList().columnTitle(c), titles[c]);
        EXPECT_EQ(dialog->deviceList().columnWidth(c), widths[c]);
    }
    EXPECT_EQ(text(res::kSubnetMask), "255.255.255.0");
    EXPECT_EQ(text(res::kGateway), "192.168.0.1");
    EXPECT_EQ(text(res::kPrimaryDNS), "192.168.0.1");
    EXPECT_EQ(text(res::kSpareDNS), "192.168.0.2");
    EXPECT_EQ(text(res::kUserName), "xqvrt");
    EXPECT_EQ(dialog->password(), "xqvrt");
    // The password field is masked, while the user name field shows its text.
    EXPECT_EQ(dialog->control<QLineEdit>(res::kPassword)->echoMode(), QLineEdit::Password);
    // The hidden IP-version choice: IPv4 (1) selected, IPv6 (2).
    auto* choice = dialog->control<QComboBox>(res::kIPProtoVerChoice);
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->isHidden());
    ASSERT_EQ(choice->count(), 2);
    EXPECT_EQ(choice->itemText(0), "IPv4");
    EXPECT_EQ(choice->itemData(0).toInt(), 1);
    EXPECT_EQ(choice->itemData(1).toInt(), 2);
    EXPECT_EQ(choice->currentIndex(), 0);
    // The pages: multicast shown, range hidden; their texts and the range columns.
    EXPECT_TRUE(dialog->multicastPage().isVisible());
    EXPECT_FALSE(dialog->rangePage().isVisible());
    EXPECT_EQ(dialog->multicastPage().itemText(res::kMulticastStart), "Start");
    EXPECT_EQ(dialog->rangePage().itemText(res::kLabelBeginIP), "BeginIP");
    const std::vector<std::string> rangeTitles{"BeginIP", "EndIP", "Port"};
    const int rangeWidths[] = {140, 140, 65};
    ASSERT_EQ(dialog->rangePage().rangeList().columnCount(), 3);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(dialog->rangePage().rangeList().columnTitle(c), rangeTitles[c]);
        EXPECT_EQ(dialog->rangePage().rangeList().columnWidth(c), rangeWidths[c]);
    }
    EXPECT_EQ(dialog->rangePage().itemText(res::kRangeStart), "Start");
    EXPECT_EQ(dialog->rangePage().itemText(res::kRangeStop), "Stop");
    EXPECT_EQ(dialog->multicastPage().itemText(res::kMulticastStop), "Stop");
    // The range page's begin, end and port fields start from the shipped defaults.
    EXPECT_EQ(dialog->rangePage().itemText(res::kBeginIP), "192.168.0.1");
    EXPECT_EQ(dialog->rangePage().itemText(res::kEndIP), "192.168.255.255");
    EXPECT_EQ(dialog->rangePage().itemText(res::kPort), "30001");
}

TEST_F(MainDialogTest, MissingLanguageSectionStillReadsTheDefaults)
{
    ProgramDir dir("lang2");
    // With language=2, the [UI_1] section is not used, so the Motify text stays empty. [DEFAULT]
    // is read regardless, a 300-character user name is kept whole, and the quotes around the
    // password are removed.
    dir.writeConfig("[LANGUAGE]\nlanguage=2\n[UI_1]\nbutton_Motify=Motify\n"
                    "[DEFAULT]\nSubnetMask=255.255.0.0\nUserName=" + std::string(300, 'u') + "\nPassword=\"p w\"\n");
    open();
    EXPECT_EQ(text(res::kMotify), "");
    EXPECT_EQ(text(res::kSubnetMask), "255.255.0.0");
    EXPECT_EQ(text(res::kGateway), "");
    EXPECT_EQ(dialog->userName(), std::string(300, 'u'));
    EXPECT_EQ(dialog->password(), "p w");
}

TEST_F(MainDialogTest, ReportsFillAndUpdateTheList)
{
    ProgramDir dir("rows");
    dir.useShippedConfig();
    open();
    // Four reports give three rows: by the expected count, the device with an empty model is not
    // listed. The row numbers start at 1.
    report({device("A1", "10.0.0.2", "IPC-1", "V3.0"), device("B2", "10.0.0.3", "QTX73/55B2/902KLMR8", "V3.1"),
            device("C3", "10.0.0.4", "QTX73/55B2/902KLMR8X", "V3.2"), device("D4", "10.0.0.5", "", "V3.3")},
           3);
    EXPECT_EQ(column(0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(column(1), (std::vector<std::string>{"A1", "B2", "C3"}));
    EXPECT_EQ(column(2), (std::vector<std::string>{"30001", "30001", "30001"}));
    // The exact model "QTX73/55B2/902KLMR8" is shown as another text, while the same text with a
    // trailing X is shown as reported, so only an exact match is replaced.
    EXPECT_EQ(column(4), (std::vector<std::string>{"IPC-1", "7QAL-NVR1", "QTX73/55B2/902KLMR8X"}));
    EXPECT_EQ(column(5), (std::vector<std::string>{"V3.0", "V3.1", "V3.2"}));

    // The same ID again: only its IP column and its record change.
    DeviceSearchResult moved = device("A1", "10.0.0.99", "OTHER", "V9.9", 1, 4000);
    // The same ID keeps the row count at 3. Only the IP column is rewritten; the model, port and
    // number cells keep the first report's text.
    report({moved}, 3);
    EXPECT_EQ(dialog->deviceList().itemText(0, 3), "10.0.0.99");
    EXPECT_EQ(dialog->deviceList().itemText(0, 4), "IPC-1");
    EXPECT_EQ(dialog->deviceList().itemText(0, 2), "30001");
    EXPECT_EQ(dialog->deviceList().itemText(0, 0), "1");
    // itemData gives an untyped pointer to the row's record. That record now equals the whole new
    // report, port and version included, even though the cells show the old values.
    const auto* record = static_cast<const DeviceSearchResult*>(dialog->deviceList().itemData(0));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(*record, moved);
}

TEST_F(MainDialogTest, DiscoveredDevicesBecomeSearchResults)
{
    DeviceSummaryInfo info;
    info.setDeviceId("SUM-1");
    info.setDeviceType(3);
    info.setDeviceName("name");
    info.setDeviceIP("10.1.1.1");
    info.setDevicePort(7000);
    info.setMACAddr("mac");
    info.setProductModel("NVR-8");
    info.setSN("sn");
    info.setSoftWareInfo("V3.4");
    info.setHardWareInfo("HW2");
    // fromSummary carries over the ID, type, IP, port and model, and puts the software and
    // hardware info into the Version. The name, MAC and serial number have no counterpart in the
    // expected value.
    const DeviceSearchResult r = ExampleDeviceInfoListener::fromSummary(info);
    DeviceSearchResult expected = device("SUM-1", "10.1.1.1", "NVR-8", "V3.4", 3, 7000);
    Version v;
    v.setHardwareVer("HW2");
    v.setSoftwareVer("V3.4");
    expected.setVersion(v);
    EXPECT_EQ(r, expected);

    ProgramDir dir("summary");
    open();
    // A discovery report from another thread is listed like a search report, with its own port.
    std::thread worker([&] { dialog->listener()->onDeviceDiscovered(info); });
    worker.join();
    ASSERT_TRUE(pumpUntil([&] { return dialog->deviceList().itemCount() == 1; }));
    EXPECT_EQ(dialog->deviceList().itemText(0, 2), "7000");
}

TEST_F(MainDialogTest, ReportsMadeBeforeCleanAllAreNotListed)
{
    ProgramDir dir("clean");
    open();
    report({device("A1", "10.0.0.2", "IPC-1", "V3.0")}, 1);
    // Reported, but not yet taken when the list is cleared.
    std::thread worker([&] { dialog->listener()->onDeviceSearched(device("B2", "10.0.0.3", "IPC-1", "V3.0")); });
    worker.join();
    dialog->OnBnClickedCleanAll();
    EXPECT_EQ(dialog->deviceList().itemCount(), 0);
    apptest::pump();
    // After pumping, the list is still empty: a report still pending at the clean is dropped, not
    // added later.
    EXPECT_EQ(dialog->deviceList().itemCount(), 0);
    // Reports made afterwards are listed again, numbered from 1.
    report({device("B2", "10.0.0.3", "IPC-1", "V3.0")}, 1);
    // Numbering restarts at 1 after the clean.
    EXPECT_EQ(dialog->deviceList().itemText(0, 0), "1");
}

TEST_F(MainDialogTest, ClickOnAColumnTitleSortsTheRows)
{
    ProgramDir dir("sort");
    dir.useShippedConfig();
    open();
    std::vector<DeviceSearchResult> rows;
    const char* ips[] = {"192.168.0.10", "192.168.0.2", "10.0.0.1", "192.168.0.1a", "192.168.0.9", "172.16.0.1",
                         "192.168.0.3", "192.168.0.4", "192.168.0.5", "192.168.0.6"};
    for (int i = 0; i < 10; ++i) {
        rows.push_back(device("ID" + std::to_string(i), ips[i], "M", "V3"));
    }
    report(rows, 10);
    const std::string up = listsort::kAscendingMark;
    const std::string down = listsort::kDescendingMark;

    // The first click on a column sorts descending and appends the descending mark.
    clickHeader(dialog->deviceList(), 3);
    EXPECT_EQ(dialog->deviceList().columnTitle(3), "Device IP" + down);
    EXPECT_FALSE(dialog->deviceList().ascending());
    clickHeader(dialog->deviceList(), 3);
    EXPECT_EQ(dialog->deviceList().columnTitle(3), "Device IP" + up);
    // Sorted ascending, addresses compare by number: .2 comes before .10, and 10.x before 172.x.
    // The place of the non-address text is not checked.
    const auto ascending = column(3);
    const auto at = [&](const std::string& ip) {
        return std::find(ascending.begin(), ascending.end(), ip) - ascending.begin();
    };
    EXPECT_LT(at("192.168.0.2"), at("192.168.0.10"));
    EXPECT_LT(at("10.0.0.1"), at("172.16.0.1"));

    // Another column: the mark moves and the direction (ascending) stays. The
    // NO column sorts as text: "10" before "2".
    clickHeader(dialog->deviceList(), 0);
    EXPECT_EQ(dialog->deviceList().columnTitle(3), "Device IP");
    EXPECT_EQ(dialog->deviceList().columnTitle(0), "NO" + down);
    EXPECT_EQ(column(0), (std::vector<std::string>{"1", "10", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // The second click on NO flips to descending, but the title keeps "▼", as in the pure
    // applyColumnClick test.
    clickHeader(dialog->deviceList(), 0);
    EXPECT_EQ(dialog->deviceList().columnTitle(0), "NO" + down);
    // Descending text order puts "2" before "10" and "10" before "1".
    EXPECT_EQ(column(0), (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "10", "1"}));
    // Records stay with their rows.
    for (int row = 0; row < 10; ++row) {
        // Sorting moves each record with its row, so the record's IP always matches the IP cell
        // shown.
        const auto* record = static_cast<const DeviceSearchResult*>(dialog->deviceList().itemData(row));
        EXPECT_EQ(record->deviceIP, dialog->deviceList().itemText(row, 3));
    }
    // A later row goes to the end, unsorted, numbered by the row count.
    report({device("NEW", "1.1.1.1", "M", "V3")}, 11);
    // The number is 11, the row count at insertion, regardless of the numbers the sorted rows now
    // show.
    EXPECT_EQ(dialog->deviceList().itemText(10, 0), "11");
    EXPECT_EQ(dialog->deviceList().itemText(10, 1), "NEW");
}

TEST_F(MainDialogTest, RangeListMovesTheMarkButKeepsItsOrder)
{
    ProgramDir dir("rangesort");
    dir.useShippedConfig();
    open();
    ActiveSearch2& page = dialog->rangePage();
    // Ranges are added in the order .9, .1, .5, so any sort would show in the first two rows.
    for (const char* begin : {"10.0.0.9", "10.0.0.1", "10.0.0.5"}) {
        page.setItemText(res::kBeginIP, begin);
        page.setItemText(res::kEndIP, "10.0.0.20");
        page.OnBnClickedAdd();
    }
    ASSERT_EQ(page.rangeList().itemCount(), 3);
    // Called directly, with a null second argument. The mark moves to descending, but the rows
    // keep their insertion order.
    page.rangeList().OnColumnClick(0, nullptr);
    EXPECT_EQ(page.rangeList().columnTitle(0), std::string("BeginIP") + listsort::kDescendingMark);
    EXPECT_EQ(page.rangeList().itemText(0, 0), "10.0.0.9");
    EXPECT_EQ(page.rangeList().itemText(1, 0), "10.0.0.1");
}

TEST_F(MainDialogTest, RadioButtonsSwitchTheAddressFields)
{
    ProgramDir dir("radio");
    open();
    // Choosing automatic address disables the IP, mask and gateway fields. The DNS fields stay
    // enabled.
    QTest::mouseClick(dialog->control<QRadioButton>(res::kAutoGetIp), Qt::LeftButton);
    EXPECT_TRUE(dialog->isButtonChecked(res::kAutoGetIp));
    EXPECT_FALSE(dialog->isButtonChecked(res::kUseIp));
    for (int id : {res::kDeviceIP, res::kSubnetMask, res::kGateway}) {
        EXPECT_FALSE(dialog->isItemEnabled(id)) << id;
    }
    EXPECT_TRUE(dialog->isItemEnabled(res::kPrimaryDNS));
    // A second click keeps it checked.
    QTest::mouseClick(dialog->control<QRadioButton>(res::kAutoGetIp), Qt::LeftButton);
    EXPECT_TRUE(dialog->isButtonChecked(res::kAutoGetIp));
    QTest::mouseClick(dialog->control<QRadioButton>(res::kUseIp), Qt::LeftButton);
    EXPECT_TRUE(dialog->isButtonChecked(res::kUseIp));
    EXPECT_FALSE(dialog->isButtonChecked(res::kAutoGetIp));
    for (int id : {res::kDeviceIP, res::kSubnetMask, res::kGateway}) {
        EXPECT_TRUE(dialog->isItemEnabled(id)) << id;
    }
}

TEST_F(MainDialogTest, CleanAllEmptiesFormAndListButKeepsCredentials)
{
    ProgramDir dir("cleanform");
    dir.useShippedConfig();
    open();
    report({device("A1", "10.0.0.2", "IPC-1", "V1.5")}, 1);
    clickRow(0);   // an older-protocol device: no session
    EXPECT_EQ(text(res::kDeviceID), "A1");
    // Clean All empties the list and the address fields but leaves the user name field and the
    // current device record.
    QTest::mouseClick(dialog->controlById(res::kCleanAll), Qt::LeftButton);
    EXPECT_EQ(dialog->deviceList().itemCount(), 0);
    for (int id : {res::kDeviceID, res::kDeviceIP, res::kGateway, res::kSubnetMask, res::kPrimaryDNS,
                   res::kSpareDNS}) {
        EXPECT_EQ(text(id), "") << id;
    }
    EXPECT_EQ(text(res::kUserName), "xqvrt");
    EXPECT_EQ(dialog->currentDevice().deviceId, "A1");   // the clicked device stays current
}

TEST_F(MainDialogTest, SortingTheListEmptiedByCleanAllDoesNothing)
{
    ProgramDir dir("cleansort");
    dir.useShippedConfig();
    open();
    report({device("A1", "10.0.0.2", "IPC-1", "V3.0"), device("B2", "10.0.0.1", "IPC-1", "V3.0")}, 2);
    dialog->OnBnClickedCleanAll();
    clickHeader(dialog->deviceList(), 3);
    EXPECT_EQ(dialog->deviceList().itemCount(), 0);
    // Sorting the empty list changes no rows, yet the title still gains the descending mark.
    EXPECT_EQ(dialog->deviceList().columnTitle(3), std::string("Device IP") + "\xE2\x96\xBC");
}

TEST_F(MainDialogTest, MissingMessageKeyShowsAnEmptyMessageUnderTheCaption)
{
    MessageCapture messages;
    ProgramDir dir("nomsg");
    // This settings file has a caption and the empty-mask message, but no key for the empty-IP
    // message.
    dir.writeConfig("[UI_1]\nAppCaption=Finder\nmsg_DeviceSubnetMaskNull=no mask\n"
                    "[DEFAULT]\nUserName=u\nPassword=p\n");
    open();
    report({device("A1", "10.0.0.2", "IPC-1", "V1.5")}, 1);
    clickRow(0);   // an older-protocol device: no session
    // The first Motify, with an empty IP, shows an empty text because its key is missing. The
    // second, with an IP but no mask, shows the configured text. Both use the AppCaption value as
    // their caption.
    dialog->setItemText(res::kDeviceIP, "");
    QTest::mouseClick(dialog->controlById(res::kMotify), Qt::LeftButton);
    dialog->setItemText(res::kDeviceIP, "10.0.0.8");
    dialog->setItemText(res::kSubnetMask, "");
    QTest::mouseClick(dialog->controlById(res::kMotify), Qt::LeftButton);
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "");
    EXPECT_EQ(shown[0].caption, "Finder");
    EXPECT_EQ(shown[1].text, "no mask");
    EXPECT_EQ(shown[1].caption, "Finder");
}

TEST_F(MainDialogTest, MulticastStartWithoutAnEthernetAdapterStartsNothing)
{
    MessageCapture messages;
    // NoAdapters is created before ProgramDir and open, so the dialog never sees an adapter.
    // Objects are destroyed in reverse order, after the dialog in TearDown.
    NoAdapters none;
    ProgramDir dir("noadapter");
    open();
    MuticastSearch1& page = dialog->multicastPage();
    QTest::mouseClick(page.controlById(res::kMulticastStart), Qt::LeftButton);
    // The discovery did not start: the buttons keep their state, nothing is shown.
    EXPECT_TRUE(page.isItemEnabled(res::kMulticastStart));
    EXPECT_TRUE(page.isItemEnabled(res::kMulticastStop));
    EXPECT_TRUE(messages.shown().empty());
}

// Without a local Ethernet adapter both multicast routes fail at once (-6) and
// the change goes on over a session; a device that cannot be reached then
// gives the "same gateway" message. Loopback only: a port nobody listens on.
TEST_F(MainDialogTest, WithoutAnEthernetAdapterMotifyGoesOnOverTheSession)
{
    // Asserted non-zero because 0 means the helper could not find a port.
    const std::uint16_t port = closedLoopbackPort();
    ASSERT_NE(port, 0);
    NoAdapters none;
    ProgramDir dir("motify-noadapter");
    dir.useShippedConfig();
    open();
    const struct {
        const char* id;
        const char* software;
        int type;
    } cases[] = {
        {"CUR-1", "V3.0", 1},   // set-network first
        {"OLD-1", "V1.5", 1},   // the older configure command first
        {"T5-1", "V1.5", 5},    // the session only
    };
    std::vector<DeviceSearchResult> rows;
    for (const auto& c : cases) {
        rows.push_back(device(c.id, "127.0.0.1", "IPC-1", c.software, c.type, port));
    }
    report(rows, 3);
    for (int row = 0; row < 3; ++row) {
        // A fresh capture for each row, so each row's messages are counted alone.
        MessageCapture messages;
        clickRow(row);
        EXPECT_EQ(dialog->currentDevice().deviceId, cases[row].id);
        // A failed read (or no read, for the older protocol) leaves the fallback mask.
        EXPECT_EQ(text(res::kSubnetMask), "255.255.255.0");
        EXPECT_EQ(text(res::kGateway), "");
        EXPECT_TRUE(messages.shown().empty()) << cases[row].id;
        dialog->setItemText(res::kDeviceIP, "127.0.0.9");
        // Each of the three routes ends with one same-gateway message, and neither the record nor
        // the row takes the new IP.
        QTest::mouseClick(dialog->controlById(res::kMotify), Qt::LeftButton);
        const auto shown = messages.shown();
        ASSERT_EQ(shown.size(), 1u) << cases[row].id;
        EXPECT_EQ(shown[0].text,
                  "For Getting subnet mask and gateway,the device need to work in the same gateway.\n");
        EXPECT_EQ(shown[0].caption, "Device Searcher Tool");
        // Nothing changed: the record and the row keep the old address.
        EXPECT_EQ(dialog->currentDevice().deviceIP, "127.0.0.1");
        EXPECT_EQ(dialog->deviceList().itemText(row, 3), "127.0.0.1");
    }
}

TEST_F(MainDialogTest, SwitchingTabsClearsTheListAndTheRanges)
{
    ProgramDir dir("tabs");
    dir.useShippedConfig();
    open();
    report({device("A1", "10.0.0.2", "IPC-1", "V3.0")}, 1);
    // Switching to the second tab empties the device list and shows the range page. Switching back
    // empties the range list.
    QTabBar* bar = dialog->tabControl()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(dialog->tabControl()->curSel(), 1);
    EXPECT_EQ(dialog->deviceList().itemCount(), 0);
    EXPECT_TRUE(dialog->rangePage().isVisible());
    EXPECT_FALSE(dialog->multicastPage().isVisible());
    ActiveSearch2& page = dialog->rangePage();
    page.setItemText(res::kBeginIP, "10.0.0.1");
    page.setItemText(res::kEndIP, "10.0.0.9");
    page.OnBnClickedAdd();
    ASSERT_EQ(page.rangeList().itemCount(), 1);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(page.rangeList().itemCount(), 0);
    EXPECT_TRUE(dialog->multicastPage().isVisible());
    EXPECT_FALSE(page.isVisible());
}

TEST_F(MainDialogTest, RangePageAddsOnlyNewAndOrderedRanges)
{
    MessageCapture messages;
    ProgramDir dir("ranges");
    dir.useShippedConfig();
    open();
    ActiveSearch2& page = dialog->rangePage();
    // Fills the three fields, presses Add, and returns the row count, so each step checks whether
    // a row was added.
    const auto add = [&](const char* begin, const char* end, const char* port) {
        page.setItemText(res::kBeginIP, begin);
        page.setItemText(res::kEndIP, end);
        page.setItemText(res::kPort, port);
        page.OnBnClickedAdd();
        return page.rangeList().itemCount();
    };
    // Begin and end compare as unsigned 32-bit values, so 10.x is below 192.x.
    EXPECT_EQ(add("10.0.0.1", "192.168.0.1", "30001"), 1);      // unsigned order
    EXPECT_EQ(add("192.168.0.1", "10.0.0.1", "30001"), 1);      // inverted: refused
    // The same begin/end pair with another port is refused, so the port is not part of the
    // duplicate check.
    EXPECT_EQ(add("10.0.0.1", "192.168.0.1", "4000"), 1);       // same pair: refused
    EXPECT_EQ(add("nonsense", "10.0.0.1", "30001"), 1);         // all ones > anything
    // A non-address begin with the all-ones end is begin equal to end, and it is accepted.
    EXPECT_EQ(add("nonsense", "255.255.255.255", "30001"), 2);
    EXPECT_EQ(add("10.0.0.1", "junk", "5000"), 3);              // the sweep decides later
    EXPECT_EQ(page.rangeList().itemText(0, 2), "30001");
    EXPECT_EQ(page.rangeList().itemText(2, 2), "5000");
    // A port that is not a number: the message, and the range keeps the old port.
    EXPECT_EQ(add("1.1.1.1", "1.1.1.2", "12x"), 4);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Please enter an integer.");
    EXPECT_EQ(page.rangeList().itemText(3, 2), "5000");
    // Delete the selected row; Clear all.
    page.rangeList().setItemSelected(1, true);
    page.OnBnClickedDelete();
    EXPECT_EQ(page.rangeList().itemCount(), 3);
    EXPECT_EQ(page.rangeList().itemText(1, 0), "10.0.0.1");
    page.OnBnClickedClear();
    EXPECT_EQ(page.rangeList().itemCount(), 0);
    // Start with an empty list does nothing at all.
    page.OnBnClickedStart();
    EXPECT_TRUE(page.isItemEnabled(res::kRangeStart));
    EXPECT_TRUE(page.isItemEnabled(res::kRangeAdd));
}

TEST_F(MainDialogTest, KillFocusOfTheBeginFieldRewritesTheFields)
{
    ProgramDir dir("killfocus");
    open();
    ActiveSearch2& page = dialog->rangePage();
    page.setItemText(res::kBeginIP, "10.9.9.9");
    page.setItemText(res::kPort, " 77 ");
    QFocusEvent out(QEvent::FocusOut);
    // The FocusOut event is sent straight to the begin field. The port text is trimmed to "77",
    // and beginText keeps the field's text.
    QApplication::sendEvent(page.controlById(res::kBeginIP), &out);
    EXPECT_EQ(page.beginText(), "10.9.9.9");
    EXPECT_EQ(page.itemText(res::kPort), "77");
}

TEST_F(MainDialogTest, MotifyWithoutASelectedRowDoesNothing)
{
    MessageCapture messages;
    ProgramDir dir("motify-none");
    dir.useShippedConfig();
    open();
    report({device("A1", "10.0.0.2", "IPC-1", "V1.5")}, 1);
    // No row was clicked, so there is no current device. Motify shows nothing even with an empty
    // IP, so the device check comes before the field checks.
    dialog->setItemText(res::kDeviceIP, "");
    QTest::mouseClick(dialog->controlById(res::kMotify), Qt::LeftButton);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MainDialogTest, MotifyChecksTheFixedAddressFields)
{
    MessageCapture messages;
    ProgramDir dir("motify-check");
    dir.useShippedConfig();
    open();
    report({device("A1", "10.0.0.2", "IPC-1", "V1.5")}, 1);
    clickRow(0);
    // An older device: the form is filled without a session.
    EXPECT_EQ(text(res::kDeviceIP), "10.0.0.2");
    EXPECT_EQ(text(res::kSubnetMask), "255.255.255.0");
    EXPECT_EQ(text(res::kGateway), "");
    EXPECT_TRUE(messages.shown().empty());

    dialog->setItemText(res::kDeviceIP, "");
    QTest::mouseClick(dialog->controlById(res::kMotify), Qt::LeftButton);
    dialog->setItemText(res::kDeviceIP, "10.0.0.7");
    dialog->setItemText(res::kSubnetMask, "");
    QTest::mouseClick(dialog->controlById(res::kMotify), Qt::LeftButton);
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 2u);
    // The IP is checked before the mask, each with its own message under the shipped caption.
    EXPECT_EQ(shown[0].text, "Device IP can not be empty!");
    EXPECT_EQ(shown[0].caption, "Device Searcher Tool");
    EXPECT_EQ(shown[1].text, "Subnet mask can not be empty!");
}

TEST_F(MainDialogTest, DoubleClickOpensTheDevicesPageForLiteralAddressesOnly)
{
    BrowserCapture browser;
    ProgramDir dir("dblclick");
    dir.useShippedConfig();
    open();
    // The second device's IP text is not a literal address.
    report({device("A1", "192.168.0.20", "IPC-1", "V1.5"), device("B2", "evil.example; rm", "IPC-1", "V1.5")}, 2);
    doubleClickRow(0);
    ASSERT_EQ(browser.urls().size(), 1u);
    // The URL has no port, even though the record's port is 30001.
    EXPECT_EQ(browser.urls()[0], "http://192.168.0.20");
    // The first click of the double click ran the row click.
    EXPECT_EQ(dialog->currentDevice().deviceId, "A1");
    doubleClickRow(1);
    // The non-literal address launches nothing, so the count stays at 1.
    EXPECT_EQ(browser.urls().size(), 1u);
}

// Runs `f` on the credentials prompt once it is shown modally.
void whenPromptShown(std::function<void(CUserInfoDlg&)> f)
{
    // The single shot of 0 runs the check inside the modal loop that the following row click
    // starts, so it must be set up before the click. If no CUserInfoDlg is modal then, the test
    // fails.
    QTimer::singleShot(0, [f] {
        auto* prompt = dynamic_cast<CUserInfoDlg*>(QApplication::activeModalWidget());
        if (prompt == nullptr) {
            ADD_FAILURE() << "no prompt";
            return;
        }
        f(*prompt);
    });
}

TEST_F(MainDialogTest, RowClickWithoutCredentialsAsksForThem)
{
    ProgramDir dir("prompt");
    open();   // no settings file: user name and password are empty
    report({device("A1", "10.0.0.2", "IPC-1", "V1.5")}, 1);
    whenPromptShown([](CUserInfoDlg& prompt) {
        EXPECT_EQ(prompt.caption(), "Dialog");
        EXPECT_EQ(prompt.control<QLineEdit>(res::kPromptPassword)->echoMode(), QLineEdit::Password);
        prompt.setItemText(res::kPromptUserName, "admin");
        prompt.setItemText(res::kPromptPassword, "secret");
        QTest::mouseClick(prompt.controlById(res::kPromptOk), Qt::LeftButton);
    });
    // clickRow stays in the prompt's modal loop until the queued callback presses OK. The values
    // typed become the dialog's credentials and fill its user name field.
    clickRow(0);
    EXPECT_EQ(dialog->userName(), "admin");
    EXPECT_EQ(dialog->password(), "secret");
    EXPECT_EQ(text(res::kUserName), "admin");
}

TEST_F(MainDialogTest, CancelledPromptLeavesTheCredentialsEmpty)
{
    ProgramDir dir("prompt-cancel");
    open();
    report({device("A1", "10.0.0.2", "IPC-1", "V1.5")}, 1);
    whenPromptShown([](CUserInfoDlg& prompt) {
        prompt.setItemText(res::kPromptUserName, "admin");
        // Escape rejects the prompt, so the user name typed is discarded and both credentials stay
        // empty.
        QTest::keyClick(prompt.controlById(res::kPromptUserName), Qt::Key_Escape);
    });
    clickRow(0);
    EXPECT_EQ(dialog->userName(), "");
    EXPECT_EQ(dialog->password(), "");
    // The click went on with them.
    EXPECT_EQ(text(res::kDeviceID), "A1");
}

TEST(CredentialsPrompt, OkButtonRefusesEmptyFieldsAndEnterDoesNot)
{
    MessageCapture messages;
    {
        CUserInfoDlg prompt;
        prompt.setUserName("admin");
        ASSERT_TRUE(prompt.create(nullptr));
        prompt.show();
        // OK with an empty password shows "test" under "UserInfo" and leaves the prompt open. Once
        // the password is filled in, OK closes it with kIdOk.
        QTest::mouseClick(prompt.controlById(res::kPromptOk), Qt::LeftButton);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].text, "test");
        EXPECT_EQ(messages.shown()[0].caption, "UserInfo");
        EXPECT_TRUE(prompt.isVisible());
        prompt.setItemText(res::kPromptPassword, "pw");
        QTest::mouseClick(prompt.controlById(res::kPromptOk), Qt::LeftButton);
        EXPECT_FALSE(prompt.isVisible());
        EXPECT_EQ(prompt.result(), kvui::kIdOk);
        EXPECT_EQ(prompt.getPassword(), "pw");
    }
    messages.clear();
    {
        // Enter: the default OK command, without the emptiness test.
        CUserInfoDlg prompt;
        ASSERT_TRUE(prompt.create(nullptr));
        prompt.show();
        prompt.setItemText(res::kPromptUserName, "only-user");
        // Return takes the default OK path, which accepts an empty password without any message.
        QTest::keyClick(prompt.controlById(res::kPromptUserName), Qt::Key_Return);
        EXPECT_EQ(prompt.result(), kvui::kIdOk);
        EXPECT_EQ(prompt.getUserName(), "only-user");
        EXPECT_EQ(prompt.getPassword(), "");
        EXPECT_TRUE(messages.shown().empty());
    }
}

TEST_F(MainDialogTest, EnterOrEscapeEndsTheTool)
{
    ProgramDir dir("keys");
    open();
    // Return in any field of the main dialog ends it with kIdOk and hides it.
    QTest::keyClick(dialog->controlById(res::kGateway), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), kvui::kIdOk);
    EXPECT_FALSE(dialog->isVisible());
    // The window is destroyed and released before open builds a new dialog.
    dialog->destroyWindow();
    dialog.reset();
    open();
    // Escape inside a page reaches the main dialog.
    QTest::keyClick(dialog->multicastPage().controlById(res::kMulticastStart), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), kvui::kIdCancel);
    EXPECT_FALSE(dialog->isVisible());
}

TEST(Application, TheToolEndsWhenItsDialogCloses)
{
    ProgramDir dir("app");
    dir.useShippedConfig();
    bool sawDialog = false;
    // InitInstance runs the dialog modally. This callback runs inside that loop and reports a
    // device on the GUI thread. A second queued callback checks the row, then presses Escape to
    // end the loop.
    QTimer::singleShot(0, [&sawDialog] {
        auto* dialog = dynamic_cast<CVantorinDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        sawDialog = true;
        EXPECT_EQ(dialog->caption(), "Device Searcher Tool");
        dialog->listener()->onDeviceSearched(device("A1", "10.0.0.2", "IPC-1", "V3.0"));
        QTimer::singleShot(0, [dialog] {
            EXPECT_EQ(dialog->deviceList().itemCount(), 1);
            QTest::keyClick(dialog->controlById(res::kGateway), Qt::Key_Escape);
        });
    });
    CVantorinApp application;
    // InitInstance returns false once its dialog has closed.
    EXPECT_FALSE(application.InitInstance());
    EXPECT_TRUE(sawDialog);
}

TEST(Application, ModalRunEndsWithTheDestroyStep)
{
    ProgramDir dir("modal");
    dir.useShippedConfig();
    CVantorinDlg dialog;
    // Same pattern as above with doModal: after the row appears, Return in the IP field ends the
    // run with kIdOk.
    QTimer::singleShot(0, [&dialog] {
        dialog.listener()->onDeviceSearched(device("A1", "10.0.0.2", "IPC-1", "V1.0"));
        QTimer::singleShot(0, [&dialog] {
            ASSERT_EQ(dialog.deviceList().itemCount(), 1);
            dialog.setItemText(res::kDeviceIP, "10.0.0.9");
            QTest::keyClick(dialog.controlById(res::kDeviceIP), Qt::Key_Return);
        });
    });
    EXPECT_EQ(dialog.doModal(), kvui::kIdOk);
    // The destroy step stopped the pages, cleared the form and freed the rows.
    EXPECT_EQ(dialog.deviceList().itemCount(), 0);
    EXPECT_EQ(dialog.itemText(res::kDeviceIP), "10.0.0.9");   // the controls are left as they were
    EXPECT_TRUE(dialog.multicastPage().isItemEnabled(res::kMulticastStart));
    // After the destroy step, Start is enabled and Stop is disabled, unlike the freshly opened
    // dialog where both are enabled.
    EXPECT_FALSE(dialog.multicastPage().isItemEnabled(res::kMulticastStop));
}

TEST(Logo, RectangleFromTheClientArea)
{
    // The default units give the same result as {6, 12}. The logo sits 662 from the left and 10
    // from the top, leaving 41 on the right and 503 below: 662 + 297 + 41 = 1000, 10 + 106 + 503 =
    // 619.
    EXPECT_EQ(LogoPainter::logoRect(QRect(0, 0, 1000, 619)), QRect(662, 10, 297, 106));
    EXPECT_EQ(LogoPainter::logoRect(QRect(0, 0, 1000, 619), {6, 12}), QRect(662, 10, 297, 106));
    // At 600 by 400 those distances leave no room, so the rectangle is empty.
    EXPECT_TRUE(LogoPainter::logoRect(QRect(0, 0, 600, 400)).isEmpty());
    // Other base units scale the distances: 662 * 7 / 6 = 772.3, 10 * 14 / 12 = 11.7,
    // 41 * 7 / 6 = 47.8, 503 * 14 / 12 = 586.8.
    EXPECT_EQ(LogoPainter::logoRect(QRect(0, 0, 1167, 723), {7, 14}), QRect(772, 12, 1167 - 48 - 772, 723 - 587 - 12));
}

TEST(Logo, DrawsTheFileStretchedOrNothing)
{
    // A 4 by 2 bitmap in one colour, saved as BMP in the test directory.
    QImage bitmapSource(4, 2, QImage::Format_RGB32);
    bitmapSource.fill(qRgb(200, 10, 10));
    ProgramDir dir("logo");
    const std::string file = (dir.path() / "logo.bmp").string();
    ASSERT_TRUE(bitmapSource.save(QString::fromStdString(file), "BMP"));
    QImage target(100, 60, QImage::Format_RGB32);
    target.fill(qRgb(255, 255, 255));
    LogoPainter painter;
    {
        QPainter dc(&target);
        // The bitmap is stretched into 50 by 30 at (10, 10), covering pixels 10 to 59 across and
        // 10 to 39 down. A missing file and a zero-width rectangle draw nothing.
        painter.draw(dc, file, QRect(10, 10, 50, 30));
        painter.draw(dc, (dir.path() / "missing.bmp").string(), QRect(0, 0, 100, 60));
        painter.draw(dc, file, QRect(70, 10, 0, 30));
    }
    EXPECT_EQ(target.pixel(10, 10), qRgb(200, 10, 10));
    EXPECT_EQ(target.pixel(59, 39), qRgb(200, 10, 10));
    EXPECT_EQ(target.pixel(60, 20), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(5, 5), qRgb(255, 255, 255));
}

TEST_F(MainDialogTest, LogoIsPaintedOnlyWhenSwitchedOn)
{
    ProgramDir dir("logo-dialog");
    dir.useShippedConfig();
    open();
    // The logo's place comes from the client rectangle and the dialog's own base units. It can be
    // empty for some fonts, hence the skip.
    const QRect place = LogoPainter::logoRect(dialog->rect(), dialog->baseUnits());
    if (place.isEmpty()) {
        GTEST_SKIP() << "the dialog font makes the logo's place empty";
    }
    QImage logo;
    ASSERT_TRUE(logo.load(QString::fromStdString((dir.path() / "config" / "logo_VARO.bmp").string())));
    // A point of the logo's place that no control covers: its top left corner.
    const QPoint probe = place.topLeft() + QPoint(1, 1);
    const QImage on = dialog->grab().toImage();
    // With the shipped settings, the probe shows the logo's first pixel colour.
    EXPECT_EQ(on.pixelColor(probe), logo.pixelColor(0, 0));

    // The settings file is rewritten and the dialog repainted without reopening it. The probe then
    // shows another colour, so the logo setting is read at paint time.
    dir.writeConfig("[LOGO]\nisSupport=yes\n");
    dialog->update();
    const QImage off = dialog->grab().toImage();
    EXPECT_NE(off.pixelColor(probe), logo.pixelColor(0, 0));
}

// The picture of the main window with a filled list, for the README. Saved
// when KV_SEARCHER_SCREENSHOT names a file.
TEST_F(MainDialogTest, PictureOfTheMainWindow)
{
    ProgramDir dir("picture");
    dir.useShippedConfig();
    open();
    report({device("IPC20240001", "192.168.1.64", "IPC-B2A4", "V5.2.1 build 240312", 1, 30001),
            device("IPC20240002", "192.168.1.65", "IPC-T3C8", "V5.2.1 build 240312", 1, 30001),
            device("NVR16-0007", "192.168.1.100", "QTX73/55B2/902KLMR8", "V4.8.0 build 231120", 2, 30001),
            device("DOME-3301", "192.168.1.9", "PTZ-D5X", "V5.0.3 build 230801", 1, 30001),
            device("OLD-CAM-17", "192.168.1.12", "IPC-L100", "V1.6.2", 1, 30001)},
           5);
    // Row 0 is selected and the form filled by hand, without a row click, so no prompt or session
    // runs.
    dialog->deviceList().setItemSelected(0, true);
    dialog->setItemText(res::kDeviceID, "IPC20240001");
    dialog->setItemText(res::kDeviceIP, "192.168.1.64");
    apptest::pump();
    const QImage picture = dialog->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    // The grabbed image is in device pixels, so its size is the dialog size times the ratio.
    EXPECT_EQ(picture.size(), dialog->size() * picture.devicePixelRatio());
    // The picture is saved only when KV_SEARCHER_SCREENSHOT is set.
    if (const char* path = std::getenv("KV_SEARCHER_SCREENSHOT")) {
        ASSERT_TRUE(picture.save(QString::fromLocal8Bit(path), "PNG")) << path;
    }

    // What the picture shows of the list: the device IP cell of each of the
    // five rows carries text (pixels other than the cell's background), no
    // two of them alike (the five addresses differ, and the column is wide
    // enough to show them whole); the place of a sixth row is empty; the
    // selected first row stands out from the others.
    QTableWidget* view = dialog->deviceList().view();
    const qreal ratio = picture.devicePixelRatio();
    // The part of the picture that shows a rectangle of the list's viewport,
    // inside the grid lines.
    auto pictureOf = [&](QRect place) {
        // Maps the viewport rectangle into dialog coordinates and shrinks it by 2 pixels on each
        // side to leave out the grid lines. It is then scaled by the ratio into picture pixels.
        place.moveTopLeft(view->viewport()->mapTo(dialog.get(), place.topLeft()));
        place.adjust(2, 2, -2, -2);
        return picture.copy(QRect(QPoint(qRound(place.left() * ratio), qRound(place.top() * ratio)),
                                  QSize(qRound(place.width() * ratio), qRound(place.height() * ratio))));
    };
    auto cellPicture = [&](int row, int column) {
        return pictureOf(view->visualRect(view->model()->index(row, column)));
    };
    // The place of a sixth row is the fifth row's IP cell moved down by its height plus one pixel.
    // It must lie inside the viewport for the check to mean anything.
    QRect belowTheRows = view->visualRect(view->model()->index(4, 3));
    belowTheRows.translate(0, belowTheRows.height() + 1);
    ASSERT_TRUE(view->viewport()->rect().contains(belowTheRows)) << "the list has no room for a sixth row";
    const QImage sixthRow = pictureOf(belowTheRows);
    std::vector<QImage> ipCells;
    for (int row = 0; row < 5; ++row) {
        ipCells.push_back(cellPicture(row, 3));
        // At least 20 pixels differ from the cell's background. QImage's != compares the pixels,
        // so two cells with the same text would look equal.
        EXPECT_GE(inkPixels(ipCells.back()), 20) << "row " << row << " shows no text";
        for (int other = 0; other < row; ++other) {
            EXPECT_TRUE(ipCells[other] != ipCells.back()) << "rows " << other << " and " << row << " look the same";
        }
    }
    EXPECT_EQ(inkPixels(sixthRow), 0) << "something is painted below the last row";
    // The selected row's background differs from row 1, while row 1 has the same background as the
    // empty space below the rows.
    EXPECT_NE(backgroundOf(ipCells[0]), backgroundOf(ipCells[1])) << "the selected row does not stand out";
    EXPECT_EQ(backgroundOf(ipCells[1]), backgroundOf(sixthRow));
}

} // namespace
