#include "DeviceControllerImpl.h"

#include "ChannelId.h"
#include "DomainVectorContainer.h"
#include "EtAdapterType.h"
#include "HostNetwork.h"
#include "NetId.h"
#include "SDKSession.h"

using namespace kvsession;

namespace
{
// The adapter list of a reply, or null.
const DomainVectorContainer<HostNetwork>* findHostNetworkList(const CommandBodyList& reply,
                                                              SafePointer<BaseDomain>& holder)
{
    if (!findBodyDomain(BaseDomain::kListTypeId, HostNetwork::kTypeId, reply, holder))
        return nullptr;
    return dynamic_cast<const DomainVectorContainer<HostNetwork>*>(holder.get());
}
} // namespace

DeviceControllerImpl::DeviceControllerImpl() = default;

DeviceControllerImpl::~DeviceControllerImpl() = default;

bool DeviceControllerImpl::attachSession(int id)
{
    return attach(id);
}

int DeviceControllerImpl::getHostNetworkList(int channel, std::vector<HostNetwork>& networks)
{
    ChannelId channelId;
    channelId.setId(channel);
    NetId netId;
    netId.setId(kAllNetIds);
    EtAdapterType adapterType;
    adapterType.setType(kAdapterTypeEthernet);
    CommandBodyList body;
    appendBodyRecord(channelId, body);
    appendBodyRecord(netId, body);
    appendBodyRecord(adapterType, body);

    if (m_session.isNull())
        return kErrNullPointer;
    CommandBodyList reply;
    const int rc = m_session->request(kCmdGetHostNetworkList, body, reply);
    if (rc != 0)
        return rc;
    SafePointer<BaseDomain> holder;
    const DomainVectorContainer<HostNetwork>* list = findHostNetworkList(reply, holder);
    if (list == nullptr)
        return kErrUnexpectedResponse;
    networks = list->domainList();
    return kOk;
}

int DeviceControllerImpl::setHostNetworkList(int channel, const std::vector<HostNetwork>& networks)
{
    ChannelId channelId;
    channelId.setId(channel);
    EtAdapterType adapterType;
    adapterType.setType(kAdapterTypeEthernet);
    const DomainVectorContainer<HostNetwork> list(networks);
    CommandBodyList body;
    appendBodyRecord(channelId, body);
    appendBodyRecord(adapterType, body);
    appendBodyRecord(list, body);

    if (m_session.isNull())
        return kErrNullPointer;
    CommandBodyList reply;
    return m_session->request(kCmdSetHostNetworkList, body, reply);
}
