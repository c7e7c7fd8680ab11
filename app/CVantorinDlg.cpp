/*
 * Runs the main window: a tab control holding the multicast and range search pages, a device list
 * filled from search reports, and a form that shows and changes the selected device's network
 * settings. Searches report through ExampleDeviceInfoListener, which is given this window,
 * kMsgDeviceFound and m_listGeneration. OnDeviceFound lists a report only when its generation is
 * still current, and clearDeviceList bumps that generation. Each list row holds a heap
 * DeviceSearchResult that clearDeviceList frees. Clicking a row copies it to m_currentDevice and,
 * for current-protocol devices, reads its adapter settings over a session. Modify writes the form
 * back by the route chooseChangeRoute picks, falling back to a session write.
 */
#include "CVantorinDlg.h"

#include "AppResources.h"
#include "CUserInfoDlg.h"
#include "DataExchange.h"
#include "DeviceId.h"
#include "DeviceInfoEx.h"
#include "DeviceNetwork.h"
#include "DialogTemplates.h"
#include "ExampleDeviceInfoListener.h"
#include "HostNetwork.h"
#include "InetAddr.h"
#include "LocalAdapters.h"
#include "LogoPainter.h"
#include "Resources.h"
#include "SDKDeviceModifier.h"
#include "SDK_DeviceController.h"
#include "SDK_DeviceSessionCreator.h"
#include "SearcherToolConfig.h"
#include "TabCtrl.h"
#include "UiHooks.h"
#include "User.h"
#include "ZEZOzoDirizaZevuzudo.h"

#include <QComboBox>
#include <QPainter>

// The form's credentials before the settings file is read (a build setting).
#ifndef KV_DEFAULT_USER_NAME
#define KV_DEFAULT_USER_NAME ""
#endif
#ifndef KV_DEFAULT_PASSWORD
#define KV_DEFAULT_PASSWORD ""
#endif

namespace {

// Request time-out of the sessions the routes open.
constexpr int kSessionRequestTimeoutMs = 5000;

// Result codes of the routes.
constexpr int kErrNoAdapter = -6;
// Returned by the session read and write when the controller cannot attach to a session that was
// just created.
constexpr int kErrAttachFailed = -503;

// The subnet mask the form shows when a device's settings could not be read.
constexpr const char* kFallbackMask = "255.255.255.0";

} // namespace

CVantorinDlg::CVantorinDlg()
    : kvui::TemplateDialog(res::mainDialogTemplate())
    , m_userName(KV_DEFAULT_USER_NAME)
    , m_password(KV_DEFAULT_PASSWORD)
{
    bindControl(res::kDeviceList, &m_deviceList);
    setWindowIcon(programIcon());
}

CVantorinDlg::~CVantorinDlg()
{
    // Rows still listed when the dialog never ran its destroy step.
    clearDeviceList();
}

const kvui::MessageMap& CVantorinDlg::messageMap() const
{
    using D = CVantorinDlg;
    // Built once and shared. Each entry routes a message, a button click or a list or tab
    // notification to its handler.
    static const kvui::MessageMap map{
        kvui::onPaint(&D::OnPaint),
        kvui::onDestroy(&D::OnDestroy),
        kvui::onMessage(res::kMsgDeviceFound, &D::OnDeviceFound),
        kvui::onClicked(res::kCleanAll, &D::OnBnClickedCleanAll),
        kvui::onNotify(kvui::Event::ListClick, res::kDeviceList, &D::OnNMClickDeviceList),
        kvui::onNotify(kvui::Event::ListDoubleClick, res::kDeviceList, &D::OnNMDblclkDeviceList),
        kvui::onClicked(res::kMotify, &D::OnBnClickedMotify),
        kvui::onClicked(res::kAutoGetIp, &D::OnBnClickedAutoGetIp),
        kvui::onClicked(res::kUseIp, &D::OnBnClickedUseIp),
        kvui::onNotify(kvui::Event::TabSelChange, res::kTab, &D::OnTcnSelchangeTab),
    };
    return map;
}

