/*
 * Creates transfers by kind through a process-wide map from kind to factory; one mutex guards
 * every lookup and change. Each register function keeps a static registration that puts its
 * factory into the map once. At process exit the registration removes the entry, if it is still
 * its own, and deletes the factory. connectDeviceTransfer chains lookup, creation, open and
 * connect, deleting the new transfer at whichever step fails, so the caller gets either a
 * connected transfer or nothing.
 */
#include "TransferFactory.h"

#include <new>

#include "DeviceInfoEx.h"
#include "ITransfer.h"
#include "TCPTransfer.h"
#include "UDPTransfer.h"

ITransfer* UDPTransferFactory::createTransfer(int ipVersion)
{
    return new (std::nothrow) UDPTransfer(ipVersion);
}

ITransfer* TCPTransferFactory::createTransfer(int ipVersion)
{
    return new (std::nothrow) TCPTransfer(ipVersion);
}

TransferFactoryMap& TransferFactoryMap::instance()
{
    static TransferFactoryMap map;
    return map;
}

TransferFactoryMap::~TransferFactoryMap() = default;

void TransferFactoryMap::registerFactory(int kind, TransferFactory* factory)
{
    KVMUTEX_GUARD(guard, m_mutex);
    // operator[] inserts the kind or overwrites its entry; the factory it replaces is not deleted
    // here.
    m_factories[kind] = factory;
}

void TransferFactoryMap::unregisterFactory(int kind)
{
    KVMUTEX_GUARD(guard, m_mutex);
    m_factories.erase(kind);
}

TransferFactory* TransferFactoryMap::getFactory(int kind)
{
    KVMUTEX_GUARD(guard, m_mutex);
    auto it = m_factories.find(kind);
    return it != m_factories.end() ? it->second : nullptr;
}

TransferFactoryRegistration::TransferFactoryRegistration(int kind, TransferFactory* factory, bool owned)
    : m_kind(kind), m_factory(factory), m_owned(owned)
{
    TransferFactoryMap::instance().registerFactory(kind, factory);
}

TransferFactoryRegistration::~TransferFactoryRegistration()
{
    // Only this registration's own entry is removed: a factory registered
    // later for the same kind stays.
    TransferFactoryMap& map = TransferFactoryMap::instance();
    if (map.getFactory(m_kind) == m_factory)
        map.unregisterFactory(m_kind);
    if (m_owned)
        delete m_factory;
}

TransferFactory* registerUDPTransferFactory()
{
    // The map is built before the registration, so it outlives it.
    TransferFactoryMap::instance();
    static TransferFactoryRegistration registration(kTransferKindUDP, new UDPTransferFactory, true);
    return registration.getFactory();
}

TransferFactory* registerTCPTransferFactory()
{
    TransferFactoryMap::instance();
    static TransferFactoryRegistration registration(kTransferKindTCP, new TCPTransferFactory, true);
    return registration.getFactory();
}

int connectDeviceTransfer(const DeviceInfoEx& device, int kind, ITransfer*& transfer, int timeoutMs)
{
    TransferFactory* factory = TransferFactoryMap::instance().getFactory(kind);
    if (factory == nullptr)
        return -217;
    // The IP version is taken from the device address, while the connection goes to the device's
    // connect address.
    ITransfer* created = factory->createTransfer(device.getDeviceAddr().getIPProtoVer());
    if (created == nullptr)
        return -2;
    int rc = created->open();
    // On a failed open or connect the new transfer is deleted and `transfer` keeps whatever it
    // held before.
    if (rc != 0) {
        delete created;
        return rc;
    }
    rc = created->connect(device.getConnectAddr(), timeoutMs);
    if (rc != 0) {
        delete created;
        return rc;
    }
    transfer = created;
    return 0;
}

int connectDeviceTransfer(const DeviceInfoEx& device, int kind, SafePointer<ITransfer>& transfer,
                          int timeoutMs)
{
    ITransfer* created = nullptr;
    int rc = connectDeviceTransfer(device, kind, created, timeoutMs);
    // The pointer is wrapped only on success, so a failed call leaves the caller's SafePointer
    // unchanged.
    if (rc == 0)
        transfer = SafePointer<ITransfer>(created);
    return rc;
}
