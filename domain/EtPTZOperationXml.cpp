// EtPTZOperation and its mapper, which reports missing attributes, falls back
// to 1 for the two ids, and traces its steps on standard output.

#include "EtPTZOperation.h"
#include "PrintGate.h"
#include "RecordImpl.h"

namespace
{
const char* const kSource = ".\\EtPTZOperationXml";

void trace(int position)
{
    PrintGate::printGated("%s%d ###########   EtPTZOperationXml    ########### \n", kSource, position);
}

void ptzTraceCameraIdRead(const EtPTZOperation& r)
{
    PrintGate::printGated("getProperty get nCameraID =%d  \n", r.getCameraId());
}
void ptzTracePTZIdRead(const EtPTZOperation& r)
{
    PrintGate::printGated("getProperty get nPTZId =%d  \n", r.getPTZId());
}
void ptzTraceCameraIdWrite(const EtPTZOperation& r)
{
    PrintGate::printGated("setProperty get nCameraID =%d  \n", r.getCameraId());
}
void ptzTracePTZIdWrite(const EtPTZOperation& r)
{
    PrintGate::printGated("setProperty get nPTZId =%d  \n", r.getPTZId());
}
} // namespace

// Trace positions of the four operations: on entry, after the node test and
// (list writer only) before returning true.
template <>
struct kv::rec::RecordHooks<EtPTZOperation> : kv::rec::DefaultRecordHooks<EtPTZOperation>
{
    static void enter(MapperOp op)
    {
        static constexpr int positions[] = {22, 53, 102, 123};
        trace(positions[static_cast<int>(op)]);
    }
    static void nodeOk(MapperOp op)
    {
        static constexpr int positions[] = {28, 59, 107, 129};
        trace(positions[static_cast<int>(op)]);
    }
    static void leave(MapperOp op, bool result)
    {
        if (op == MapperOp::WriteList && result)
            trace(116);
    }
};

KV_RECORD_IMPL(EtPTZOperation, KV_EtPTZOperation_FIELDS, kv::reporting)
