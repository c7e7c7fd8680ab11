/*
 * Maps the library's negative error codes to fixed English texts. The texts sit in seven constant
 * tables, one per area, tied together by a list of groups. getErrorInfo walks that list in order,
 * stops at the first row with the code, and otherwise returns a fixed unknown-code text. Each
 * ErrorInfo owns a heap mutex that serialises lookups, because the result is staged in a member
 * string. getErrorText sends every caller through one function-local instance, so all callers
 * share that mutex.
 */
#include "ErrorInfo.h"

#include "KVMutex.h"

#include <cstddef>
#include <cstdint>

namespace {

// One row: a code and a pointer to a string literal. Rows need no construction, and the texts live
// for the whole program.
struct ErrorEntry
{
    // Compared directly with getErrorInfo's int argument with no range check, so 0 or a positive
    // code simply matches no row.
    std::int32_t code;
    // Points to static storage and is copied into a std::string by getErrorInfo, so callers never
    // keep this pointer.
    const char* text;
};

// The groups are searched in this order, each from its first entry; the
// first entry with the code wins. The text of -235 holds a full-width
// semicolon (U+FF1B, UTF-8).
// General
const ErrorEntry kGeneralErrors[] = {
    {-2, "There is no enough memory available for allocating."},
    {-3, "Invalid handle was used."},
    {-4, "Null Pointer was used."},
    {-5, "Invalid function was invoked."},
    {-6, "Invalid or incorrect environment."},
    {-7, "An attempt was made to load a program by an incorrect format."},
    {-8, "Invalid parameter."},
    {-9, "Device or data was not ready."},
    {-10, "Data length was incorrect."},
    {-11, "The thread is running."},
    {-12, "Failed to start the thread."},
    {-13, "Queue was already full."},
    {-14, "Queue was already empty."},
    {-15, "System was already timeout."},
    {-16, "Not find."},
    {-17, "It needn't the SSL encryption"},
    {-18, "It need the SSL encryption"},
    {-19, "the SSL encryption accept timeout"},
    {-20, "the SSL encryption connect timeout"},
    {-652, "General SOAP invoking error."},
};

// Command
const ErrorEntry kCommandErrors[] = {
    {-401, "It's an unknown command."},
    {-402, "Error occurred when parsing the head of the command."},
    {-403, "Failed to create command head."},
    {-404, "Error occurred when parsing the payload of the command."},
    {-405, "Failed to create the payload of the command."},
    {-406, "Command version is incorrect."},
};

// Network
const ErrorEntry kNetworkErrors[] = {
    {-201, "Network socket was not created."},
    {-202, "Network socket cannot be created"},
    {-203, "Failed to bind appointed IP and port."},
    {-204, "Cannot connect to appointed IP address and port."},
    {-205, "Connecting to server overtime."},
    {-206, "Cannot listen appointed ip address and port."},
    {-207, "Cannot accept client's connecting request;Accepting connection failed."},
    {-208, "Accepting client's connecting request overtime."},
    {-209, "Network was disconnected"},
    {-210, "Sending data failed."},
    {-211, "Sending data overtime."},
    {-212, "Receiving data error."},
    {-213, "Receiving data timeout."},
    {-214, "Obtaining socket address error."},
    {-215, "Failed to obtain network socket option parameter."},
    {-216, "Failed to set network socket option parameter."},
    {-217, "Network protocol was not supported."},
    {-218, "Port was already used."},
    {-230, "Creating data packet failed."},
    {-231, "Error occurred while analyzing data header;Data header error."},
    {-232, "Cannot create data header; Creating data header failed"},
    {-233, "Error occurred while analyzing data packet payload;Data payload error."},
    {-234, "Failed to create data packet "},
    {-235, "Error occurred while analyzing RTP extend field\xEF\xBC\x9B" "RTP extend header error."},
    {-236, "Compressing data failed for communication."},
    {-237, "Domain name parse failed."},
    {-238, "Socket send again  without clog"},
};

// Files, disks, serial and USB ports
const ErrorEntry kFileErrors[] = {
    {-101, "File did not existed."},
    {-102, "File path did not existed."},
    {-103, "Failed to open file(disk)."},
    {-104, "Error occurred while reading disk."},
    {-105, "Error occurred while writing to disk."},
    {-106, "File location is not available."},
    {-107, "Arriving the end of file(disk)."},
    {-108, "Disk space deficiency or disk space is full."},
    {-109, "Disk not existed."},
    {-110, "Disk is not writable."},
    {-112, "Disk is not formatted."},
    {-113, "Disk error,need to reboot device."},
    {-114, "The disk formating."},
    {-150, "Opening COM error."},
    {-151, "Error occurred when reading data from COM."},
    {-152, "Error occurred when writing data to COM."},
    {-153, "Opening USB error."},
    {-154, "Error occurred when reading data from USB."},
    {-155, "Error occurred when writing data to USB."},
};

// Database
const ErrorEntry kDatabaseErrors[] = {
    {-301, "Failed to open database."},
    {-302, "Failed to close database."},
    {-303, "Error occurred while executing database transaction."},
    {-304, "Error occurred while executing database transaction rolling back."},
    {-305, "Error occurred while executing database transaction submitting."},
    {-306, "Error occurred while executing database insertion;Database insertion error;"},
    {-307, "Error occurred while executing database deletion;database deletion failed"},
    {-308, "Error occurred while executing database updating;Database update failed"},
    {-309, "Error occurred while executing database selection;Database select failed"},
    {-310, "Selecting condition is incorrect."},
    {-311, "Recordset is empty"},
};

// Device and media
const ErrorEntry kDeviceErrors[] = {
    {-501, "It's an unexpected response."},
    {-502, "Error occurred while processing data by remote equipment."},
    {-503, "Device not open."},
    {-504, "Failed to open the device."},
    {-505, "Device is busy now."},
    {-506, "Device was not supported."},
    {-507, "Login name is incorrect."},
    {-508, "Login password is incorrect."},
    {-509, "Failed to dial ADSL."},
    {-510, "Error occurred while opening COM, COM is busy."},
    {-511, "Error occurred while connecting, Connection has been maxed."},
    {-512, "No privilege."},
    {-513, "Device param was not configured."},
    {-514, "Format disk fail with using"},
    {-515, "Login user locked."},
    {-516, "Use the using user when it don't support the Second login position."},
    {-517, "the landing user."},
    {-518, "Device ability shortage."},
    {-519, "validate code."},
    {-550, "Video session was closed."},
    {-551, "Video session thread was closed."},
    {-552, "Failed to initialize Directshow component."},
    {-553, "Failed to operation Directshow component."},
    {-555, "Failed to Device decoder shortage."},
    {-601, "Audio session was closed."},
    {-602, "Audio session thread was closed."},
    {-603, "Failed to initialize DirectShow Audio component."},
    {-604, "Failed to operation DirectShow Audio component."},
    {-605, "Failed to initialize DirectDraw component."},
    {-606, "Failed to initialize Decoder."},
    {-607, "Failed to video decode"},
    {-650, "The video OSD row overload"},
    {-651, "The video OSD character overload"},
};

// Recording and storage
const ErrorEntry kRecordErrors[] = {
    {-701, "The disk has no free space."},
    {-702, "Failed to open record file ."},
    {-703, "Failed to write record ."},
    {-704, "Failed to write index file ."},
    {-705, "Open index file failed."},
    {-706, "Read index file failed."},
    {-707, "Haven record max size."},
    {-708, "Don't set root directory."},
    {-709, "Failed to get earliest record file."},
    {-710, "Failed to replace file ."},
    {-711, "Failed to get record file length."},
    {-712, "Failed to read record file ."},
    {-713, "No directory to write."},
    {-714, "Record full to stop."},
    {-715, "Retriever query empty list."},
    {-716, "Record retriever timeout range."},
    {-717, "Record parse error."},
    {-718, "Record parse empty."},
    {-719, "Record parse no I frame."},
    {-720, "Query record failed."},
    {-721, "Don't open record."},
    {-722, "Unknown disk type."},
    {-723, "Locate begin pos failed."},
    {-724, "Locate end pos failed."},
    {-725, "File seek failed."},
    {-726, "Read end."},
    {-727, "Frame ID error."},
    {-728, "Has no record data."},
    {-729, "Failed to get file length ."},
    {-730, "Has no enough space."},
    {-731, "Failed to query I frame ."},
    {-732, "Frame is nonentity."},
    {-733, "Failed to Get file list ."},
    {-734, "Invalid device information."},
    {-735, "Failed to get device list ."},
    {-736, "Failed to get date list ."},
    {-737, "Record time adjust."},
    {-738, "Record data time switch."},
    {-739, "IO ERROR."},
    {-740, "Record directory update."},
    {-741, "Unknown disk format."},
    {-742, "Open file failed."},
    {-743, "Read Record file failed."},
    {-744, "The record is nonentity."},
    {-745, "Failed to query snapshot file ."},
    {-746, "Failed to create snapshot file ."},
    {-747, "It is invalid record file."},
    {-748, "Record video type has changed."},
    {-749, "Record audio type has changed."},
    {-750, "Image audio type has changed."},
    {-751, "Creating snapshot file is failed."},
    {-752, "File seek failed."},
    {-753, "It is record invalid date."},
};

// A view of one table as first row and row count. It lets the lookup and entryCount treat tables
// of different lengths the same way.
struct ErrorGroup
{
    const ErrorEntry* entries;
    std::size_t count;
};

// N is deduced from the array reference, so adding or removing a row updates the count with no
// other edit.
template <std::size_t N>
constexpr ErrorGroup group(const ErrorEntry (&entries)[N])
{
    return ErrorGroup{entries, N};
}

// A table left out of this list is invisible to both getErrorInfo and entryCount, and its codes
// would read as unknown. The list is not in numeric order: command codes (-401 on) come before
// network codes (-201 on).
const ErrorGroup kGroups[] = {
    group(kGeneralErrors), group(kCommandErrors), group(kNetworkErrors), group(kFileErrors),
    group(kDatabaseErrors), group(kDeviceErrors), group(kRecordErrors),
};

// Returned for any code without a row. Examples: 0, -1, or -111, since the file table goes from
// -110 straight to -112.
const char kUnknownError[] = "Unknown Error.";

} // namespace

