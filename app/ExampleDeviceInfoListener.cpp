/*
 * Turns each searcher report into a DeviceSearchResult and posts a heap copy to the dialog, tagged
 * with the list generation read at the time of the report. fromSummary maps the multicast form,
 * and deliver filters and posts.
 */
#include "ExampleDeviceInfoListener.h"

#include "DeviceSearchResult.h"
#include "DeviceSummaryInfo.h"
#include "TemplateDialog.h"

#include <memory>

int ExampleDeviceInfoListener::onDeviceSearched(const DeviceSearchResult& result)
{
    deliver(result);
    return 0;
}

void ExampleDeviceInfoListener::onDeviceDiscovered(const DeviceSummaryInfo& info)
{
    deliver(fromSummary(info));
}

DeviceSearchResult ExampleDeviceInfoListener::fromSummary(const DeviceSummaryInfo& info)
{
    DeviceSearchResult result;
    result.deviceId = info.getDeviceId();
    result.deviceType = info.getDeviceType();
    result.deviceIP = info.getDeviceIP();
    result.devicePort = info.getDevicePort();
    Version version;
    version.setHardwareVer(info.getHardWareInfo());
    version.setSoftwareVer(info.getSoftWareInfo());
    result.setVersion(version);
    result.productModel = info.getProductModel();
    return result;
}

void ExampleDeviceInfoListener::deliver(const DeviceSearchResult& result)
{
    // The copy is what travels, not the caller's result: its raw pointer goes as wParam, and the
    // shared owner itself is moved into postMessage.
    auto copy = std::make_shared<DeviceSearchResult>(result);
    // Reports without a product model are dropped before any window check.
    if (copy->productModel.empty()) {
        return;
    }
    if (copy->productModel == kRenamedModel) {
        copy->productModel = kShownModel;
    }
    if (m_window == nullptr) {
        return;
    }
    // Without a generation counter, every report carries 0.
    const std::uint64_t generation = m_generation != nullptr ? m_generation->load(std::memory_order_acquire) : 0;
    const auto wParam = reinterpret_cast<std::uintptr_t>(copy.get());
    kvui::TemplateDialog::postMessage(m_window, m_message, wParam, static_cast<std::intptr_t>(generation),
                                      std::move(copy));
}
