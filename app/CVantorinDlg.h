#pragma once
// The main dialog of the tool: the two search pages in a tab control, the
// device list, the form with one device's network settings and credentials,
// "Clean All" and "Motify".
//
// Everything here runs on the dialog's thread. Searchers report devices
// through the one ExampleDeviceInfoListener, whose posted copies arrive as
// res::kMsgDeviceFound. A row click reads the device's mask, gateway and DNS
// over a device session; Motify changes the device's settings by the route
// its type and software version choose (set-network or the older configure
// command over multicast from each local adapter, then a device session); a
// double click opens the device's web page.
#include "TemplateDialog.h"

#include "ActiveSearch2.h"
#include "ChangeRoutes.h"
#include "DeviceSearchResult.h"
#include "ListCtrlEx.h"
#include "MuticastSearch1.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class DeviceId;
class DeviceInfoEx;
class ExampleDeviceInfoListener;
class HostNetwork;
class InetAddr;
class QComboBox;
class User;

namespace kvui {
class TabCtrl;
}

class CVantorinDlg : public kvui::TemplateDialog {
public:
    CVantorinDlg();
    ~CVantorinDlg() override;

    bool OnInitDialog() override;
    void DoDataExchange(kvui::DataExchange& dx) override;

    // Handlers of the handler table.
    void OnPaint();
    void OnDestroy();
    long OnDeviceFound(std::uintptr_t wParam, std::intptr_t lParam);
    void OnBnClickedCleanAll();
    void OnNMClickDeviceList(const kvui::NotifyHeader& header, long* result);
    void OnNMDblclkDeviceList(const kvui::NotifyHeader& header, long* result);
    void OnBnClickedMotify();
    void OnBnClickedAutoGetIp();
    void OnBnClickedUseIp();
    void OnTcnSelchangeTab(const kvui::NotifyHeader& header, long* result);

    // Form and list.
    void clearForm();
    int isDeviceListed(const DeviceSearchResult& result) const;   // the row, or -1
    void addDeviceRow(const DeviceSearchResult& result);
    void updateDeviceRow(int row, const DeviceSearchResult& result);
    void clearDeviceList();
    void updateChangedDeviceRow();
    void initDeviceListColumns();

    // Settings.
    void loadLanguageTexts();
    void loadDefaultSettings();

    // Network change and read routes.
    bool checkNetworkInput();
    static bool isCurrentProtocolVersion(const std::string& softwareVersion);
    void fillHostNetworkFromForm(HostNetwork& host);
    int setNetworkOverMulticast(const HostNetwork& host, const User& user, const DeviceId& id);
    int configureOldDevice(const HostNetwork& host, const User& user, const DeviceId& id);
    int configureOldDeviceOnAdapters(const InetAddr& source, const HostNetwork& host, const DeviceId& id);
    int readHostNetworkOverSession(const DeviceInfoEx& info, HostNetwork& out);
    int writeHostNetworkOverSession(const DeviceInfoEx& info);
    int changeMatchingAdapter(const std::string& ip, std::vector<HostNetwork>& adapters);
    void promptForCredentials();

    // For tests and the picture of the window.
    ListCtrlEx& deviceList() { return m_deviceList; }
    MuticastSearch1& multicastPage() { return m_multicastPage; }
    ActiveSearch2& rangePage() { return m_rangePage; }
    kvui::TabCtrl* tabControl() const;
    const DeviceSearchResult& currentDevice() const { return m_currentDevice; }
    ExampleDeviceInfoListener* listener() const { return m_listener; }
    const std::string& userName() const { return m_userName; }
    const std::string& password() const { return m_password; }
    const std::string& captionText() const { return m_captionText; }

protected:
    const kvui::MessageMap& messageMap() const override;

private:
    // The source address of the multicast routes, by the IP-version choice.
    InetAddr multicastSource() const;
    DeviceInfoEx sessionTarget(const DeviceSearchResult& device) const;
    routes::FormNetwork formNetwork() const;
    void showMessage(const std::string& text);
    void placePages();

    ExampleDeviceInfoListener* m_listener = nullptr;
    DeviceSearchResult m_currentDevice;
    int m_ipVersion = 0;
    std::string m_gateway = "192.168.0.1";
    std::string m_subnetMask = "255.255.255.0";
    std::string m_deviceIP;
    std::string m_deviceID;
    std::string m_primaryDNS = "192.168.0.1";
    std::string m_spareDNS = "192.168.0.2";
    QComboBox* m_ipVersionChoice = nullptr;
    ListCtrlEx m_deviceList;
    std::string m_userName;
    std::string m_password;
    std::string m_captionText;
    std::string m_successText;
    std::string m_ipMissingText;
    std::string m_maskMissingText;
    kvui::TabCtrl* m_tab = nullptr;
    MuticastSearch1 m_multicastPage;
    ActiveSearch2 m_rangePage;
    // Counts the clearings of the device list; reports carry the value they saw.
    std::atomic<std::uint64_t> m_listGeneration{0};
};
