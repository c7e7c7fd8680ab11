/*
 * Runs the unicast range sweep on its own worker thread. start copies the target intervals into
 * m_runTargets, and run walks that copy one address at a time, cutting it into batches of at most
 * kBatchSize. handleBatch deals with each batch in a fixed order: sendBatch opens one UDP socket
 * per address and records it in m_batchSockets, collectBatch polls those sockets and reads their
 * answers, and closeBatchSockets closes whatever remains. Every datagram read goes to
 * handleAnswer, which parses it, applies the optional ID filter in m_kept and reports the result
 * to the listener under m_listenerMutex. m_stop is checked in every loop and inside pause.
 */
#include "DeviceRangeSearchThread.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "ByteBuffer.h"
#include "CommandBody.h"
#include "CommandHead.h"
#include "CommandParam.h"
#include "DeviceSummaryInfo.h"
#include "IDeviceSearcherListener.h"
#include "SearchCommands.h"
#include "TimeValue.h"

namespace {

// Pacing of the requests of one batch: on the first pass after new ranges
// a short pause after every 50th address, on later passes a pause after
// every address.
constexpr std::size_t kFastPaceEvery = 50;
// On a fast pass a full batch of 400 gets 8 pauses of 30 ms, 240 ms in all.
constexpr int kFastPaceMs = 30;
// On a slow pass every address waits, including the last: a 400-address batch spends 400 × 15 =
// 6000 ms pausing before collection starts.
constexpr int kSlowPaceMs = 15;

} // namespace

DeviceRangeSearchThread::DeviceRangeSearchThread() : KVThread("DeviceRangeSearchThread")
{
}

DeviceRangeSearchThread::~DeviceRangeSearchThread()
{
    // Ends the worker while the sockets, targets and listener pointer it reads still exist.
    stop();
}

void DeviceRangeSearchThread::setListener(IDeviceSearcherListener* listener)
{
    KVMUTEX_GUARD(guard, m_listenerMutex);
    m_listener = listener;
}

bool DeviceRangeSearchThread::addIPRange(const char* begin, const char* end)
{
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    // Both ends are parsed before anything is added, so one bad text leaves the targets unchanged.
    if (!IPv4TargetList::parse(begin, first) || !IPv4TargetList::parse(end, last))
        return false;
    if (!m_targets.add(first, last))
        return false;
    // The next pass is paced fast. A sweep that is already running keeps walking its own copy in
    // m_runTargets.
    m_firstPass = true;
    return true;
}

void DeviceRangeSearchThread::clearIPRanges()
{
    m_targets.clear();
}

int DeviceRangeSearchThread::start()
{
    if (isRunning())
        return kErrRunning;
    // Each run starts with no kept results, so with the filter on every device is reported at
    // least once per run.
    m_kept.clear();
    // The run sweeps the targets as they are now; later changes count from
    // the next start.
    m_runTargets = m_targets.intervals();
    // m_stop is reset before the thread starts, because run leaves at once while it is set. If the
    // start fails, it is set back.
    m_stop = false;
    if (KVThread::start() != 0) {
        m_stop = true;
        return kErrThreadStart;
    }
    return 0;
}

void DeviceRangeSearchThread::stop()
{
    // Setting m_stop first lets every loop and pause in run end. The batch sockets are closed only
    // after KVThread::stop has waited for the worker.
    m_stop = true;
    KVThread::stop();
    closeBatchSockets();
    m_kept.clear();
}

