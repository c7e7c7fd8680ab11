/*
 * Runs the range search page. The user fills the begin, end and port fields, and Add appends them
 * as a row of the range list. Start hands every row to both the unicast sweep and the older
 * listener, then starts them. Field values move between the controls and the members only through
 * DoDataExchange: updateData(true) reads them and updateData(false) writes them. For that reason
 * each handler reads first before it uses m_begin, m_end or m_port. Start disables Add, Clear and
 * Delete while a search runs, and Stop enables them again.
 */
#include "ActiveSearch2.h"

#include "DataExchange.h"
#include "DialogTemplates.h"
#include "LocalAdapters.h"
#include "Resources.h"
#include "SearcherToolConfig.h"

#include <arpa/inet.h>

namespace {

// The address as a number in host order; all ones for a text that is not one.
std::uint32_t addressValue(const std::string& text)
{
    in_addr addr{};
    if (inet_pton(AF_INET, text.c_str(), &addr) != 1) {
        // All ones is the largest value. An unparsable end therefore passes the ordering test in
        // OnBnClickedAdd. An unparsable begin fails it unless the end is also all ones.
        return 0xFFFFFFFFu;
    }
    return ntohl(addr.s_addr);
}

} // namespace

ActiveSearch2::ActiveSearch2()
    : kvui::TemplateDialog(res::rangePageTemplate())
{
    bindControl(res::kRangeList, &m_rangeList);
}

// The members go in reverse order: the texts, the older listener (its
// destructor stops it), the range list, then the sweep (its destructor stops
// its thread).
ActiveSearch2::~ActiveSearch2() = default;

const kvui::MessageMap& ActiveSearch2::messageMap() const
{
    // Built once on the first call and shared by every instance. Each entry routes one control's
    // notification to a member handler.
    static const kvui::MessageMap map{
        kvui::onKillFocus(res::kBeginIP, &ActiveSearch2::OnEnKillfocusBeginIp),
        kvui::onClicked(res::kRangeAdd, &ActiveSearch2::OnBnClickedAdd),
        kvui::onClicked(res::kRangeClear, &ActiveSearch2::OnBnClickedClear),
        kvui::onClicked(res::kRangeStart, &ActiveSearch2::OnBnClickedStart),
        kvui::onClicked(res::kRangeStop, &ActiveSearch2::OnBnClickedStop),
        kvui::onClicked(res::kRangeDelete, &ActiveSearch2::OnBnClickedDelete),
    };
    return map;
}

void ActiveSearch2::DoDataExchange(kvui::DataExchange& dx)
{
    kvui::exchangeText(dx, res::kBeginIP, m_begin);
    kvui::exchangeText(dx, res::kEndIP, m_end);
    kvui::exchangeInt(dx, res::kPort, m_port);
    kvui::exchangeControl(dx, res::kRangeList, &m_rangeList);
}

void ActiveSearch2::loadLanguageTexts()
{
    SearcherToolConfig config;
    // With program config off, the labels keep the template's texts and this method adds no
    // columns to the range list.
    if (!config.useProgramConfig()) {
        return;
    }
    const struct {
        const char* key;
        std::string* text;
        int control;
    } items[] = {
        {"label_BeginIP", &m_textBeginIP, res::kLabelBeginIP},
        {"label_EndIP", &m_textEndIP, res::kLabelEndIP},
        {"button_Add", &m_textAdd, res::kRangeAdd},
        {"label_Port", &m_textPort, res::kLabelPort},
        {"button_Delete", &m_textDelete, res::kRangeDelete},
        {"button_Clear", &m_textClear, res::kRangeClear},
        {"button_Start", &m_textStart, res::kRangeStart},
        {"button_Stop", &m_textStop, res::kRangeStop},
    };
    for (const auto& item : items) {
        // Each text is stored in its member before it is shown, because the column titles below
        // reuse the label texts.
        config.getUIText(config.getLanguage(), item.key, *item.text);
        setItemText(item.control, *item.text);
    }
    m_rangeList.setExtendedStyle(kvui::kFlatScrollBars | kvui::kFullRowSelect | kvui::kGridLines);
    // The column order begin, end, port is the row layout that OnBnClickedAdd writes and
    // OnBnClickedStart reads.
    m_rangeList.insertColumn(0, m_textBeginIP, 140);
    m_rangeList.insertColumn(1, m_textEndIP, 140);
    m_rangeList.insertColumn(2, m_textPort, 65);
}

