/*
 * Builds the request bodies of the adapter-list get and set commands and sends them on the
 * attached session. Each body starts with the channel record, followed by the records that command
 * needs, and the get reply is searched for a list of HostNetwork records.
 */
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
    // The record must be a list typed for HostNetwork, and the dynamic_cast still gives null if it
    // is of another class. `holder` keeps the record alive while the returned pointer is in use.
    if (!findBodyDomain(BaseDomain::kListTypeId, HostNetwork::kTypeId, reply, holder))
        return nullptr;
    return dynamic_cast<const DomainVectorContainer<HostNetwork>*>(holder.get());
}

// A body that starts with the channel's id.
CommandBodyList channelBody(int channel)
{
    ChannelId channelId;
    channelId.setId(channel);
    CommandBodyList body;
    appendBodyRecord(channelId, body);
    return body;
}

EtAdapterType ethernetAdapter()
{
    EtAdapterType adapterType;
    adapterType.setType(kAdapterTypeEthernet);
    return adapterType;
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
    NetId netId;
    netId.setId(kAllNetIds);
    CommandBodyList body = channelBody(channel);
    appendBodyRecord(netId, body);
    appendBodyRecord(ethernetAdapter(), body);

    CommandBodyList reply;
    const int rc = requestOn(m_session, kCmdGetHostNetworkList, body, reply);
    if (rc != 0)
        return rc;
    SafePointer<BaseDomain> holder;
    const DomainVectorContainer<HostNetwork>* list = findHostNetworkList(reply, holder);
    if (list == nullptr)
        return kErrUnexpectedResponse;
    // `networks` is assigned only after the list is found, so every error return leaves it
    // unchanged.
    networks = list->domainList();
    return kOk;
}

int DeviceControllerImpl::setHostNetworkList(int channel, const std::vector<HostNetwork>& networks)
{
    CommandBodyList body = channelBody(channel);
    appendBodyRecord(ethernetAdapter(), body);
    // The set body has no NetId, and the adapter list follows the adapter type record.
    appendBodyRecord(DomainVectorContainer<HostNetwork>(networks), body);

    CommandBodyList reply;
    return requestOn(m_session, kCmdSetHostNetworkList, body, reply);
}
