// The search tool end to end on Qt's offscreen platform: the dialog runs in a
// network namespace of the test's own ("host", adapter s1 198.18.1.1), the
// simulated devices in another ("dev", d1 with 198.18.1.2 for a camera of the
// command protocol and 198.18.1.3 for a device of the older protocol), joined
// by a veth pair. Searches fill the list, a row click reads the camera's
// settings over a session, Motify changes the devices by each route, a double
// click asks the browser hook for the device's page. Needs root (skipped
// without it, failed under CI=true).
#include "AppTestSupport.h"
#include "CVantorinDlg.h"
#include "ChangeRoutes.h"
#include "LocalAdapters.h"
#include "NetNamespace.h"
#include "NetnsRequirement.h"
#include "OlderAnnouncer.h"
#include "OlderConfigResponder.h"
#include "Resources.h"
#include "SimDiscoveryResponder.h"
#include "SimSessionDevice.h"
#include "SimSetNetworkResponder.h"
#include "SimSweepResponder.h"
#include "TabCtrl.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using apptest::pumpUntil;

constexpr const char* kHostIp = "198.18.1.1";
constexpr const char* kCameraIp = "198.18.1.2";
constexpr const char* kOlderIp = "198.18.1.3";
constexpr const char* kUser = "xqvrt";       // the shipped settings file's credentials
constexpr const char* kPassword = "xqvrt";

class SearcherToolNetns : public ::testing::Test {
protected:
    void SetUp() override
    {
        KV_REQUIRE_NAMESPACES();
        ASSERT_TRUE(host.create());
        ASSERT_TRUE(dev.create());
        ASSERT_TRUE(sim::connectVeth(host, "s1", kHostIp, dev, "d1", kCameraIp, 24));
        ASSERT_TRUE(dev.ip({"addr", "add", std::string(kOlderIp) + "/24", "dev", "d1"}));
        setLocalAdapterSource(std::make_shared<FixedAdapterSource>(
            std::vector<LocalAdapterInfo>{{"s1", kAdapterTypeEthernet, {kHostIp}}}));
        dir.useShippedConfig();

        cameraAdapter.netId = 1;
        cameraAdapter.localIp = kCameraIp;
        cameraAdapter.mask = "255.255.255.0";
        cameraAdapter.gateway = "198.18.1.254";
        cameraAdapter.primaryDns = "198.18.1.253";
        cameraAdapter.spareDns = "198.18.1.252";
        sim::SimAdapter second = cameraAdapter;
        second.netId = 2;
        second.localIp = "10.9.9.9";
        inDevice([&] {
            ASSERT_TRUE(session.start(kCameraIp));
            session.setCredentials(kUser, kPassword);
            session.setAdapters({second, cameraAdapter});
            ASSERT_TRUE(setNetwork.start(kCameraIp, "CAM-0001", cameraAdapter));
            setNetwork.setCredentials(kUser, kPassword);
            ASSERT_TRUE(announcer.open(kOlderIp));
            older.deviceId = "OLD-0001";
            older.ip = kOlderIp;
            older.softwareVer = "V1.6.2";
            older.productModel = "IPC-L100";
            ASSERT_TRUE(configure.start(kOlderIp, older));
        });
        camera.deviceId = "CAM-0001";
        camera.deviceType = 1;
        camera.deviceIp = kCameraIp;
        camera.devicePort = session.port();
        camera.productModel = "SIM-IPC-1";
        camera.softwareVersion = "V3.2.0";

        // From here on this thread, and every thread the dialog starts, is in "host".
        inHost = std::make_unique<sim::NetnsScope>(host);
        ASSERT_TRUE(inHost->ok());
        m_modalGuard.setInterval(20000);
        QObject::connect(&m_modalGuard, &QTimer::timeout, [] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "an unexpected modal window was open";
                modal->reject();
            }
        });
        m_modalGuard.start();
    }

    void TearDown() override
    {
        m_modalGuard.stop();
        if (dialog) {
            dialog->destroyWindow();
            dialog.reset();
        }
        discovery.stop();
        sweep.stop();
        setNetwork.stop();
        configure.stop();
        session.stop();
        announcer.close();
        inHost.reset();
        setLocalAdapterSource(nullptr);
    }

    template <class F>
    void inDevice(F&& f)
    {
        sim::NetnsScope in(dev);
        ASSERT_TRUE(in.ok());
        f();
    }

    void open()
    {
        dialog = std::make_unique<CVantorinDlg>();
        ASSERT_TRUE(dialog->create(nullptr));
        dialog->show();
        apptest::pump();
    }

    int rowOf(const std::string& id) const
    {
        for (int row = 0; row < dialog->deviceList().itemCount(); ++row) {
            if (dialog->deviceList().itemText(row, 1) == id) {
                return row;
            }
        }
        return -1;
    }

    // Multicast search until the camera (and, when asked, the older device) is listed.
    void searchByMulticast(bool withOlder, int cameraType = 1)
    {
        camera.deviceType = cameraType;
        inDevice([&] { ASSERT_TRUE(discovery.start(kCameraIp, {camera})); });
        QTest::mouseClick(dialog->multicastPage().controlById(res::kMulticastStart), Qt::LeftButton);
        ASSERT_FALSE(dialog->multicastPage().isItemEnabled(res::kMulticastStart)) << "the discovery did not start";
        auto lastAnnounce = std::chrono::steady_clock::now() - std::chrono::seconds(1);
        ASSERT_TRUE(pumpUntil([&] {
            if (withOlder && std::chrono::steady_clock::now() - lastAnnounce > std::chrono::milliseconds(300)) {
                announcer.announce(20, older);
                lastAnnounce = std::chrono::steady_clock::now();
            }
            return rowOf("CAM-0001") >= 0 && (!withOlder || rowOf("OLD-0001") >= 0);
        }));
    }

    void clickRow(int row)
    {
        QTest::mouseClick(dialog->deviceList().view()->viewport(), Qt::LeftButton, {},
                          dialog->deviceList().itemRect(row).center());
    }
    std::string text(int id) const { return dialog->itemText(id); }
    void motify() { QTest::mouseClick(dialog->controlById(res::kMotify), Qt::LeftButton); }

    sim::NetNamespace host;
    sim::NetNamespace dev;
    apptest::ProgramDir dir{"netns"};
    apptest::MessageCapture messages;
    apptest::BrowserCapture browser;
    sim::SimAdapter cameraAdapter;
    sim::SimDeviceSummary camera;
    sim::OlderDeviceInfo older;
    sim::SimSessionDevice session;
    sim::SimSetNetworkResponder setNetwork;
    sim::SimDiscoveryResponder discovery;
    sim::SimSweepResponder sweep;
    sim::OlderAnnouncer announcer;
    sim::OlderConfigResponder configure;
    std::unique_ptr<sim::NetnsScope> inHost;
    std::unique_ptr<CVantorinDlg> dialog;

