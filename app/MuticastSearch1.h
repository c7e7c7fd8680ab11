#pragma once
// The multicast search page: Start runs the multicast discovery on every
// local Ethernet adapter and, once it runs, the older-protocol listener on the
// same adapters; Stop stops both.
#include "TemplateDialog.h"

#include "DeviceDiscoveryService.h"
#include "REREruzuzUzizudozIzoz.h"
#include "SafePointer.h"

class IDeviceDiscoveryListener;
class SearcherToolConfig;

class MuticastSearch1 : public kvui::TemplateDialog {
public:
    MuticastSearch1();
    ~MuticastSearch1() override;

    // The listener of both searchers; the page shares it from then on.
    void setListener(IDeviceDiscoveryListener* listener);
    void loadLanguageTexts();

    void OnBnClickedStart();
    void OnBnClickedStop();

    DeviceDiscoveryService& discovery() { return m_discovery; }
    REREruzuzUzizudozIzoz& olderListener() { return m_olderListener; }

protected:
    const kvui::MessageMap& messageMap() const override;

private:
    SafePointer<IDeviceDiscoveryListener> m_listener;
    DeviceDiscoveryService m_discovery;
    REREruzuzUzizudozIzoz m_olderListener;
};