void CVantorinDlg::DoDataExchange(kvui::DataExchange& dx)
{
    kvui::exchangeText(dx, res::kGateway, m_gateway);
    kvui::exchangeText(dx, res::kSubnetMask, m_subnetMask);
    kvui::exchangeText(dx, res::kDeviceIP, m_deviceIP);
    kvui::exchangeText(dx, res::kDeviceID, m_deviceID);
    kvui::exchangeText(dx, res::kPrimaryDNS, m_primaryDNS);
    kvui::exchangeText(dx, res::kSpareDNS, m_spareDNS);
    kvui::exchangeControl(dx, res::kIPProtoVerChoice, controlById(res::kIPProtoVerChoice));
    kvui::exchangeControl(dx, res::kDeviceList, &m_deviceList);
    kvui::exchangeText(dx, res::kUserName, m_userName);
    kvui::exchangeText(dx, res::kPassword, m_password);
    kvui::exchangeControl(dx, res::kTab, controlById(res::kTab));
}

kvui::TabCtrl* CVantorinDlg::tabControl() const
{
    return m_tab;
}

bool CVantorinDlg::OnInitDialog()
{
    // m_ipVersionChoice and m_tab are fetched first because every later step here, and placePages,
    // works through them.
    m_ipVersionChoice = control<QComboBox>(res::kIPProtoVerChoice);
    m_tab = control<kvui::TabCtrl>(res::kTab);
    kvui::TemplateDialog::OnInitDialog();

    // One listener serves both pages. It posts kMsgDeviceFound to this window and is given the
    // generation counter whose value OnDeviceFound expects back in lParam.
    m_listener = new ExampleDeviceInfoListener();
    m_listener->setWindow(this);
    m_listener->setMessage(res::kMsgDeviceFound);
    m_listener->setGeneration(&m_listGeneration);

    // The pages must exist before loadLanguageTexts, which sets the texts and list columns on
    // their controls.
    m_multicastPage.create(m_tab);
    m_rangePage.create(m_tab);

    loadLanguageTexts();
    initDeviceListColumns();
    loadDefaultSettings();

    // The item data 1 and 2 are the protocol versions that multicastSource reads back. Index 0
    // selects IPv4, and m_ipVersion, used by sessionTarget, starts at 1 to match.
    m_ipVersionChoice->addItem(QStringLiteral("IPv4"), 1);
    m_ipVersionChoice->addItem(QStringLiteral("IPv6"), 2);
    m_ipVersionChoice->setCurrentIndex(0);
    m_ipVersion = 1;

    // The form starts in fixed-address mode, with the address fields enabled.
    checkButton(res::kAutoGetIp, false);
    checkButton(res::kUseIp, true);

    // Writes the members, including the defaults just loaded, into the controls.
    updateData(false);

    placePages();
    m_multicastPage.show();
    m_rangePage.hide();

    // Bumps the generation and empties the list before any listener is handed to a page.
    clearDeviceList();

    m_multicastPage.setListener(m_listener);
    m_rangePage.setSearcherListener(m_listener);
    m_rangePage.setDiscoveryListener(m_listener);

    // Tab 0 is the multicast page, which is the page shown above.
    m_tab->setCurSel(0);
    return true;
}

void CVantorinDlg::placePages()
{
    // The tab control's client rectangle with its left edge 1 to the right,
    // its top 20 down, its right edge 2 to the left and its bottom 10 down.
    const QRect client = m_tab->rect();
    const int left = client.left() + 1;
    const int top = client.top() + 20;
    const int right = client.left() + client.width() - 2;
    // Example: a 400 by 300 client rectangle at the origin places each page at (1, 20), 397 wide
    // and 290 high.
    const int bottom = client.top() + client.height() + 10;
    for (kvui::TemplateDialog* page : {static_cast<kvui::TemplateDialog*>(&m_multicastPage),
                                       static_cast<kvui::TemplateDialog*>(&m_rangePage)}) {
        // Clearing the size limits lets setGeometry apply the computed size whatever limits the
        // page template set.
        page->setMinimumSize(0, 0);
        page->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        page->setGeometry(left, top, right - left, bottom - top);
        page->update();
    }
    m_tab->raiseStrip();
}

// ---- settings ------------------------------------------------------------------