int DeviceRangeSearchThread::run()
{
    notifyStarted();
    int passes = 0;
    std::vector<std::uint32_t> batch;
    batch.reserve(kBatchSize);
    while (!m_stop.load()) {
        // With no targets the run ends at once and no pass is counted.
        if (m_runTargets.empty())
            break;
        IPv4TargetList::Cursor cursor(m_runTargets);
        std::uint32_t address = 0;
        batch.clear();
        while (!m_stop.load() && cursor.next(address)) {
            batch.push_back(address);
            // A batch goes out when it is full or at the last address: 1000 addresses give batches
            // of 400, 400 and 200.
            if (batch.size() == kBatchSize || cursor.atEnd()) {
                handleBatch(batch);
                batch.clear();
            }
        }
        // After a stop in mid-pass, a partly filled batch is dropped unsent.
        batch.clear();
        m_firstPass = false;
        ++passes;
        ++m_passes;
        const std::int32_t repeat = m_repeatCount.load();
        // -1 never breaks. With 3, the loop breaks after the third pass. With 0 or any other
        // negative, passes is 1 after the first pass, which already meets the count, so exactly
        // one pass runs.
        if (repeat != -1 && passes >= repeat)
            break;
    }
    return 0;
}

void DeviceRangeSearchThread::handleBatch(const std::vector<std::uint32_t>& batch)
{
    // Collection waits only on the sockets the send just opened. Closing afterwards frees those
    // that never answered.
    sendBatch(batch);
    collectBatch();
    closeBatchSockets();
}

void DeviceRangeSearchThread::sendBatch(const std::vector<std::uint32_t>& batch)
{
    ByteBuffer request;
    // The request is encoded once per batch and the same bytes go to every address. If encoding
    // fails, the batch opens no sockets and nothing is collected.
    if (!encodeSdkRequest(kSearchCommand, nextSequence(), m_sessionNumber, CommandBodyList(), request))
        return;
    // The pace is read once, so a range added mid-batch does not change this batch's pacing.
    const bool fast = m_firstPass.load();
    const std::uint16_t port = m_port.load();
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            // Only this target is lost; the others of the batch go on.
            ++m_skipped;
        } else {
            sockaddr_in to{};
            to.sin_family = AF_INET;
            to.sin_port = htons(port);
            to.sin_addr.s_addr = htonl(batch[i]);
            ::sendto(fd, request.data(), request.length(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&to),
                     sizeof to);
            // The socket is kept for collection whatever sendto returns.
            m_batchSockets.push_back(fd);
        }
        // Checked after each send, so a stop leaves only the sockets opened so far, which
        // closeBatchSockets then closes.
        if (m_stop.load())
            break;
        if (fast) {
            if ((i + 1) % kFastPaceEvery == 0)
                pause(kFastPaceMs);
        } else {
            pause(kSlowPaceMs);
        }
    }
}

void DeviceRangeSearchThread::collectBatch()
{
    const std::int64_t begin = currentTimeMillis();
    std::vector<pollfd> waits;
    std::vector<std::uint8_t> datagram(kMaxDatagram);
    // The window is measured from the start of collection. Each round is a poll of up to 10 ms
    // plus a 200 ms sleep, so a batch that never answers gets about 15 rounds in 3000 ms.
    while (!m_stop.load() && !m_batchSockets.empty() && currentTimeMillis() - begin <= kCollectWindowMs) {
        waits.clear();
        for (int fd : m_batchSockets)
            waits.push_back(pollfd{fd, POLLIN, 0});
        const int ready = ::poll(waits.data(), waits.size(), kCollectPollMs);
        if (ready > 0) {
            std::vector<int> open;
            open.reserve(m_batchSockets.size());
            for (std::size_t i = 0; i < waits.size(); ++i) {
                const int fd = waits[i].fd;
                // Sockets with no event, or all of them once stop is set, are carried into the
                // next round unread.
                if (m_stop.load() || (waits[i].revents & (POLLIN | POLLERR)) == 0) {
                    open.push_back(fd);
                    continue;
                }
                int pending = 0;
                socklen_t size = sizeof pending;
                // A socket that is ready only because of a pending error stays in the set. Reading
                // SO_ERROR clears that error, so a later answer can still be read.
                if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &size) == 0 && pending != 0) {
                    open.push_back(fd);
                    continue;
                }
                sockaddr_in from{};
                socklen_t fromSize = sizeof from;
                // MSG_TRUNC makes recvfrom return the datagram's full length even when it exceeds
                // the buffer. A 6000-byte datagram therefore returns 6000, which is above 5600.
                const ssize_t n = ::recvfrom(fd, datagram.data(), datagram.size(), MSG_TRUNC,
                                             reinterpret_cast<sockaddr*>(&from), &fromSize);
                if (n > static_cast<ssize_t>(datagram.size())) {
                    ++m_dropped;   // larger than any answer: not cut, dropped
                } else if (n > 0) {
                    char text[INET_ADDRSTRLEN] = {};
                    ::inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
                    handleAnswer(datagram.data(), static_cast<std::size_t>(n), text);
                }
                ::close(fd);
            }
            // Each socket is closed after its first readable datagram, so each target contributes
            // at most one answer per batch. open holds the sockets still waiting.
            m_batchSockets.swap(open);
        }
        // Collection ends early once every socket of the batch has been read.
        if (m_batchSockets.empty())
            break;
        pause(kCollectSleepMs);
    }
}