private:
    QTimer m_modalGuard;
};

TEST_F(SearcherToolNetns, MulticastSearchListsDevicesOfBothProtocols)
{
    open();
    searchByMulticast(true);
    const int cam = rowOf("CAM-0001");
    EXPECT_EQ(dialog->deviceList().itemText(cam, 2), std::to_string(session.port()));
    EXPECT_EQ(dialog->deviceList().itemText(cam, 3), kCameraIp);
    EXPECT_EQ(dialog->deviceList().itemText(cam, 4), "SIM-IPC-1");
    EXPECT_EQ(dialog->deviceList().itemText(cam, 5), "V3.2.0");
    const int old = rowOf("OLD-0001");
    EXPECT_EQ(dialog->deviceList().itemText(old, 3), kOlderIp);
    EXPECT_EQ(dialog->deviceList().itemText(old, 4), "IPC-L100");
    EXPECT_EQ(dialog->deviceList().itemText(old, 5), "V1.6.2");
    EXPECT_EQ(dialog->deviceList().itemCount(), 2);

    QTest::mouseClick(dialog->multicastPage().controlById(res::kMulticastStop), Qt::LeftButton);
    EXPECT_TRUE(dialog->multicastPage().isItemEnabled(res::kMulticastStart));
    EXPECT_FALSE(dialog->multicastPage().isItemEnabled(res::kMulticastStop));
}

