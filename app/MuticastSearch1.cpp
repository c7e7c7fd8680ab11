/*
 * A dialog page that starts and stops device searching. The message map routes the Start and Stop
 * buttons to the two handlers, and the listener given to setListener goes to both searchers on
 * each Start.
 */
#include "MuticastSearch1.h"

#include "DialogTemplates.h"
#include "IDeviceDiscoveryListener.h"
#include "LocalAdapters.h"
#include "Resources.h"
#include "SearcherToolConfig.h"

MuticastSearch1::MuticastSearch1()
    : kvui::TemplateDialog(res::multicastPageTemplate())
{
}

MuticastSearch1::~MuticastSearch1() = default;

const kvui::MessageMap& MuticastSearch1::messageMap() const
{
    static const kvui::MessageMap map{
        kvui::onClicked(res::kMulticastStart, &MuticastSearch1::OnBnClickedStart),
        kvui::onClicked(res::kMulticastStop, &MuticastSearch1::OnBnClickedStop),
    };
    return map;
}

void MuticastSearch1::setListener(IDeviceDiscoveryListener* listener)
{
    m_listener = SafePointer<IDeviceDiscoveryListener>(listener);
}

void MuticastSearch1::loadLanguageTexts()
{
    SearcherToolConfig config;
    // If no settings path can be built, the buttons keep their template texts; otherwise a missing
    // key sets an empty text.
    if (!config.useProgramConfig()) {
        return;
    }
    std::string text;
    config.getUIText(config.getLanguage(), "button_Start", text);
    setItemText(res::kMulticastStart, text);
    config.getUIText(config.getLanguage(), "button_Stop", text);
    setItemText(res::kMulticastStop, text);
}

void MuticastSearch1::OnBnClickedStart()
{
    // The Ethernet adapters with an IPv4 address: the others cannot search.
    std::vector<std::string> names;
    getAddressedEthernetAdapterNames(names);
    m_discovery.setNetworkCardNameList(names);
    m_discovery.setListener(m_listener);
    m_discovery.setFilterFlag(true);
    // A non-zero result from start leaves the older listener stopped and the buttons unchanged.
    if (m_discovery.start() != 0) {
        return;
    }
    m_olderListener.setNetworkCardNameList(names);
    m_olderListener.setDeviceFilterFlag(true);
    // The older listener takes the raw pointer held by the SafePointer.
    m_olderListener.setDeviceSearcherListener(m_listener.get());
    m_olderListener.start();
    setItemEnabled(res::kMulticastStart, false);
    setItemEnabled(res::kMulticastStop, true);
}

void MuticastSearch1::OnBnClickedStop()
{
    // Stop stops both searchers whatever state Start left them in, then returns the buttons to
    // their idle state.
    m_discovery.stop();
    m_olderListener.stop();
    setItemEnabled(res::kMulticastStart, true);
    setItemEnabled(res::kMulticastStop, false);
}