void CVantorinDlg::loadLanguageTexts()
{
    // The pages load their own texts first, even when program config is off.
    m_rangePage.loadLanguageTexts();
    m_multicastPage.loadLanguageTexts();

    SearcherToolConfig config;
    // With config off, this method inserts no tabs and the labels keep the template's texts.
    if (!config.useProgramConfig()) {
        return;
    }
    std::string text;
    // Tab 0 is the multicast search and tab 1 the active search, the order that
    // OnTcnSelchangeTab's cases rely on.
    config.getUIText(config.getLanguage(), "Tab_MuticastSearch", text);
    m_tab->insertItem(0, text);
    config.getUIText(config.getLanguage(), "Tab_ActiveSearch", text);
    m_tab->insertItem(1, text);

    const struct {
        const char* key;
        int control;
    } labels[] = {
        {"label_LocalIPProtoVer", res::kLabelIPProtoVer},
        {"button_ClearAll", res::kCleanAll},
        {"button_Motify", res::kMotify},
        {"label_DeviceID", res::kLabelDeviceID},
        {"label_DeviceIP", res::kLabelDeviceIP},
        {"label_SubnetMask", res::kLabelSubnetMask},
        {"label_DefaultGateway", res::kLabelGateway},
        {"label_PreferredDNSServer", res::kLabelPreferredDNS},
        {"label_AlternateDNSServer", res::kLabelAlternateDNS},
        {"label_UserName", res::kLabelUserName},
        {"label_Password", res::kLabelPassword},
        {"radiobutton_AutoGetIp", res::kAutoGetIp},
        {"radiobutton_UseIp", res::kUseIp},
        {"groupbox_DNS", res::kGroupDNS},
    };
    for (const auto& label : labels) {
        config.getUIText(config.getLanguage(), label.key, text);
        setItemText(label.control, text);
    }
    config.getUIText(config.getLanguage(), "AppCaption", m_captionText);
    config.getUIText(config.getLanguage(), "msg_motifySuccess", m_successText);
    config.getUIText(config.getLanguage(), "msg_DeviceIPNull", m_ipMissingText);
    config.getUIText(config.getLanguage(), "msg_DeviceSubnetMaskNull", m_maskMissingText);
    config.getUIText(config.getLanguage(), "label_Note", text);
    // The note keeps the template's text when the settings give none.
    if (!text.empty()) {
        setItemText(res::kLabelNote, text);
    }
    // The caption also titles every box that showMessage opens.
    setCaption(m_captionText);
}

void CVantorinDlg::loadDefaultSettings()
{
    SearcherToolConfig config;
    if (!config.useProgramConfig()) {
        return;
    }
    // The members are filled from the settings and shown at once. OnInitDialog's later
    // updateData(false) writes the same values again.
    config.getSubnetMask(m_subnetMask);
    config.getGateway(m_gateway);
    config.getPrimaryDNSIp(m_primaryDNS);
    config.getSpareDNSIp(m_spareDNS);
    config.getUserName(m_userName);
    config.getPassword(m_password);
    setItemText(res::kSubnetMask, m_subnetMask);
    setItemText(res::kGateway, m_gateway);
    setItemText(res::kPrimaryDNS, m_primaryDNS);
    setItemText(res::kSpareDNS, m_spareDNS);
    setItemText(res::kUserName, m_userName);
    setItemText(res::kPassword, m_password);
}

void CVantorinDlg::initDeviceListColumns()
{
    // The list styles are set even without config, but the columns are added only with it.
    m_deviceList.setShowSelectionAlways(true);
    m_deviceList.setExtendedStyle(kvui::kFlatScrollBars | kvui::kFullRowSelect | kvui::kGridLines);
    SearcherToolConfig config;
    if (!config.useProgramConfig()) {
        return;
    }
    std::string deviceId, deviceIP, devicePort, productModel, softwareVer;
    config.getUIText(config.getLanguage(), "listctrl_DeviceID", deviceId);
    config.getUIText(config.getLanguage(), "listctrl_DeviceIP", deviceIP);
    config.getUIText(config.getLanguage(), "listctrl_DevicePort", devicePort);
    config.getUIText(config.getLanguage(), "listctrl_ProductModel", productModel);
    config.getUIText(config.getLanguage(), "listctrl_SoftwareVer", softwareVer);
    // Column 0 holds a running number, then the id, port, IP, model and software version.
    // addDeviceRow and the row updates write by these indexes.
    m_deviceList.insertColumn(0, "NO", 30);
    m_deviceList.insertColumn(1, deviceId, 70);
    m_deviceList.insertColumn(2, devicePort, 70);
    m_deviceList.insertColumn(3, deviceIP, 120);
    m_deviceList.insertColumn(4, productModel, 180);
    m_deviceList.insertColumn(5, softwareVer, 220);
}