// Each instance creates its own mutex and holds it by raw pointer. Copying is deleted, so two
// objects never delete the same mutex.
ErrorInfo::ErrorInfo() : m_mutex(new KVMutex) {}

ErrorInfo::~ErrorInfo()
{
    // Deletes the mutex created in the constructor. Nothing may call getErrorInfo on this object
    // afterwards.
    delete m_mutex;
}

std::string ErrorInfo::getErrorInfo(int code)
{
    // Held for the whole call because m_lastText is shared by every caller of this instance. The
    // return statement copies it into the result before the guard is released.
    KVMUTEX_GUARD(guard, *m_mutex);
    m_lastText.clear();
    const char* found = nullptr;
    for (const ErrorGroup& g : kGroups) {
        // Linear scan. The found check ends the inner loop at the first match, and the break below
        // skips the remaining groups. Example: -209 is reached after the 20 general and 6 command
        // rows, as the ninth network row.
        for (std::size_t i = 0; i < g.count && found == nullptr; ++i) {
            if (g.entries[i].code == code) found = g.entries[i].text;
        }
        if (found != nullptr) break;
    }
    // Any code found nowhere gets kUnknownError, so the returned text is never empty.
    m_lastText = found != nullptr ? found : kUnknownError;
    return m_lastText;
}

int ErrorInfo::entryCount()
{
    // Counts rows, not distinct codes: 20 + 6 + 27 + 19 + 11 + 33 + 53 = 169 with the tables as
    // they stand. It reads only constant tables and takes no lock.
    std::size_t n = 0;
    for (const ErrorGroup& g : kGroups) n += g.count;
    return static_cast<int>(n);
}

std::string getErrorText(int code)
{
    // Built on first use (thread-safe initialisation), destroyed at exit.
    static ErrorInfo info;
    // All callers share this one instance, so concurrent calls queue on its single mutex while
    // each gets its own copy of the text.
    return info.getErrorInfo(code);
}
