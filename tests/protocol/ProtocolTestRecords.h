/*
 * Helpers for the protocol tests that build body records, each handed to a SafePointer right after
 * construction, and that read records back by index and type.
 */
#pragma once
// Records that the protocol tests put into message bodies.

#include <string>

#include "BaseDomain.h"
#include "DataBuffer.h"
#include "DomainVectorContainer.h"
#include "EtCOMWriteData.h"
#include "EtFileDataPack.h"
#include "EtPTZOperation.h"
#include "EtResult.h"
#include "EtSessionId.h"
#include "HostNetwork.h"
#include "ICommandBodyParser.h"
#include "SafePointer.h"
#include "UserParam.h"

inline SafePointer<BaseDomain> resultRecord(int code) {
    auto* result = new EtResult();
    result->setCode(code);
    return SafePointer<BaseDomain>(result);
}

inline SafePointer<BaseDomain> userParamRecord(const std::string& user, const std::string& password) {
    auto* param = new UserParam();
    param->setUserName(user);
    param->setPassword(password);
    return SafePointer<BaseDomain>(param);
}

inline SafePointer<BaseDomain> ptzOperation(int camera, int ptzId, const std::string& operation, const std::string& name) {
    auto* ptz = new EtPTZOperation();
    ptz->setCameraId(camera);
    ptz->setPTZId(ptzId);
    ptz->setPTZOperation(operation);
    ptz->setName(name);
    return SafePointer<BaseDomain>(ptz);
}

inline HostNetwork hostNetwork(int netId, const std::string& ip) {
    HostNetwork network;
    network.setNetId(netId);
    network.setLocalIp(ip);
    // Mask, gateway and IP protocol version are fixed, so callers choose only the id and the
    // address.
    network.setLocalSubnetMask("255.255.255.0");
    network.setGateway("192.168.1.1");
    network.setIPProtoVer(1);
    return network;
}

template <class T>
T* recordAs(const CommandBodyList& body, std::size_t index) {
    // An index past the end, or a record of another type, gives nullptr, so tests can assert on
    // the result.
    if (index >= body.size()) return nullptr;
    return dynamic_cast<T*>(body[index].get());
}

// A record of any type id, for type ids that no record class of the build has.
class AnyTypeRecord : public BaseDomain
{
public:
    // Passes the type id straight to BaseDomain and adds no fields.
    explicit AnyTypeRecord(int typeId) : BaseDomain(typeId) {}
};