// ---- form and list ---------------------------------------------------------------

void CVantorinDlg::clearForm()
{
    // Only the members are cleared. The controls change when a caller runs updateData(false).
    m_deviceID.clear();
    m_deviceIP.clear();
    m_gateway.clear();
    m_subnetMask.clear();
    m_primaryDNS.clear();
    m_spareDNS.clear();
}

void CVantorinDlg::clearDeviceList()
{
    // Bumping the generation first makes every report posted before this call fail the check in
    // OnDeviceFound. A device found by an earlier search therefore does not reappear after
    // clearing.
    m_listGeneration.fetch_add(1, std::memory_order_acq_rel);
    for (int row = 0; row < m_deviceList.itemCount(); ++row) {
        // Each row's copy is freed and its data set to null before the rows themselves are
        // removed.
        delete static_cast<DeviceSearchResult*>(m_deviceList.itemData(row));
        m_deviceList.setItemData(row, nullptr);
    }
    m_deviceList.deleteAllItems();
}

// Matches on deviceId alone and returns the row index, or -1 when no row holds that id. Rows with
// null data are skipped.
int CVantorinDlg::isDeviceListed(const DeviceSearchResult& result) const
{
    for (int row = 0; row < m_deviceList.itemCount(); ++row) {
        const auto* listed = static_cast<const DeviceSearchResult*>(m_deviceList.itemData(row));
        if (listed != nullptr && listed->deviceId == result.deviceId) {
            return row;
        }
    }
    return -1;
}

void CVantorinDlg::updateDeviceRow(int row, const DeviceSearchResult& result)
{
    // Only the IP column is redrawn, while the stored copy is replaced whole. The other columns
    // keep the texts from the first report.
    m_deviceList.setItemText(row, 3, result.deviceIP);
    if (auto* listed = static_cast<DeviceSearchResult*>(m_deviceList.itemData(row))) {
        *listed = result;
    }
}

void CVantorinDlg::addDeviceRow(const DeviceSearchResult& result)
{
    const int count = m_deviceList.itemCount();
    // The running number is the row count plus one, so the third device listed shows "3". Rows are
    // only ever removed all at once.
    const int row = m_deviceList.insertItem(count, std::to_string(count + 1));
    m_deviceList.setItemText(row, 1, result.deviceId);
    m_deviceList.setItemText(row, 2, std::to_string(static_cast<unsigned>(result.devicePort)));
    m_deviceList.setItemText(row, 3, result.deviceIP);
    m_deviceList.setItemText(row, 4, result.productModel);
    m_deviceList.setItemText(row, 5, result.version.getSoftwareVer());
    // The row owns this copy until clearDeviceList deletes it.
    m_deviceList.setItemData(row, new DeviceSearchResult(result));
}

void CVantorinDlg::updateChangedDeviceRow()
{
    // Finds the row whose stored id equals m_currentDevice's, then refreshes its copy and its IP
    // column.
    for (int row = 0; row < m_deviceList.itemCount(); ++row) {
        auto* listed = static_cast<DeviceSearchResult*>(m_deviceList.itemData(row));
        if (listed != nullptr && listed->deviceId == m_currentDevice.deviceId) {
            *listed = m_currentDevice;
            m_deviceList.setItemText(row, 3, m_currentDevice.deviceIP);
            return;
        }
    }
}

long CVantorinDlg::OnDeviceFound(std::uintptr_t wParam, std::intptr_t lParam)
{
    // A report made before the list was last cleared is not listed.
    if (static_cast<std::uint64_t>(lParam) != m_listGeneration.load(std::memory_order_acquire) ||
        wParam == 0) {
        return 0;
    }
    // wParam points to a DeviceSearchResult. It is copied before any list work, and only the copy
    // is stored.
    const DeviceSearchResult copy = *reinterpret_cast<const DeviceSearchResult*>(wParam);
    const int row = isDeviceListed(copy);
    if (row >= 0) {
        updateDeviceRow(row, copy);
    } else {
        addDeviceRow(copy);
    }
    return 0;
}