TEST_F(SearcherToolNetns, MulticastSearchPassesOverAnAdapterWithoutAddress)
{
    // The first Ethernet adapter of the machine has no IPv4 address (a bridge
    // port, say): the searches run on the others.
    setLocalAdapterSource(std::make_shared<FixedAdapterSource>(std::vector<LocalAdapterInfo>{
        {"x0", kAdapterTypeEthernet, {}}, {"s1", kAdapterTypeEthernet, {kHostIp}}}));
    open();
    searchByMulticast(true);
    EXPECT_EQ(dialog->deviceList().itemCount(), 2);
    EXPECT_TRUE(dialog->multicastPage().isItemEnabled(res::kMulticastStop));

    // The change goes out of the adapter with the address, in one attempt.
    clickRow(rowOf("CAM-0001"));
    dialog->setItemText(res::kDeviceIP, "198.18.1.51");
    motify();
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Modify success!");
    ASSERT_EQ(setNetwork.requestCount(), 1u);
    EXPECT_EQ(setNetwork.requests()[0].fromIp, kHostIp);
    EXPECT_EQ(setNetwork.adapter().localIp, "198.18.1.51");
}

// Two addressed adapters: the first, s0 (198.18.0.1), leads to a segment of
// its own ("quiet", q0 198.18.0.2) where devices hear the change but none
// answers; the second, s1, leads to the devices as above. Each multicast
// route tries s0 first, gets no answer there, and must go on to s1.
class SearcherToolTwoAdapters : public SearcherToolNetns {
protected:
    static constexpr const char* kQuietHostIp = "198.18.0.1";
    static constexpr const char* kQuietIp = "198.18.0.2";

    void SetUp() override
    {
        SearcherToolNetns::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(quiet.create());
        ASSERT_TRUE(sim::connectVeth(host, "s0", kQuietHostIp, quiet, "q0", kQuietIp, 24));
        setLocalAdapterSource(std::make_shared<FixedAdapterSource>(std::vector<LocalAdapterInfo>{
            {"s0", kAdapterTypeEthernet, {kQuietHostIp}}, {"s1", kAdapterTypeEthernet, {kHostIp}}}));
        // Listeners of both commands on the quiet segment that never answer:
        // they show that the first attempt went out there.
        sim::NetnsScope in(quiet);
        ASSERT_TRUE(in.ok());
        quietSetNetwork.setSilent(true);
        ASSERT_TRUE(quietSetNetwork.start(kQuietIp, "CAM-0001", cameraAdapter));
        quietConfigure.setSilent(true);
        ASSERT_TRUE(quietConfigure.start(kQuietIp, older));
    }

    void TearDown() override
    {
        SearcherToolNetns::TearDown();
        quietSetNetwork.stop();
        quietConfigure.stop();
    }

    sim::NetNamespace quiet;
    sim::SimSetNetworkResponder quietSetNetwork;
    sim::OlderConfigResponder quietConfigure;
};

TEST_F(SearcherToolTwoAdapters, SetNetworkFailingOnTheFirstAdapterSucceedsOnTheSecond)
{
    open();
    searchByMulticast(false);
    clickRow(rowOf("CAM-0001"));
    dialog->setItemText(res::kDeviceIP, "198.18.1.52");
    motify();
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Modify success!");
    // One attempt out of each adapter, in the order of the adapter table.
    ASSERT_EQ(quietSetNetwork.requestCount(), 1u);
    EXPECT_EQ(quietSetNetwork.requests()[0].fromIp, kQuietHostIp);
    ASSERT_EQ(setNetwork.requestCount(), 1u);
    EXPECT_EQ(setNetwork.requests()[0].fromIp, kHostIp);
    EXPECT_EQ(setNetwork.adapter().localIp, "198.18.1.52");
    EXPECT_EQ(quietSetNetwork.adapter().localIp, kCameraIp);   // it heard, but took nothing
    EXPECT_EQ(dialog->currentDevice().deviceIP, "198.18.1.52");
    // The change was made over multicast: the session route was not needed.
    EXPECT_EQ(session.requestCount(sim::kCmdSetAdapters), 0u);
}

TEST_F(SearcherToolTwoAdapters, OlderConfigureFailingOnTheFirstAdapterSucceedsOnTheSecond)
{
    open();
    searchByMulticast(true);
    clickRow(rowOf("OLD-0001"));
    dialog->setItemText(res::kDeviceIP, "198.18.1.62");
    motify();
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Modify success!");
    const auto heardFirst = quietConfigure.received();
    ASSERT_EQ(heardFirst.size(), 1u);
    EXPECT_EQ(heardFirst[0].deviceId, "OLD-0001");
    EXPECT_EQ(quietConfigure.info().ip, kOlderIp);   // it heard, but took nothing
    const auto received = configure.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].ip, "198.18.1.62");
    EXPECT_EQ(configure.info().ip, "198.18.1.62");
    EXPECT_EQ(dialog->currentDevice().deviceIP, "198.18.1.62");
    EXPECT_EQ(setNetwork.requestCount(), 0u);
    EXPECT_EQ(session.requestCount(sim::kCmdLogin), 0u);
}

