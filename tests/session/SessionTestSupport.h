#pragma once
// Helpers of the session tests: a simulated device on a loopback address and
// sessions connected to it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "DeviceInfoEx.h"
#include "HostNetwork.h"
#include "SDKSession.h"
#include "SimSessionDevice.h"

namespace sessiontest {

inline constexpr const char* kUser = "admin";
inline constexpr const char* kPassword = "12345";
// The same credentials scrambled, worked out by hand with RC4 and base64.
inline constexpr const char* kScrambledUser = "2yvCIbyu";
inline constexpr const char* kScrambledPassword = "i32cfOeu";

// Two adapters a device starts with.
std::vector<sim::SimAdapter> defaultAdapters();

// Starts `device` on a free port of `ip` with the default credentials and adapters.
bool startDevice(sim::SimSessionDevice& device, const std::string& ip = "127.0.0.1");

// A target for the device (IPv4 unless the address holds a colon).
DeviceInfoEx targetOf(const sim::SimSessionDevice& device, const std::string& user = kUser,
                      const std::string& password = kPassword);

// A session connected to the device, not logged in and not registered.
// Empty when the connection fails.
SafePointer<SDKSession> connectSession(const sim::SimSessionDevice& device, int requestTimeoutMs = 5000);
// The same, logged in.
SafePointer<SDKSession> loginSession(const sim::SimSessionDevice& device, int requestTimeoutMs = 5000);

// A TCP port of `ip` on which nothing listens (a connection is refused).
std::uint16_t unusedTcpPort(const std::string& ip);

// Polls the condition every few milliseconds; false after timeoutMs.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);

HostNetwork toHostNetwork(const sim::SimAdapter& adapter);
sim::SimAdapter toSimAdapter(const HostNetwork& network);

} // namespace sessiontest
