#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace vexa {

/// A TCP socket from `from`, a loopback address of our own, connected to `host:port`. Its connect, sends and blocking
/// receives give up after `limit`, and it hangs up with a reset, so that thousands of them leave no ports waiting
/// behind. -1 if it could not connect.
int ConnectFrom(const std::string& from, const std::string& host, uint16_t port, std::chrono::milliseconds limit);

/// The far end hung up, or said something that nobody here wants to hear.
bool HasHungUp(int socket);

} // namespace vexa