// ---- handlers ---------------------------------------------------------------------

void CVantorinDlg::OnPaint()
{
    // A minimized window gets only the default painting.
    if (isMinimized()) {
        defaultPaint();
        return;
    }
    bool logoOn = false;
    SearcherToolConfig config;
    // The logo is drawn only when program config is on, the logo setting could be read, and that
    // setting is true.
    if (!config.useProgramConfig() || !config.getLogoSupport(logoOn) || !logoOn) {
        defaultPaint();
        return;
    }
    std::string logo;
    if (!SearcherToolConfig::buildLogoPath(logo)) {
        defaultPaint();
        return;
    }
    const QRect dest = LogoPainter::logoRect(rect(), baseUnits());
    LogoPainter painter;
    painter.setWindow(this);
    QPainter dc(this);
    // The logo is drawn before the default painting, and the painter is ended only after it.
    painter.draw(dc, logo, dest);
    defaultPaint();
    dc.end();
}

void CVantorinDlg::OnDestroy()
{
    // Both searches are stopped before the list is cleared. Clearing frees each row's copy and
    // bumps the generation.
    m_rangePage.OnBnClickedStop();
    m_multicastPage.OnBnClickedStop();
    clearForm();
    clearDeviceList();
}

void CVantorinDlg::OnBnClickedCleanAll()
{
    clearForm();
    clearDeviceList();
    // Writes the cleared members back into the controls.
    updateData(false);
}

void CVantorinDlg::OnBnClickedAutoGetIp()
{
    // The two radio buttons are kept exclusive by hand. Automatic addressing disables the address,
    // mask and gateway fields but leaves DNS editable.
    checkButton(res::kUseIp, false);
    setItemEnabled(res::kDeviceIP, false);
    setItemEnabled(res::kSubnetMask, false);
    setItemEnabled(res::kGateway, false);
}

void CVantorinDlg::OnBnClickedUseIp()
{
    checkButton(res::kAutoGetIp, false);
    setItemEnabled(res::kDeviceIP, true);
    setItemEnabled(res::kSubnetMask, true);
    setItemEnabled(res::kGateway, true);
}

void CVantorinDlg::OnTcnSelchangeTab(const kvui::NotifyHeader& /*header*/, long* result)
{
    // Both cases clear the form and the device list. Only a switch to tab 0 also stops the range
    // page and empties its range list, while a switch to tab 1 stops the multicast page.
    switch (m_tab->curSel()) {
    case 0:
        clearForm();
        clearDeviceList();
        m_rangePage.OnBnClickedStop();
        m_rangePage.OnBnClickedClear();
        m_multicastPage.show();
        m_rangePage.hide();
        break;
    case 1:
        clearForm();
        clearDeviceList();
        m_multicastPage.OnBnClickedStop();
        m_multicastPage.hide();
        m_rangePage.show();
        break;
    default:
        break;
    }
    updateData(false);
    *result = 0;
}

void CVantorinDlg::showMessage(const std::string& text)
{
    // The caption from the settings file titles the box.
    kvui::messageBox(this, text, m_captionText, kvui::kMbOk);
}

// ---- routes ------------------------------------------------------------------------

bool CVantorinDlg::isCurrentProtocolVersion(const std::string& softwareVersion)
{
    return routes::isCurrentProtocolVersion(softwareVersion);
}

bool CVantorinDlg::checkNetworkInput()
{
    updateData(true);
    // In automatic-address mode no field is required. In fixed mode the IP and mask are required,
    // but the gateway and DNS may be empty.
    if (!isButtonChecked(res::kUseIp)) {
        return true;
    }
    if (m_deviceIP.empty()) {
        showMessage(m_ipMissingText);
        return false;
    }
    if (m_subnetMask.empty()) {
        showMessage(m_maskMissingText);
        return false;
    }
    return true;
}

void CVantorinDlg::fillHostNetworkFromForm(HostNetwork& host)
{
    // The net id and protocol version are always 1 here, whatever the version chooser shows.
    host.setNetId(1);
    // DHCP is on exactly when the fixed-address radio is unchecked.
    host.setDHCP(!isButtonChecked(res::kUseIp));
    host.setLocalIp(m_deviceIP);
    host.setLocalSubnetMask(m_subnetMask);
    host.setGateway(m_gateway);
    host.setPrimaryDNSIp(m_primaryDNS);
    host.setSpareDNSIp(m_spareDNS);
    host.setIPProtoVer(1);
}

