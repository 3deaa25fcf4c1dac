/*
 * Reads the kernel's own figures on TCP sockets and their memory, from two sources. For single
 * sockets, AskForSockets sends one request over netlink, SocketsOnPort reads the replies and keeps
 * those of one port, and SocketOf turns each into a KernelSocket. The figures for the whole
 * network come from text in /proc, which LinesOf splits into words. The netlink side throws when
 * it gets no answer, while the /proc side returns 0 when a line or field is absent.
 */
#include "cloud/kernel_sockets.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/file_descriptor.h"

namespace hk::cloud {
namespace {

/// Asks the kernel for every TCP socket over IPv4, with the memory of each.
platform::FileDescriptor AskForSockets() {
    platform::FileDescriptor link(socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
    if (link.get() < 0) throw std::runtime_error("no socket diagnostics");
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } asked{};
    asked.header.nlmsg_len = sizeof asked;
    asked.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    asked.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    asked.request.sdiag_family = AF_INET;
    asked.request.sdiag_protocol = IPPROTO_TCP;
    // Every state, listening included; SocketsOnPort leaves the listeners out later.
    asked.request.idiag_states = ~0u;
    // Extensions are numbered from 1 and their bits from 0. Without this bit the reply has no
    // memory attribute, and the four memory fields stay 0.
    asked.request.idiag_ext = 1u << (INET_DIAG_SKMEMINFO - 1);
    if (send(link.get(), &asked, sizeof asked, 0) != static_cast<ssize_t>(sizeof asked)) {
        throw std::runtime_error("the socket diagnostics took no question");
    }
    return link;
}

// The length is that of the attributes behind the message, and RTA_NEXT lowers it at each step
// until RTA_OK ends the loop.
KernelSocket SocketOf(const inet_diag_msg& message, int length) {
    KernelSocket found{.state = message.idiag_state,
                       .remotePort = ntohs(message.id.idiag_dport),
                       .unacknowledged = message.idiag_wqueue,
                       .unread = message.idiag_rqueue};
    for (auto* attribute = reinterpret_cast<const rtattr*>(&message + 1); RTA_OK(attribute, length);
         attribute = RTA_NEXT(attribute, length)) {
        if (attribute->rta_type != INET_DIAG_SKMEMINFO) continue;
        const auto* memory = static_cast<const std::uint32_t*>(RTA_DATA(attribute));
        found.received = memory[SK_MEMINFO_RMEM_ALLOC];
        found.receiveBuffer = memory[SK_MEMINFO_RCVBUF];
        found.sendBuffer = memory[SK_MEMINFO_SNDBUF];
        found.sendQueued = memory[SK_MEMINFO_WMEM_QUEUED];
    }
    return found;
}

/// The words of the lines of a file in /proc that start with `prefix`.
std::vector<std::vector<std::string>> LinesOf(const char* file, std::string_view prefix) {
    std::ifstream text(file);
    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(text, line);) {
        if (!line.starts_with(prefix)) continue;
        std::istringstream words(line);
        lines.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    }
    return lines;
}

}  // namespace

std::vector<KernelSocket> SocketsOnPort(int port) {
    const platform::FileDescriptor link = AskForSockets();
    std::vector<KernelSocket> sockets;
    // Aligned because headers are read in place. A datagram longer than this would be cut short.
    alignas(nlmsghdr) char bytes[32 * 1024];
    for (;;) {
        ssize_t read = recv(link.get(), bytes, sizeof bytes, 0);
        if (read <= 0) throw std::runtime_error("the socket diagnostics did not answer");
        // One datagram carries several messages and a dump may take several datagrams, so only the
        // DONE message ends the search.
        for (auto* header = reinterpret_cast<nlmsghdr*>(bytes); NLMSG_OK(header, read);
             header = NLMSG_NEXT(header, read)) {
            if (header->nlmsg_type == NLMSG_DONE) return sockets;
            if (header->nlmsg_type == NLMSG_ERROR) throw std::runtime_error("the socket diagnostics failed");
            const auto& message = *static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
            if (ntohs(message.id.idiag_sport) != port || message.idiag_state == TCP_LISTEN) continue;
            // What remains after the headers is attributes: 16 bytes of netlink header and 72 of
            // message make 88, so a length of 132 leaves 44.
            sockets.push_back(
                SocketOf(message, static_cast<int>(header->nlmsg_len - NLMSG_LENGTH(sizeof message))));
        }
    }
}

std::int64_t HeldOnPort(int port) {
    const auto sockets = SocketsOnPort(port);
    return std::accumulate(sockets.begin(), sockets.end(), std::int64_t{0},
                           [](std::int64_t sum, const KernelSocket& socket) { return sum + socket.held(); });
}

std::int64_t HostTcpBytes() {
    // TCP: inuse 1 orphan 0 tw 1 alloc 1 mem 262, the last in pages.
    for (const auto& words : LinesOf("/proc/net/sockstat", "TCP:")) {
        const auto mem = std::find(words.begin(), words.end(), "mem");
        // With the line above and pages of 4096 bytes, the word after "mem" gives 262 * 4096 =
        // 1073152.
        if (mem != words.end() && mem + 1 != words.end())
            return std::stoll(*(mem + 1)) * sysconf(_SC_PAGESIZE);
    }
    return 0;
}

std::int64_t TcpMemoryPressures() {
    // A line of names, then a line of their values.
    const auto lines = LinesOf("/proc/net/netstat", "TcpExt:");
    if (lines.size() < 2) return 0;
    // Both lines start with the prefix, so a name and its value share an index. A missing name
    // yields the length of the first line, which is past the end of an equally long second line
    // and gives 0.
    const auto name = std::find(lines[0].begin(), lines[0].end(), "TCPMemoryPressures");
    const auto at = static_cast<std::size_t>(name - lines[0].begin());
    return at < lines[1].size() ? std::stoll(lines[1][at]) : 0;
}

}  // namespace hk::cloud
