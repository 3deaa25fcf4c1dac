#pragma once

#include <cstdint>
#include <vector>

namespace hk::cloud {

/// What the kernel holds for one TCP socket, as its socket diagnostics tell it.
struct KernelSocket {
    int state = 0;  ///< As in <netinet/tcp.h>: TCP_ESTABLISHED, TCP_FIN_WAIT1...
    std::uint16_t remotePort = 0;
    /// The bytes handed to the kernel and not yet taken by the peer, and those arrived and not yet read.
    std::uint32_t unacknowledged = 0;
    std::uint32_t unread = 0;
    /// The memory that its queues take, each way, and the sizes the kernel grants them.
    std::uint32_t sendQueued = 0;
    std::uint32_t received = 0;
    std::uint32_t sendBuffer = 0;
    std::uint32_t receiveBuffer = 0;

    std::int64_t held() const { return std::int64_t{sendQueued} + received; }
};

/// The IPv4 sockets of this network whose local port is `port`, in every state but listening: a server's
/// connections, those it has closed and the kernel still keeps included.
std::vector<KernelSocket> SocketsOnPort(int port);

/// The memory that those sockets hold together.
std::int64_t HeldOnPort(int port);

/// The memory of every TCP socket of this network, from /proc/net/sockstat.
std::int64_t HostTcpBytes();

/// How often the kernel has entered TCP memory pressure since it started, from /proc/net/netstat.
std::int64_t TcpMemoryPressures();

}  // namespace hk::cloud
