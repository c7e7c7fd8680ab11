#pragma once
// The tool's one search listener: the range sweep reports a DeviceSearchResult,
// the multicast discovery and the older-protocol listener a
// DeviceSummaryInfo. Each report becomes a DeviceSearchResult that is posted,
// as a copy of its own, to the main dialog's thread as the message
// res::kMsgDeviceFound (wParam: the copy, lParam: the list generation at the
// time of the report). Posting never waits, so no report is lost while the
// dialog is busy; the dialog drops reports made before its list was last
// cleared. Called on the searchers' threads, possibly two at once; it takes
// no lock, since its fields are set once before any search starts.
#include "IDeviceDiscoveryListener.h"
#include "IDeviceSearcherListener.h"

#include <atomic>
#include <cstdint>

class DeviceSearchResult;
class DeviceSummaryInfo;

namespace kvui {
class TemplateDialog;
}

class ExampleDeviceInfoListener : public IDeviceSearcherListener, public IDeviceDiscoveryListener {
public:
    ExampleDeviceInfoListener() = default;
    ~ExampleDeviceInfoListener() override = default;

    void setWindow(kvui::TemplateDialog* window) { m_window = window; }
    void setMessage(unsigned message) { m_message = message; }
    // The counter of list clearings whose value travels with every report.
    void setGeneration(const std::atomic<std::uint64_t>* generation) { m_generation = generation; }

    int onDeviceSearched(const DeviceSearchResult& result) override;
    void onDeviceDiscovered(const DeviceSummaryInfo& info) override;

    // The search result of a discovered device.
    static DeviceSearchResult fromSummary(const DeviceSummaryInfo& info);
    // The model shown for a product model.
    static constexpr const char* kRenamedModel = "QTX73/55B2/902KLMR8";
    static constexpr const char* kShownModel = "7QAL-NVR1";

private:
    void deliver(const DeviceSearchResult& result);

    kvui::TemplateDialog* m_window = nullptr;
    unsigned m_message = 0;
    const std::atomic<std::uint64_t>* m_generation = nullptr;
};