InetAddr CVantorinDlg::multicastSource() const
{
    // Version 1 sends from the IPv4 any address on port 31001. Any other value sends from "0::0"
    // on port 30003, carrying that version.
    const int version = m_ipVersionChoice->currentData().toInt();
    InetAddr source;
    if (version == 1) {
        source.setIP("0.0.0.0");
        source.setPORT(31001);
        source.setIPProtoVer(1);
    } else {
        source.setIP("0::0");
        source.setPORT(30003);
        source.setIPProtoVer(version);
    }
    return source;
}

DeviceInfoEx CVantorinDlg::sessionTarget(const DeviceSearchResult& device) const
{
    InetAddr address;
    address.setIP(device.deviceIP);
    address.setPORT(device.devicePort);
    // The device's address and port come from its search result, and the protocol version from
    // m_ipVersion.
    address.setIPProtoVer(m_ipVersion);
    DeviceInfoEx info;
    info.setUserID(m_userName);
    info.setPassword(m_password);
    info.setDeviceAddr(address);
    return info;
}

routes::FormNetwork CVantorinDlg::formNetwork() const
{
    routes::FormNetwork form;
    form.fixedAddress = isButtonChecked(res::kUseIp);
    form.deviceIP = m_deviceIP;
    form.subnetMask = m_subnetMask;
    form.gateway = m_gateway;
    form.primaryDNS = m_primaryDNS;
    form.spareDNS = m_spareDNS;
    return form;
}

int CVantorinDlg::setNetworkOverMulticast(const HostNetwork& host, const User& user, const DeviceId& id)
{
    // Reads the fields so that m_deviceIP holds the typed address that a success records.
    updateData(true);
    InetAddr source = multicastSource();
    DeviceSearchResult device = m_currentDevice;
    // Only adapters with an address take part: an attempt from one without
    // would have no address of its own to send from.
    std::vector<std::string> names;
    getAddressedEthernetAdapterNames(names);
    if (names.empty()) {
        return kErrNoAdapter;
    }
    int result = kErrNoAdapter;
    for (const std::string& name : names) {
        std::vector<std::string> addresses;
        // The adapter's first address of this version becomes the source. An adapter with none
        // keeps whatever IP the source held before.
        getAdapterIPAddresses(name, source.getIPProtoVer(), addresses);
        if (!addresses.empty()) {
            source.setIP(addresses.front());
        }
        SDKDeviceModifier modifier;
        // The first adapter answering 0 ends the search. Otherwise the last attempt's result is
        // returned, so failures of -1 then -2 return -2.
        result = modifier.setHostNetwork(source, host, user, id, name.c_str());
        if (result == 0) {
            device.deviceIP = m_deviceIP;
            // Only m_currentDevice takes the new address. OnBnClickedMotify reports success for
            // this route without touching the list row.
            m_currentDevice = device;
            return 0;
        }
    }
    return result;
}

int CVantorinDlg::configureOldDevice(const HostNetwork& host, const User& /*user*/, const DeviceId& id)
{
    updateData(true);
    const InetAddr source = multicastSource();
    DeviceSearchResult device = m_currentDevice;
    // On success m_currentDevice records the typed address, as on the set-network route.
    const int result = configureOldDeviceOnAdapters(source, host, id);
    if (result == 0) {
        device.deviceIP = m_deviceIP;
        m_currentDevice = device;
    }
    return result;
}

