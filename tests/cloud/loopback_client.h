#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <sys/types.h>

#include "cloud/protocol.h"
#include "platform/file_descriptor.h"

namespace hk::cloud {

class Rows;

/// How a loopback client takes what the server sends.
struct LoopbackReading {
    /// Keeps only the heads of the answers, dropping each body as it arrives, so that a client that reads
    /// many large answers holds none of them: see `LoopbackClient::Skimmed`.
    bool skims = false;
    /// The socket's receive buffer, which bounds what the server can hand over before it is read; 0 leaves
    /// the system's own.
    int receiveBytes = 0;
};

/// A client over loopback that sends whatever bytes it is given, as the game's client never would. It
/// connects from 127.0.0.`from`, so that a number stands for a distinct client address, and it keeps what
/// the server has sent so far.
class LoopbackClient {
public:
    /// Does not wait for the server to accept. A client that could not connect counts as hung up.
    explicit LoopbackClient(int port, int from = 1, LoopbackReading reading = {});

    /// False once the server takes no more, or when it has taken nothing for a few seconds.
    bool Send(std::string_view bytes);

    /// Whether the server hung up, without waiting for it.
    bool HungUp();

    /// If the server hung up, connects again from the same address, and answers whether it did.
    bool Reconnected();

    /// Reads at most `bytes` of what has arrived without waiting, and drops them, as a client that reads
    /// slowly would; 0 reads nothing. Answers whether the server is still there, which it tells without
    /// reading the rest.
    bool Sip(std::size_t bytes);

    /// Everything the server sent until it hung up, or until `patience` ran out.
    std::string ReadToEnd(std::chrono::milliseconds patience = std::chrono::seconds(5));

    /// The next whole answer, head and body, or what there is of it once `patience` runs out or the server
    /// hangs up. What follows it is kept for the next call.
    std::string ReadAnswer(std::chrono::milliseconds patience = std::chrono::seconds(5));

    /// For a client that skims: the heads of the answers that have arrived whole since the last call, taking
    /// what has arrived without waiting for more.
    std::vector<std::string> Skimmed();

    /// The port it connected from, which tells its connection apart on the server's side.
    int localPort() const;

    /// What has arrived and not yet been taken by `ReadAnswer`.
    const std::string& heard() const { return heard_; }

private:
    /// Takes what has arrived, waiting for it at most `patience`.
    void Listen(std::chrono::milliseconds patience);

    /// Keeps bytes that the server sent, or for a client that skims only what belongs to a head.
    void Keep(std::string_view bytes);

    int port_;
    int from_;
    LoopbackReading reading_;
    platform::FileDescriptor socket_;
    std::string heard_;
    bool closed_ = false;
    /// For a client that skims: the head whose body is arriving, the bytes of that body still to come, and
    /// the heads of the answers that have arrived whole.
    std::string head_;
    std::size_t bodyLeft_ = 0;
    std::vector<std::string> skimmed_;
};

/// What a crowd of `LargeReaders` asks for.
struct LargeReads {
    /// A request whose answer is large, and one whose answer is small.
    std::string large;
    std::string small;
    /// Large requests sent at once, each time the last have all been answered.
    int pipelined = 1;
    /// Small for clients that read slowly.
    int receiveBytes = 0;
};

/// Loopback clients that each ask for a large answer until one has come whole with a 200, and then stay,
/// asking for a small one now and then so that the server keeps them. They skim every answer, so that what
/// the server sent is held only by the server.
class LargeReaders {
public:
    /// `perAddress` of them from each address, from 127.0.0.`from` on.
    LargeReaders(int port, int from, int clients, int perAddress, LargeReads reads);

    /// Takes what has arrived, and asks again where a client is owed nothing. A client that the server cut
    /// off connects again and starts over. Meant to be called every few tens of milliseconds.
    void Step();

    /// The clients that have read a large answer whole since they last connected.
    int served() const;
    int hangUps() const { return hangUps_; }
    /// The status lines of answers that were neither 200 nor 503.
    const std::vector<std::string>& unexpected() const { return unexpected_; }

private:
    struct Reader {
        LoopbackClient client;
        int owed = 0;
        bool served = false;
        std::chrono::steady_clock::time_point asked;
    };

    LargeReads reads_;
    std::vector<Reader> readers_;
    int hangUps_ = 0;
    std::vector<std::string> unexpected_;
};

/// Players who send bodies of one shape and read inside records that hold them: writers that each write
/// `body` to a backup of their own, and readers that each read one small member of a backup that also
/// holds `body`, so that what a read inside a record costs shows.
struct BodyLoad {
    std::string body;
    /// The credentials of the load's player of that number, writers first.
    std::function<Credentials(int player)> player;
    int writers = 64;
    int readers = 64;
    /// The players take turns on this many addresses.
    int addresses = 8;

    /// Puts in the backups that the readers read inside, as a server that let any body in stored them.
    void PutReadersBackups(Rows& rows) const;
};

/// A body of about `bytes` that is one array of `element` again and again, such as "[0]" or "{}".
std::string ArrayOf(std::string_view element, std::size_t bytes);

/// The players of a load, a thread each, from 127.0.0.`from` on, each sending its request and reading the
/// answer again and again until `until`, and connecting again when the server cuts it off. The load has to
/// outlive it; it waits for its players when it goes.
class BodyCrowd {
public:
    BodyCrowd(int port, int from, const BodyLoad& load, std::chrono::steady_clock::time_point until);

    /// Waits until every player has stopped.
    void Join() { players_.clear(); }

    /// The answers that the players have read whole, and those of them that took their request.
    int answered() const { return answered_; }
    int taken() const { return taken_; }

private:
    std::atomic<int> answered_ = 0;
    std::atomic<int> taken_ = 0;
    // Last, so that they stop before the rest goes.
    std::vector<std::jthread> players_;
};

/// Players who each back up `backup` and read it back, round after round, a thread and a connection each.
class BackupRoundTrips {
public:
    BackupRoundTrips(int players, const std::function<Credentials(int player)>& player, std::string backup);

    /// Plays that many rounds on the server at `port`, and answers the round trips whose write was taken
    /// and whose read brought the backup back.
    int Play(int port, int rounds) const;

private:
    std::string backup_;
    /// Each player's write and read.
    std::vector<std::pair<std::string, std::string>> requests_;
};

/// The start of a read's header, which a slow client may leave unfinished.
inline const std::string kReadLine = "POST /v1/read?path=Version HTTP/1.1\r\n";
/// As much of that header as a request needs to be served, to which the rest of its fields may be added.
inline const std::string kReadStart = kReadLine + "Host: a\r\n";

/// The first line of an answer, or all of it if it has no end of line.
std::string StatusLineOf(std::string_view answer);

/// A request for `/v1/TARGET` as the game sends it, on a connection that stays open.
std::string RequestFor(std::string_view target, std::string_view authorization, std::string_view body);

/// What comes before a body of that length, for a body that many requests share.
std::string RequestHead(std::string_view target, std::string_view authorization, std::size_t bodyBytes);

/// Raises this process's soft limit on open files to `wanted`, or as near as the hard limit lets it.
void AllowOpenFiles(int wanted);

/// The resident memory of a process, from /proc; 0 when it has gone.
std::int64_t ResidentBytes(pid_t process);

}  // namespace hk::cloud
