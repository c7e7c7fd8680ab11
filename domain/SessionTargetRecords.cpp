// DeviceInfoEx, User, UserParam and DeviceId.

#include "DeviceId.h"
#include "DeviceInfoEx.h"
#include "IPToolAddress.h"
#include "RecordImpl.h"
#include "User.h"
#include "UserParam.h"

KV_RECORD_IMPL(DeviceInfoEx, KV_DeviceInfoEx_FIELDS)
KV_RECORD_IMPL(User, KV_User_FIELDS)
KV_RECORD_IMPL(UserParam, KV_UserParam_FIELDS)
KV_RECORD_IMPL(DeviceId, KV_DeviceId_FIELDS)

InetAddr DeviceInfoEx::getConnectAddr() const
{
    InetAddr result;
    IPTool tool;
    bool resolved;
    if (m_RouterMappingEnableFlag) {
        resolved = tool.getInetAddr(m_RouterAddr.c_str(), result);
        result.setPORT(m_RouterMappingControlPort);
    } else {
        resolved = tool.getInetAddr(m_DeviceAddr.getIP().c_str(), result);
        result.setPORT(m_DeviceAddr.getPORT());
    }
    // The version that the resolution found belongs to the address it found;
    // only when no address came out does the device address's version stand.
    if (!resolved || result.getIP().empty())
        result.setIPProtoVer(m_DeviceAddr.getIPProtoVer());
    return result;
}