int CVantorinDlg::configureOldDeviceOnAdapters(const InetAddr& source, const HostNetwork& host, const DeviceId& id)
{
    DeviceNetwork network;
    network.setDeviceId(id.getId().c_str());
    // The single DHCP flag sets both automatic IP and automatic DNS.
    network.setAutoGetIpFlag(host.getDHCP());
    network.setAutoGetDNSFlag(host.getDHCP());
    network.setIPProtoVer(host.getIPProtoVer());
    network.setLocalIp(host.getLocalIp().c_str());
    network.setLocalSubnetMask(host.getLocalSubnetMask().c_str());
    network.setGateway(host.getGateway().c_str());
    network.setPrimaryDNSIp(host.getPrimaryDNSIp().c_str());
    network.setSpareDNSIp(host.getSpareDNSIp().c_str());

    // As for set-network, only adapters with an address take part.
    std::vector<std::string> names;
    getAddressedEthernetAdapterNames(names);
    if (names.empty()) {
        return kErrNoAdapter;
    }
    int result = kErrNoAdapter;
    for (const std::string& name : names) {
        ZEZOzoDirizaZevuzudo modifier;
        // Each adapter gets fresh copies of the address and the settings, so whatever one attempt
        // does to its arguments cannot reach the next.
        InetAddr address = source;
        DeviceNetwork attempt = network;
        result = modifier.setHostNetwork(address, attempt, name.c_str());
        if (result == 0) {
            return 0;
        }
    }
    return result;
}

int CVantorinDlg::readHostNetworkOverSession(const DeviceInfoEx& info, HostNetwork& out)
{
    int sessionId = 0;
    int result = SDK_DeviceSessionCreator::createSession(info, kSessionRequestTimeoutMs, sessionId);
    if (result != 0) {
        return result;
    }
    std::vector<HostNetwork> adapters;
    {
        SDK_DeviceController controller;
        if (!controller.attachSession(sessionId)) {
            result = kErrAttachFailed;
        } else {
            result = controller.getHostNetworkList(adapters);
        }
    }
    if (result != 0) {
        // On failure the session is still closed, but the earlier error is returned, not the close
        // result.
        SDK_DeviceSessionCreator::closeSession(sessionId);
        return result;
    }
    // After a successful read, a failing close is itself the result.
    result = SDK_DeviceSessionCreator::closeSession(sessionId);
    if (result != 0) {
        return result;
    }
    const std::string& ip = info.getDeviceAddr().getIP();
    for (const HostNetwork& adapter : adapters) {
        // The adapter whose local IP equals the address used to reach the device is chosen. No
        // match gives kErrNoMatchingAdapter.
        if (adapter.getLocalIp() == ip) {
            out = adapter;
            return 0;
        }
    }
    return routes::kErrNoMatchingAdapter;
}

int CVantorinDlg::writeHostNetworkOverSession(const DeviceInfoEx& info)
{
    int sessionId = 0;
    int result = SDK_DeviceSessionCreator::createSession(info, kSessionRequestTimeoutMs, sessionId);
    if (result != 0) {
        return result;
    }
    {
        SDK_DeviceController controller;
        std::vector<HostNetwork> adapters;
        if (!controller.attachSession(sessionId)) {
            result = kErrAttachFailed;
        } else {
            result = controller.getHostNetworkList(adapters);
        }
        if (result == 0) {
            // The matching entry takes the form's settings, and the whole adapter list is sent
            // back only when both the read and the change succeeded.
            result = changeMatchingAdapter(info.getDeviceAddr().getIP(), adapters);
        }
        if (result == 0) {
            result = controller.setHostNetworkList(adapters);
        }
    }
    if (result != 0) {
        SDK_DeviceSessionCreator::closeSession(sessionId);
        return result;
    }
    return SDK_DeviceSessionCreator::closeSession(sessionId);
}

int CVantorinDlg::changeMatchingAdapter(const std::string& ip, std::vector<HostNetwork>& adapters)
{
    return routes::changeMatchingAdapter(ip, adapters, formNetwork());
}

void CVantorinDlg::promptForCredentials()
{
    CUserInfoDlg prompt;
    prompt.setUserName(m_userName);
    prompt.setPassword(m_password);
    // Only OK copies the prompt's values back. A cancel keeps the earlier, possibly empty,
    // credentials.
    if (prompt.doModal(this) == kvui::kIdOk) {
        m_userName = prompt.getUserName();
        m_password = prompt.getPassword();
    }
}

