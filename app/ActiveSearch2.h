#pragma once
// The range search page: a list of IPv4 ranges that the user adds; Start
// sweeps them with unicast requests and listens to the older protocol for
// devices inside them; Stop stops both.
#include "TemplateDialog.h"

#include "DeviceRangeSearcher.h"
#include "ListCtrlEx.h"
#include "REREruzuzUzizudozIzoz.h"

#include <string>

class IDeviceDiscoveryListener;
class IDeviceSearcherListener;

class ActiveSearch2 : public kvui::TemplateDialog {
public:
    ActiveSearch2();
    ~ActiveSearch2() override;

    void setSearcherListener(IDeviceSearcherListener* listener) { m_searcherListener = listener; }
    void setDiscoveryListener(IDeviceDiscoveryListener* listener) { m_discoveryListener = listener; }
    void loadLanguageTexts();

    void DoDataExchange(kvui::DataExchange& dx) override;

    void OnEnKillfocusBeginIp();
    void OnBnClickedAdd();
    void OnBnClickedDelete();
    void OnBnClickedClear();
    void OnBnClickedStart();
    void OnBnClickedStop();

    ListCtrlEx& rangeList() { return m_rangeList; }
    DeviceRangeSearcher& sweep() { return m_sweep; }
    REREruzuzUzizudozIzoz& olderListener() { return m_olderListener; }
    const std::string& beginText() const { return m_begin; }
    const std::string& endText() const { return m_end; }
    int port() const { return m_port; }

protected:
    const kvui::MessageMap& messageMap() const override;

private:
    std::string m_begin = "192.168.0.1";
    std::string m_end = "192.168.255.255";
    int m_port = 30001;
    DeviceRangeSearcher m_sweep;
    ListCtrlEx m_rangeList;
    IDeviceSearcherListener* m_searcherListener = nullptr;
    REREruzuzUzizudozIzoz m_olderListener;
    IDeviceDiscoveryListener* m_discoveryListener = nullptr;
    // Texts of the labels, buttons and column titles (replaced by the settings file).
    std::string m_textBeginIP = "BeginIP";
    std::string m_textEndIP = "EndIP";
    std::string m_textAdd = "Add";
    std::string m_textPort = "Port";
    std::string m_textDelete = "Delete";
    std::string m_textClear = "Clear";
    std::string m_textStart = "Start";
    std::string m_textStop = "Stop";
};