TEST_F(SearcherToolNetns, RangeSearchListsTheDevice)
{
    inDevice([&] {
        ASSERT_TRUE(sweep.addDevice(kCameraIp, 30001, camera));
        ASSERT_TRUE(sweep.start());
    });
    open();
    QTabBar* bar = dialog->tabControl()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ActiveSearch2& page = dialog->rangePage();
    ASSERT_TRUE(page.isVisible());
    page.setItemText(res::kBeginIP, kHostIp);
    page.setItemText(res::kEndIP, "198.18.1.6");
    QTest::mouseClick(page.controlById(res::kRangeAdd), Qt::LeftButton);
    ASSERT_EQ(page.rangeList().itemCount(), 1);
    QTest::mouseClick(page.controlById(res::kRangeStart), Qt::LeftButton);
    EXPECT_FALSE(page.isItemEnabled(res::kRangeStart));
    EXPECT_FALSE(page.isItemEnabled(res::kRangeAdd));
    ASSERT_TRUE(pumpUntil([&] { return rowOf("CAM-0001") >= 0; }));
    const int row = rowOf("CAM-0001");
    EXPECT_EQ(dialog->deviceList().itemText(row, 2), "30001");   // the port the sweep sent to
    EXPECT_EQ(dialog->deviceList().itemText(row, 3), kCameraIp);  // the answer's source
    EXPECT_GE(sweep.requestCount(0), 1u);
    QTest::mouseClick(page.controlById(res::kRangeStop), Qt::LeftButton);
    EXPECT_TRUE(page.isItemEnabled(res::kRangeStart));
    EXPECT_TRUE(page.isItemEnabled(res::kRangeClear));
}

TEST_F(SearcherToolNetns, RangeRowsWithoutAValidRangeStartNothing)
{
    open();
    QTabBar* bar = dialog->tabControl()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ActiveSearch2& page = dialog->rangePage();
    ASSERT_TRUE(page.isVisible());
    // The page takes a row whose end is no address (as it always has).
    page.setItemText(res::kBeginIP, kHostIp);
    page.setItemText(res::kEndIP, "198.18.1.x");
    QTest::mouseClick(page.controlById(res::kRangeAdd), Qt::LeftButton);
    ASSERT_EQ(page.rangeList().itemCount(), 1);
    QTest::mouseClick(page.controlById(res::kRangeStart), Qt::LeftButton);
    // Nothing to sweep: the page stays stopped, its rows editable.
    EXPECT_TRUE(page.isItemEnabled(res::kRangeStart));
    EXPECT_TRUE(page.isItemEnabled(res::kRangeAdd));
    EXPECT_TRUE(page.isItemEnabled(res::kRangeClear));
    EXPECT_TRUE(page.isItemEnabled(res::kRangeDelete));
    // An older device announcing itself meanwhile is not listed.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    pumpUntil([&] {
        announcer.announce(20, older);
        return std::chrono::steady_clock::now() > until;
    });
    EXPECT_EQ(dialog->deviceList().itemCount(), 0);
}

TEST_F(SearcherToolNetns, RowClickReadsTheCamerasSettingsOverASession)
{
    open();
    searchByMulticast(false);
    clickRow(rowOf("CAM-0001"));
    EXPECT_EQ(text(res::kDeviceID), "CAM-0001");
    EXPECT_EQ(text(res::kDeviceIP), kCameraIp);
    EXPECT_EQ(text(res::kSubnetMask), "255.255.255.0");
    EXPECT_EQ(text(res::kGateway), "198.18.1.254");
    EXPECT_EQ(text(res::kPrimaryDNS), "198.18.1.253");
    EXPECT_EQ(text(res::kSpareDNS), "198.18.1.252");
    EXPECT_TRUE(dialog->isButtonChecked(res::kUseIp));
    EXPECT_EQ(session.requestCount(sim::kCmdLogin), 1u);
    EXPECT_EQ(session.requestCount(sim::kCmdGetAdapters), 1u);
    EXPECT_EQ(session.requestCount(sim::kCmdLogout), 1u);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(SearcherToolNetns, RowClickRefusedByTheDeviceShowsTheCredentialsMessage)
{
    open();
    searchByMulticast(false);
    sim::SessionFault refuse;
    refuse.kind = sim::SessionFault::Kind::ReplyCode;
    refuse.command = sim::kCmdLogin;
    refuse.code = -502;
    session.pushFault(refuse);
    clickRow(rowOf("CAM-0001"));
    EXPECT_EQ(text(res::kSubnetMask), "255.255.255.0");
    EXPECT_EQ(text(res::kGateway), "");
    EXPECT_EQ(text(res::kPrimaryDNS), "");
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              "For Getting subnet mask and gateway,the device need to fill in the correct user name and password\n");
    EXPECT_EQ(shown[0].caption, "Device Searcher Tool");
}