void DeviceRangeSearchThread::closeBatchSockets()
{
    // Closes the sockets that were not read, after each batch and on stop.
    for (int fd : m_batchSockets)
        ::close(fd);
    m_batchSockets.clear();
}

void DeviceRangeSearchThread::handleAnswer(const std::uint8_t* data, std::size_t length, const char* fromIp)
{
    SafePointer<CommandParam> command;
    std::int32_t commandId = 0;
    std::uint16_t sequence = 0;
    std::int32_t sessionId = 0;
    DeviceSummaryInfo summary;
    // A datagram that fails to parse, carries another command, or holds no device record is
    // counted in m_dropped and not reported.
    if (!search::parseMessage(data, length, command) || !search::messageHead(command, commandId, sequence, sessionId)
        || commandId != kSearchReplyCommand || !search::firstDeviceSummary(command, summary)) {
        ++m_dropped;
        return;
    }
    DeviceSearchResult result;
    result.deviceId = summary.getDeviceId();
    result.deviceType = summary.getDeviceType();
    // The IP comes from the datagram's source address and the port from the sweep's setting, not
    // from the summary.
    result.deviceIP = fromIp;
    result.devicePort = m_port.load();
    result.version.setHardwareVer(summary.getHardWareInfo());
    result.version.setSoftwareVer(summary.getSoftWareInfo());
    result.productModel = summary.getProductModel();

    // The flag is read once, so the duplicate check and the update of m_kept agree even if the
    // flag changes during the call.
    const bool filter = m_filter.load();
    if (filter && isDuplicate(result))
        return;
    {
        // The listener is called under the mutex, so setListener cannot swap it during the call.
        KVMUTEX_GUARD(guard, m_listenerMutex);
        if (m_listener != nullptr)
            m_listener->onDeviceSearched(result);
    }
    if (filter) {
        // isDuplicate has taken out a different result of this ID.
        auto [kept, added] = m_kept.insert(result);
        // If an entry with this ID is still present, it is replaced so that m_kept holds the
        // result just reported.
        if (!added) {
            m_kept.erase(kept);
            m_kept.insert(result);
        }
    }
}

// Looks up by device ID only, then compares every field. For example, the same ID with a new IP
// erases the kept entry and returns false, so the device is reported again.
bool DeviceRangeSearchThread::isDuplicate(const DeviceSearchResult& result)
{
    const auto kept = m_kept.find(result);
    if (kept == m_kept.end())
        return false;
    if (*kept == result)
        return true;
    m_kept.erase(kept);
    return false;
}

void DeviceRangeSearchThread::pause(int milliseconds)
{
    // Short steps so that stop is answered within a few milliseconds.
    constexpr int kStepMs = 10;
    for (int slept = 0; slept < milliseconds && !m_stop.load(); slept += kStepMs) {
        // Steps are at most 10 ms: pause(15) sleeps 10 then 5, and pause(200) sleeps twenty steps,
        // checking stop between them.
        const int step = milliseconds - slept < kStepMs ? milliseconds - slept : kStepMs;
        std::this_thread::sleep_for(std::chrono::milliseconds(step));
    }
}
