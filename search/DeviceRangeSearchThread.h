#pragma once
// DeviceRangeSearchThread: the unicast range sweep. It sends the search
// request (command 30541) by UDP to every address of the ranges it was
// given, in batches of at most 400 addresses with one non-blocking socket
// per address, collects the answers (command 30542) of each batch for up to
// 3 seconds, and reports every device that answered to an
// IDeviceSearcherListener, with the answer's source address as its IP.
//
// The ranges are kept as intervals and walked one address at a time, so a
// range of any size costs no more memory than a small one. The sockets of a
// batch are waited on with poll(), whatever their descriptor numbers.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "DeviceSearchResult.h"
#include "FoundDeviceSets.h"
#include "IPv4TargetList.h"
#include "KVMutex.h"
#include "KVThread.h"

class IDeviceSearcherListener;

class DeviceRangeSearchThread : public KVThread
{
public:
    static constexpr std::uint16_t kDefaultPort = 30001;
    static constexpr int kSearchCommand = 30541;
    static constexpr int kSearchReplyCommand = 30542;
    static constexpr std::size_t kBatchSize = 400;
    static constexpr int kCollectWindowMs = 3000;
    static constexpr int kCollectPollMs = 10;
    static constexpr int kCollectSleepMs = 200;
    static constexpr int kMaxDatagram = 5600;

    // Results of start.
    static constexpr int kErrRunning = -11;
    static constexpr int kErrThreadStart = -12;

    DeviceRangeSearchThread();
    // Stops a sweep that still runs.
    ~DeviceRangeSearchThread() override;

    void setPort(std::uint16_t port) { m_port = port; }
    std::uint16_t getPort() const { return m_port; }
    // Number of passes over the targets; -1 sweeps until stop. 0 or below
    // (other than -1) still makes one pass.
    void setRepeatCount(std::int32_t count) { m_repeatCount = count; }
    // On: each device ID is reported again only when its result changed.
    void setFilterFlag(bool on) { m_filter = on; }
    // Not owned.
    void setListener(IDeviceSearcherListener* listener);

    // Adds begin..end (dotted IPv4 texts) after the addresses held, each
    // address once. False, nothing added, when a text is not an IPv4
    // address or end is below begin.
    bool addIPRange(const char* begin, const char* end);
    void clearIPRanges();

    // 0; -11 when the sweep runs; -12 when its thread cannot start.
    int start();
    // Ends the sweep (closing the open batch sockets) and waits for it.
    void stop();

    // The addresses held (for callers that show or check them).
    const IPv4TargetList& targets() const { return m_targets; }
    // Datagrams that were dropped because they did not parse, were too large
    // or were not a search answer with a device record, since construction.
    int droppedCount() const { return m_dropped.load(); }
    // Targets skipped because no socket could be made for them.
    int skippedTargetCount() const { return m_skipped.load(); }
    // Passes completed since construction.
    int passCount() const { return m_passes.load(); }

    // Parses, filters and reports one answer from `fromIp`, as the sweep
    // does for every datagram it collects (public for the benchmarks, which
    // feed it without sockets). Call it only while the sweep is idle.
    void handleAnswer(const std::uint8_t* data, std::size_t length, const char* fromIp);

protected:
    int run() override;

private:
    void handleBatch(const std::vector<std::uint32_t>& batch);
    void sendBatch(const std::vector<std::uint32_t>& batch);
    void collectBatch();
    void closeBatchSockets();
    // True when the result is a repeat of the one kept for its device ID;
    // a kept result of that ID that differs is dropped from the kept list.
    bool isDuplicate(const DeviceSearchResult& result);
    // Sleeps in small steps, returning early on stop.
    void pause(int milliseconds);

    IPv4TargetList m_targets;
    std::vector<IPv4TargetList::Interval> m_runTargets;
    std::atomic<std::uint16_t> m_port{kDefaultPort};
    std::atomic<bool> m_stop{false};
    IDeviceSearcherListener* m_listener = nullptr;
    KVMutex m_listenerMutex;
    std::vector<int> m_batchSockets;
    std::atomic<bool> m_firstPass{true};
    std::atomic<std::int32_t> m_repeatCount{1};
    std::atomic<bool> m_filter{false};
    // The last reported result of each device ID (while the filter is on),
    // looked up by ID.
    std::unordered_set<DeviceSearchResult, search::ResultIdHash, search::ResultIdEqual> m_kept;
    std::int32_t m_sessionNumber = 0;

    std::atomic<int> m_dropped{0};
    std::atomic<int> m_skipped{0};
    std::atomic<int> m_passes{0};
};