TEST_F(SearcherToolNetns, WrongCredentialsShowTheCredentialsMessage)
{
    // The device refuses a wrong user name with -507 and a wrong password
    // with -508 (its own check of what the form sends); both are bad
    // credentials, on a row click and after Motify.
    open();
    searchByMulticast(false);
    setNetwork.setForcedCode(-508);   // the multicast route fails, the session route decides
    const struct {
        const char* user;
        const char* password;
    } cases[] = {{"nobody", kPassword}, {kUser, "wrong"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " / " + c.password);
        messages.clear();
        dialog->setItemText(res::kUserName, c.user);
        dialog->setItemText(res::kPassword, c.password);
        clickRow(rowOf("CAM-0001"));
        EXPECT_EQ(text(res::kSubnetMask), "255.255.255.0");
        EXPECT_EQ(text(res::kGateway), "");
        dialog->setItemText(res::kDeviceIP, "198.18.1.90");
        motify();
        const auto shown = messages.shown();
        ASSERT_EQ(shown.size(), 2u);
        for (const auto& message : shown)
            EXPECT_EQ(message.text, routes::kMsgWrongCredentials);
    }
    EXPECT_EQ(session.requestCount(sim::kCmdGetAdapters), 0u);
    EXPECT_EQ(session.adapters()[1].localIp, kCameraIp);
}

TEST_F(SearcherToolNetns, MotifyChangesTheCameraOverSetNetwork)
{
    open();
    searchByMulticast(false);
    const int row = rowOf("CAM-0001");
    clickRow(row);
    dialog->setItemText(res::kDeviceIP, "198.18.1.50");
    dialog->setItemText(res::kGateway, "198.18.1.1");
    motify();
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Modify success!");
    ASSERT_EQ(setNetwork.requestCount(), 1u);
    const sim::SimAdapter changed = setNetwork.adapter();
    EXPECT_EQ(changed.localIp, "198.18.1.50");
    EXPECT_EQ(changed.gateway, "198.18.1.1");
    EXPECT_EQ(changed.mask, "255.255.255.0");
    EXPECT_FALSE(changed.dhcp);
    EXPECT_EQ(dialog->currentDevice().deviceIP, "198.18.1.50");
    // Over multicast the row keeps its address until the device is reported again.
    EXPECT_EQ(dialog->deviceList().itemText(row, 3), kCameraIp);
    EXPECT_EQ(session.requestCount(sim::kCmdSetAdapters), 0u);
}

TEST_F(SearcherToolNetns, MotifyChangesTheOlderDeviceOverItsConfigureCommand)
{
    open();
    searchByMulticast(true);
    clickRow(rowOf("OLD-0001"));
    // No session for a device of the older protocol.
    EXPECT_EQ(session.requestCount(sim::kCmdLogin), 0u);
    EXPECT_EQ(text(res::kSubnetMask), "255.255.255.0");
    dialog->setItemText(res::kDeviceIP, "198.18.1.60");
    dialog->setItemText(res::kGateway, "198.18.1.1");
    motify();
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Modify success!");
    const auto received = configure.received();
    ASSERT_GE(received.size(), 1u);
    EXPECT_EQ(received.back().deviceId, "OLD-0001");
    EXPECT_EQ(received.back().ip, "198.18.1.60");
    EXPECT_EQ(received.back().gateway, "198.18.1.1");
    EXPECT_EQ(configure.info().ip, "198.18.1.60");
    EXPECT_EQ(dialog->currentDevice().deviceIP, "198.18.1.60");
    EXPECT_EQ(setNetwork.requestCount(), 0u);
}

