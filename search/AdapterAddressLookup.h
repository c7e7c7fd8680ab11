#pragma once
// Where the older-protocol classes get the IPv4 addresses of a named local
// adapter. The adapter list of the machine is read elsewhere in the search
// library; these classes take it through this lookup so that tests (and any
// other caller) can hand in adapters of their own, for example veth ends
// inside a network namespace.

#include <functional>
#include <string>
#include <vector>

// The IPv4 address texts of the adapter with exactly that name, in the
// adapter's order; empty when there is no such adapter or it has no address.
using AdapterAddressLookup = std::function<std::vector<std::string>(const std::string& adapterName)>;

// The lookup that objects use when they were given none: the one installed
// here, else the local adapter table (getAdapterIPAddresses).
void setDefaultAdapterAddressLookup(AdapterAddressLookup lookup);
AdapterAddressLookup defaultAdapterAddressLookup();