void ActiveSearch2::OnEnKillfocusBeginIp()
{
    // Reading the fields into the members and writing them straight back makes the controls show
    // the stored values once focus leaves the begin field.
    updateData(true);
    updateData(false);
}

void ActiveSearch2::OnBnClickedAdd()
{
    updateData(true);
    // Both ends are compared as host-order numbers. A range ending below its begin adds no row.
    if (addressValue(m_end) < addressValue(m_begin)) {
        return;
    }
    // A row with the same begin and end texts is not added again, whatever its port. The
    // comparison is on the texts, not on the address values.
    for (int row = 0; row < m_rangeList.itemCount(); ++row) {
        if (m_rangeList.itemText(row, 0) == m_begin && m_rangeList.itemText(row, 1) == m_end) {
            return;
        }
    }
    const int row = m_rangeList.insertItem(m_rangeList.itemCount(), m_begin);
    m_rangeList.setItemText(row, 1, m_end);
    // The port is kept only as display text. OnBnClickedStart sends every range to the one port in
    // m_port.
    m_rangeList.setItemText(row, 2, std::to_string(m_port));
}

void ActiveSearch2::OnBnClickedDelete()
{
    // Only the first selected row is removed. With nothing selected the list is left alone.
    const int row = m_rangeList.firstSelectedItem();
    if (row >= 0) {
        m_rangeList.deleteItem(row);
    }
}

void ActiveSearch2::OnBnClickedClear()
{
    m_rangeList.deleteAllItems();
}

void ActiveSearch2::OnBnClickedStart()
{
    updateData(true);
    if (m_rangeList.itemCount() == 0) {
        return;
    }
    // Ranges from an earlier Start are dropped so that a restart does not sweep them twice.
    m_sweep.clearIPRanges();
    int validRanges = 0;
    for (int row = 0; row < m_rangeList.itemCount(); ++row) {
        const std::string begin = m_rangeList.itemText(row, 0);
        const std::string end = m_rangeList.itemText(row, 1);
        // Only ranges the sweep accepts count toward starting. The older listener is handed each
        // row whatever the sweep answered.
        if (m_sweep.addIPRange(begin.c_str(), end.c_str())) {
            ++validRanges;
        }
        m_olderListener.addSearchDeviceIPRange(begin.c_str(), end.c_str());
    }
    // Rows that are no address range at all leave nothing to sweep and no
    // range for the older listener: nothing starts, and the page stays
    // stopped as after a failed start.
    if (validRanges == 0) {
        return;
    }
    m_sweep.setListener(m_searcherListener);
    m_sweep.setPort(static_cast<std::uint16_t>(m_port));
    m_sweep.setRepeatCount(1);
    m_sweep.setFilterFlag(true);
    // A non-zero result leaves the older listener unstarted and the buttons as they were.
    if (m_sweep.start() != 0) {
        return;
    }
    std::vector<std::string> names;
    // The older listener listens on the adapters that have an address.
    getAddressedEthernetAdapterNames(names);
    m_olderListener.setNetworkCardNameList(names);
    m_olderListener.setDeviceFilterFlag(true);
    m_olderListener.setDeviceSearcherListener(m_discoveryListener);
    m_olderListener.start();
    // While running, only Stop is enabled, so the range list cannot change under a search.
    setItemEnabled(res::kRangeStart, false);
    setItemEnabled(res::kRangeStop, true);
    setItemEnabled(res::kRangeAdd, false);
    setItemEnabled(res::kRangeClear, false);
    setItemEnabled(res::kRangeDelete, false);
}

void ActiveSearch2::OnBnClickedStop()
{
    // Also called by the main window when it closes and when it switches to the multicast tab.
    m_sweep.stop();
    m_olderListener.stop();
    setItemEnabled(res::kRangeStart, true);
    setItemEnabled(res::kRangeStop, false);
    setItemEnabled(res::kRangeAdd, true);
    setItemEnabled(res::kRangeClear, true);
    setItemEnabled(res::kRangeDelete, true);
}