void CVantorinDlg::OnBnClickedMotify()
{
    // Nothing to change without a selected row and a device clicked before.
    if (m_deviceList.firstSelectedItem() < 0 || m_currentDevice.deviceId.empty()) {
        return;
    }
    if (!checkNetworkInput()) {
        return;
    }
    const DeviceSearchResult device = m_currentDevice;
    // The route depends on the device type and the software version of the device last clicked.
    const routes::ChangeRoute route = routes::chooseChangeRoute(device.deviceType, device.version.getSoftwareVer());
    // The multicast routes are tried first. If they fail, the code falls through to the session
    // write.
    if (route != routes::ChangeRoute::Session) {
        HostNetwork host;
        fillHostNetworkFromForm(host);
        User user;
        user.setUserName(m_userName);
        user.setPassword(m_password);
        DeviceId id;
        id.setId(device.deviceId);
        const int result = route == routes::ChangeRoute::SetNetworkMulticast ? setNetworkOverMulticast(host, user, id)
                                                                             : configureOldDevice(host, user, id);
        if (result == 0) {
            showMessage(m_successText);
            return;
        }
    }
    // On success the list row is refreshed through updateChangedDeviceRow.
    const int result = writeHostNetworkOverSession(sessionTarget(device));
    if (result == 0) {
        DeviceSearchResult changed = m_currentDevice;
        changed.deviceIP = m_deviceIP;
        m_currentDevice = changed;
        updateChangedDeviceRow();
        showMessage(m_successText);
        return;
    }
    // A credentials refusal gets its own message. Every other failure shows the same-gateway
    // message.
    showMessage(routes::isCredentialsRefusal(result) ? routes::kMsgWrongCredentials : routes::kMsgSameGateway);
}

void CVantorinDlg::OnNMClickDeviceList(const kvui::NotifyHeader& /*header*/, long* result)
{
    // Reads the fields so that credentials typed into the form count.
    updateData(true);
    const int row = m_deviceList.firstSelectedItem();
    if (row < 0) {
        return;
    }
    if (m_userName.empty() || m_password.empty()) {
        // The click goes on even when the prompt is cancelled and the credentials stay empty.
        promptForCredentials();
    }
    const auto* listed = static_cast<const DeviceSearchResult*>(m_deviceList.itemData(row));
    if (listed == nullptr) {
        return;
    }
    m_currentDevice = *listed;
    m_deviceIP = m_currentDevice.deviceIP;
    m_deviceID = m_currentDevice.deviceId;
    const DeviceInfoEx info = sessionTarget(m_currentDevice);
    // Only current-protocol devices are read over a session. Others get empty gateway and DNS
    // fields and the fallback mask.
    if (isCurrentProtocolVersion(m_currentDevice.version.getSoftwareVer())) {
        HostNetwork adapter;
        const int read = readHostNetworkOverSession(info, adapter);
        if (read == 0) {
            m_gateway = adapter.getGateway();
            m_subnetMask = adapter.getLocalSubnetMask();
            m_primaryDNS = adapter.getPrimaryDNSIp();
            m_spareDNS = adapter.getSpareDNSIp();
        } else {
            m_gateway.clear();
            m_primaryDNS.clear();
            m_spareDNS.clear();
            // A failed read shows the fallback mask. Only a credentials refusal is reported to the
            // user.
            m_subnetMask = kFallbackMask;
            if (routes::isCredentialsRefusal(read)) {
                showMessage(routes::kMsgWrongCredentials);
            }
        }
    } else {
        m_gateway.clear();
        m_primaryDNS.clear();
        m_spareDNS.clear();
        m_subnetMask = kFallbackMask;
    }
    // A click always puts the form in fixed-address mode with the address fields enabled.
    checkButton(res::kAutoGetIp, false);
    checkButton(res::kUseIp, true);
    setItemEnabled(res::kDeviceIP, true);
    setItemEnabled(res::kSubnetMask, true);
    setItemEnabled(res::kGateway, true);
    updateData(false);
    *result = 0;
}

void CVantorinDlg::OnNMDblclkDeviceList(const kvui::NotifyHeader& /*header*/, long* /*result*/)
{
    updateData(true);
    const int row = m_deviceList.firstSelectedItem();
    if (row < 0) {
        return;
    }
    const auto* listed = static_cast<const DeviceSearchResult*>(m_deviceList.itemData(row));
    if (listed == nullptr) {
        return;
    }
    // The browser opens only when deviceWebUrl yields an address for the device's IP and web port.
    if (const auto url = routes::deviceWebUrl(listed->deviceIP, listed->webPort)) {
        kvui::launchBrowser(*url);
    }
}