TEST_F(SearcherToolNetns, MotifyChangesADeviceOfTypeFiveOverTheSession)
{
    open();
    searchByMulticast(false, 5);
    const int row = rowOf("CAM-0001");
    clickRow(row);
    dialog->setItemText(res::kDeviceIP, "198.18.1.70");
    motify();
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Modify success!");
    EXPECT_EQ(setNetwork.requestCount(), 0u);
    ASSERT_EQ(session.requestCount(sim::kCmdSetAdapters), 1u);
    const auto adapters = session.adapters();
    ASSERT_EQ(adapters.size(), 2u);
    EXPECT_EQ(adapters[0].localIp, "10.9.9.9");   // the other adapter is written back unchanged
    EXPECT_EQ(adapters[1].localIp, "198.18.1.70");
    EXPECT_EQ(adapters[1].netId, 1);
    // Over the session the row shows the new address at once.
    EXPECT_EQ(dialog->deviceList().itemText(row, 3), "198.18.1.70");
    EXPECT_EQ(dialog->currentDevice().deviceIP, "198.18.1.70");
}

TEST_F(SearcherToolNetns, MotifyFallsBackToTheSessionWhenSetNetworkFails)
{
    open();
    searchByMulticast(false);
    clickRow(rowOf("CAM-0001"));
    setNetwork.setForcedCode(-508);
    dialog->setItemText(res::kDeviceIP, "198.18.1.80");
    motify();
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 1u);   // one success message, after both routes
    EXPECT_EQ(shown[0].text, "Modify success!");
    EXPECT_EQ(setNetwork.requestCount(), 1u);
    EXPECT_EQ(session.adapters()[1].localIp, "198.18.1.80");
    // The session route updated the row at once.
    EXPECT_EQ(dialog->deviceList().itemText(rowOf("CAM-0001"), 3), "198.18.1.80");
    EXPECT_EQ(dialog->currentDevice().deviceIP, "198.18.1.80");
}

TEST_F(SearcherToolNetns, MotifyInDhcpModeSendsDhcpAndTestsNoField)
{
    open();
    searchByMulticast(false);
    clickRow(rowOf("CAM-0001"));
    QTest::mouseClick(dialog->controlById(res::kAutoGetIp), Qt::LeftButton);
    ASSERT_TRUE(dialog->isButtonChecked(res::kAutoGetIp));
    ASSERT_FALSE(dialog->isItemEnabled(res::kDeviceIP));
    // The disabled fields are sent as they are, empty or not.
    dialog->setItemText(res::kDeviceIP, "");
    dialog->setItemText(res::kSubnetMask, "");
    dialog->setItemText(res::kGateway, "198.18.1.1");
    motify();
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Modify success!");
    ASSERT_EQ(setNetwork.requestCount(), 1u);
    const sim::SimAdapter changed = setNetwork.adapter();
    EXPECT_TRUE(changed.dhcp);
    EXPECT_EQ(changed.localIp, "");
    EXPECT_EQ(changed.mask, "");
    EXPECT_EQ(changed.gateway, "198.18.1.1");
    EXPECT_EQ(session.requestCount(sim::kCmdSetAdapters), 0u);
}

TEST_F(SearcherToolNetns, MotifyWhenEveryRouteFailsNamesTheGateway)
{
    open();
    searchByMulticast(false);
    clickRow(rowOf("CAM-0001"));
    setNetwork.setForcedCode(-508);
    // The device's adapter list no longer has the address it was found under.
    sim::SimAdapter moved = cameraAdapter;
    moved.localIp = "198.18.1.99";
    session.setAdapters({moved});
    dialog->setItemText(res::kDeviceIP, "198.18.1.81");
    motify();
    const auto shown = messages.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "For Getting subnet mask and gateway,the device need to work in the same gateway.\n");
    EXPECT_EQ(session.requestCount(sim::kCmdSetAdapters), 0u);
}

TEST_F(SearcherToolNetns, DoubleClickAsksForTheDevicesPage)
{
    open();
    searchByMulticast(false);
    const QPoint at = dialog->deviceList().itemRect(rowOf("CAM-0001")).center();
    QWidget* viewport = dialog->deviceList().view()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    ASSERT_EQ(browser.urls().size(), 1u);
    EXPECT_EQ(browser.urls()[0], "http://198.18.1.2");
    EXPECT_EQ(session.requestCount(sim::kCmdGetAdapters), 1u);   // the click before the double click
}

} // namespace
