#pragma once
// Transfers are made by kind (1 UDP, 2 TCP) through TransferFactoryMap, a
// process-wide map from kind to factory. The two factories are registered on
// first use by registerUDPTransferFactory / registerTCPTransferFactory, which
// every user of the map calls before it asks for a transfer.

#include <map>

#include "KVMutex.h"
#include "SafePointer.h"

class DeviceInfoEx;
class ITransfer;

class TransferFactory
{
public:
    virtual ~TransferFactory() = default;
    // A new transfer for the IP version (2 IPv6, else IPv4), or null when
    // memory runs out. The caller owns it.
    virtual ITransfer* createTransfer(int ipVersion) = 0;
};

class UDPTransferFactory : public TransferFactory
{
public:
    ITransfer* createTransfer(int ipVersion) override;
};

class TCPTransferFactory : public TransferFactory
{
public:
    ITransfer* createTransfer(int ipVersion) override;
};

class TransferFactoryMap
{
public:
    // The single map, built on first use, destroyed at process exit.
    static TransferFactoryMap& instance();

    virtual ~TransferFactoryMap();
    TransferFactoryMap(const TransferFactoryMap&) = delete;
    TransferFactoryMap& operator=(const TransferFactoryMap&) = delete;

    // Stores the factory for the kind, replacing an earlier one. The map does
    // not own factories.
    void registerFactory(int kind, TransferFactory* factory);
    void unregisterFactory(int kind);
    // The kind's factory, or null.
    TransferFactory* getFactory(int kind);

private:
    TransferFactoryMap() = default;

    std::map<int, TransferFactory*> m_factories;
    KVMutex m_mutex;
};

// A registered factory for the life of the process; its destructor removes
// the kind from the map.
class TransferFactoryRegistration
{
public:
    // `owned`: the registration made the factory itself and deletes it.
    TransferFactoryRegistration(int kind, TransferFactory* factory, bool owned);
    virtual ~TransferFactoryRegistration();
    TransferFactoryRegistration(const TransferFactoryRegistration&) = delete;
    TransferFactoryRegistration& operator=(const TransferFactoryRegistration&) = delete;

    virtual TransferFactory* getFactory() const { return m_factory; }

private:
    int m_kind;
    TransferFactory* m_factory;
    bool m_owned;
};

// On the first call make the factory, register it (kind 1 / kind 2) and keep
// its registration until process exit; every call returns the factory.
TransferFactory* registerUDPTransferFactory();
TransferFactory* registerTCPTransferFactory();

// Looks up the factory of `kind`, creates a transfer for the IP version of
// the device's address, opens it and connects it to the device's connect
// address within `timeoutMs`. 0 and the transfer, or an error code (-217 no
// factory, -2 no transfer, the open or connect code) and nothing.
int connectDeviceTransfer(const DeviceInfoEx& device, int kind, ITransfer*& transfer, int timeoutMs);
int connectDeviceTransfer(const DeviceInfoEx& device, int kind, SafePointer<ITransfer>& transfer,
                          int timeoutMs);
