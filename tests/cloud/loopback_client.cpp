/*
 * Plays HTTP clients against a server on the loopback network, from one raw connection to whole
 * crowds. In a LoopbackClient, Listen drains the socket and Keep either stores all bytes for
 * ReadAnswer and ReadToEnd or, when skimming, keeps only the heads for Skimmed. LargeReaders
 * drives many skimming clients from its caller's thread, one pass for each Step. BodyCrowd and
 * BackupRoundTrips instead give each player a thread and a client, the first until a deadline and
 * the second for a number of rounds. A lost connection is remembered in closed_ and not thrown, so
 * callers learn of it from the results.
 */
#include "cloud/loopback_client.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include "cloud/protocol.h"
#include "cloud/storage/rows.h"

namespace hk::cloud {
namespace {

using Clock = std::chrono::steady_clock;

/// Bounds a connect or a send to a server that takes nothing, so that no attack waits on it for ever.
constexpr timeval kSendPatience{.tv_sec = 3, .tv_usec = 0};
// Waits for bytes are cut into such steps, so a deadline is noticed at most about this late.
constexpr auto kPollStep = std::chrono::milliseconds(20);
/// More than any head that the server sends, so that a skimming client looks for its end only this far.
constexpr std::size_t kMostHeadBytes = 1024;

// Returns 0 if the header is absent. The name is matched in lower case, since servers may spell it
// either way, and with the line break before it, so that a longer name with the same ending does
// not match.
std::size_t ContentLength(std::string_view head) {
    static constexpr std::string_view kName = "\r\ncontent-length:";
    std::string lower(head);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const std::size_t at = lower.find(kName);
    if (at == std::string::npos) return 0;
    return std::strtoull(lower.c_str() + at + kName.size(), nullptr, 10);
}

}  // namespace

LoopbackClient::LoopbackClient(int port, int from, LoopbackReading reading)
    : port_(port), from_(from), reading_(reading), socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is chosen at connect, so that thousands of clients from one address do not run out of them.
    const int yes = 1;
    setsockopt(socket_.get(), IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    setsockopt(socket_.get(), SOL_SOCKET, SO_SNDTIMEO, &kSendPatience, sizeof kSendPatience);
    // Before the connection, which settles the window that the server may fill.
    if (reading.receiveBytes > 0) {
        setsockopt(socket_.get(), SOL_SOCKET, SO_RCVBUF, &reading.receiveBytes, sizeof reading.receiveBytes);
    }
    // The number counts from 1, which is the server's own loopback address; 2 is the next one, and
    // so on. Port 0 leaves the choice to the kernel.
    const sockaddr_in source{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK - 1 + from)}};
    const sockaddr_in server{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // If the bind fails, no connect is tried, and the client starts out closed.
    closed_ = bind(socket_.get(), reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
              connect(socket_.get(), reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0;
}

// A send cut short counts as failed. Empty bytes still give true while the connection stands,
// which the readers of a BodyCrowd need, as they have no separate body. MSG_NOSIGNAL keeps a
// closed peer from ending the process with SIGPIPE.
bool LoopbackClient::Send(std::string_view bytes) {
    return !closed_ && send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                           static_cast<ssize_t>(bytes.size());
}

bool LoopbackClient::HungUp() {
    Listen(std::chrono::milliseconds(0));
    return closed_;
}

// True means that the old connection was lost, not that the new one stands. The whole client is
// replaced, so bytes heard and heads skimmed but not yet fetched are gone.
bool LoopbackClient::Reconnected() {
    if (!HungUp()) return false;
    *this = LoopbackClient(port_, from_, reading_);
    return true;
}

// Drops at most 4 KiB a call, however much is asked for, and with 0 only checks the connection.
bool LoopbackClient::Sip(std::size_t bytes) {
    if (closed_) return false;
    char dropped[4 * 1024];
    if (bytes > 0 && recv(socket_.get(), dropped, std::min(bytes, sizeof dropped), MSG_DONTWAIT) == 0) {
        closed_ = true;
    }
    // POLLRDHUP shows the server's close even while unread bytes are queued before it; recv would
    // return 0 only after the last of them.
    pollfd waiting{.fd = socket_.get(), .events = POLLRDHUP, .revents = 0};
    if (poll(&waiting, 1, 0) > 0 && (waiting.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) closed_ = true;
    return !closed_;
}

std::string LoopbackClient::ReadToEnd(std::chrono::milliseconds patience) {
    // Returns a copy and leaves the text in place, so a later call returns it again with whatever
    // has come since.
    for (const auto until = Clock::now() + patience; !closed_ && Clock::now() < until;) Listen(kPollStep);
    return heard_;
}

std::string LoopbackClient::ReadAnswer(std::chrono::milliseconds patience) {
    // The buffer is checked before the clock and the connection, so an answer that came together
    // with the server's close is still returned.
    for (const auto until = Clock::now() + patience;; Listen(kPollStep)) {
        const std::size_t head = heard_.find("\r\n\r\n");
        if (head != std::string::npos) {
            // A head of 100 bytes and a content length of 42 make an answer of 100 + 4 + 42 = 146
            // bytes. What follows belongs to the next pipelined answer.
            const std::size_t length = head + 4 + ContentLength(std::string_view(heard_).substr(0, head));
            if (heard_.size() >= length) {
                std::string answer = heard_.substr(0, length);
                // A copy, so that a client that has read a large answer keeps none of its room.
                heard_ = heard_.substr(length);
                return answer;
            }
        }
        // Here the result may be empty or only part of an answer.
        if (closed_ || Clock::now() >= until) return std::exchange(heard_, {});
    }
}

void LoopbackClient::Listen(std::chrono::milliseconds patience) {
    if (closed_) return;
    pollfd waiting{.fd = socket_.get(), .events = POLLIN, .revents = 0};
    if (patience.count() > 0) poll(&waiting, 1, static_cast<int>(patience.count()));
    char bytes[16 * 1024];
    for (;;) {
        const ssize_t read = recv(socket_.get(), bytes, sizeof bytes, MSG_DONTWAIT);
        if (read > 0) {
            Keep(std::string_view(bytes, static_cast<std::size_t>(read)));
            continue;
        }
        // A read of 0 is the server's close. Running out of bytes for now leaves the connection
        // open; other errors count as closed.
        closed_ = read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        return;
    }
}

// On the server's side this is the connection's remote port. It is 0 if the socket has no name to
// give.
int LoopbackClient::localPort() const {
    sockaddr_in local{};
    socklen_t size = sizeof local;
    getsockname(socket_.get(), reinterpret_cast<sockaddr*>(&local), &size);
    return ntohs(local.sin_port);
}

std::vector<std::string> LoopbackClient::Skimmed() {
    Listen(std::chrono::milliseconds(0));
    return std::exchange(skimmed_, {});
}

void LoopbackClient::Keep(std::string_view bytes) {
    if (!reading_.skims) {
        heard_.append(bytes);
        return;
    }
    // Between calls, a bodyLeft_ above 0 means that head_ is complete and its body is still
    // passing; otherwise head_ holds the start of the next head, or nothing. One read may finish
    // several answers.
    while (!bytes.empty()) {
        if (bodyLeft_ > 0) {
            const std::size_t skipped = std::min(bodyLeft_, bytes.size());
            bytes.remove_prefix(skipped);
            bodyLeft_ -= skipped;
            if (bodyLeft_ == 0) skimmed_.push_back(std::exchange(head_, {}));
            continue;
        }
        // The end of the head may be split between this read and the last.
        const std::size_t kept = head_.size();
        head_.append(bytes.substr(0, std::min(bytes.size(), kMostHeadBytes)));
        // Steps back 3 bytes to find a split end. If 50 bytes were kept and the last three are the
        // start of the blank line, the search begins at 47 and finds it there, and 47 + 4 - 50 = 1
        // byte is taken from the new read.
        const std::size_t end = head_.find("\r\n\r\n", kept < 3 ? 0 : kept - 3);
        if (end == std::string::npos) {
            bytes.remove_prefix(head_.size() - kept);
            continue;
        }
        bytes.remove_prefix(end + 4 - kept);
        head_.resize(end + 4);
        bodyLeft_ = ContentLength(head_);
        if (bodyLeft_ == 0) skimmed_.push_back(std::exchange(head_, {}));
    }
}

LargeReaders::LargeReaders(int port, int from, int clients, int perAddress, LargeReads reads)
    : reads_(std::move(reads)) {
    readers_.reserve(static_cast<std::size_t>(clients));
    for (int i = 0; i < clients; ++i) {
        // With 100 clients per address, clients 0 to 99 share the first address and client 100
        // starts the next.
        readers_.push_back({LoopbackClient(port, from + i / perAddress,
                                           {.skims = true, .receiveBytes = reads_.receiveBytes})});
    }
}

void LargeReaders::Step() {
    // Within the server's wait for a next request.
    constexpr auto kAskAgain = std::chrono::seconds(1);
    for (Reader& reader : readers_) {
        // Answers are fetched before the check for a hang-up, because reconnecting discards the
        // heads that the client still holds.
        for (const std::string& head : reader.client.Skimmed()) {
            --reader.owed;
            // Until one of them has been answered 200, a reader asks for nothing but large answers.
            if (head.starts_with("HTTP/1.1 200 ")) {
                reader.served = true;
            } else if (!head.starts_with("HTTP/1.1 503 ")) {
                unexpected_.push_back(StatusLineOf(head));
            }
        }
        if (reader.client.Reconnected()) {
            ++hangUps_;
            // The old connection's answers will not come any more; left as it was, this count
            // would keep the reader from ever asking again.
            reader.owed = 0;
            reader.served = false;
        }
        if (reader.owed > 0) continue;
        if (!reader.served) {
            // All are sent at once without waiting, and the reader asks again only when each has
            // been answered or the connection is lost.
            for (int i = 0; i < reads_.pipelined; ++i) reader.client.Send(reads_.large);
            reader.owed = reads_.pipelined;
            reader.asked = Clock::now();
        } else if (Clock::now() - reader.asked > kAskAgain) {
            reader.client.Send(reads_.small);
            reader.owed = 1;
            reader.asked = Clock::now();
        }
    }
}

// Counts the readers served on their present connection, so the number falls again when the server
// hangs up on one.
int LargeReaders::served() const {
    return static_cast<int>(
        std::count_if(readers_.begin(), readers_.end(), [](const Reader& reader) { return reader.served; }));
}

namespace {

/// What a reader of a `BodyLoad` reads, and the record it is read from.
constexpr std::string_view kReadMember = "keep";
/// Between tries on a connection that the server did not answer, so that a refused player does not spin.
constexpr auto kCrowdPause = std::chrono::milliseconds(10);

std::string BackupOf(const Credentials& player) {
    return "Backup/" + player.id;
}

}  // namespace

void BodyLoad::PutReadersBackups(Rows& rows) const {
    // Writers take the first player numbers and readers the next: with 3 writers and 2 readers,
    // rows are put for players 3 and 4. The body goes in unquoted, so it must be a JSON value.
    for (int reader = writers; reader < writers + readers; ++reader) {
        rows.Put("Backup", player(reader).id, fmt::format(R"({{"{}":1,"bulk":{}}})", kReadMember, body));
    }
}

// Stays below the wanted size unless one element already exceeds it. For the element 12 and 10
// bytes it makes [12,12], which is 7 bytes, since a third element would bring it to 10.
std::string ArrayOf(std::string_view element, std::size_t bytes) {
    std::string array = "[";
    array.append(element);
    while (array.size() + element.size() + 2 < bytes) array.append(",").append(element);
    return array + ']';
}

BodyCrowd::BodyCrowd(int port, int from, const BodyLoad& load, Clock::time_point until) {
    for (int player = 0; player < load.writers + load.readers; ++player) {
        const Credentials credentials = load.player(player);
        const std::string authorization = ToAuthorization(credentials);
        const bool writes = player < load.writers;
        // The writers share the one body, so that the crowd holds it once.
        std::string head =
            writes ? RequestHead("write?path=" + BackupOf(credentials), authorization, load.body.size())
                   : RequestFor(fmt::format("read?path={}/{}", BackupOf(credentials), kReadMember),
                                authorization, "");
        // Only a view, so the load must outlive the crowd's threads.
        const std::string_view body = writes ? std::string_view(load.body) : std::string_view();
        players_.emplace_back([this, port, until, head = std::move(head), body,
                               address = from + player % load.addresses](const std::stop_token& stop) {
            LoopbackClient client(port, address);
            // Checked only between requests, so a player may run past the deadline by one request
            // and the wait for its answer.
            while (!stop.stop_requested() && Clock::now() < until) {
                client.Reconnected();
                const std::string answer = client.Send(head) && client.Send(body) ? client.ReadAnswer() : "";
                if (answer.empty()) {
                    std::this_thread::sleep_for(kCrowdPause);
                    continue;
                }
                // Counts refusals too, while taken_ grows only for a 200.
                ++answered_;
                taken_ += answer.starts_with("HTTP/1.1 200 ");
            }
        });
    }
}

BackupRoundTrips::BackupRoundTrips(int players, const std::function<Credentials(int player)>& player,
                                   std::string backup)
    : backup_(std::move(backup)) {
    for (int number = 0; number < players; ++number) {
        const Credentials credentials = player(number);
        const std::string path = BackupOf(credentials);
        const std::string authorization = ToAuthorization(credentials);
        // Built once here, so that rounds and repeated plays spend no time on making requests.
        requests_.emplace_back(RequestFor("write?path=" + path, authorization, backup_),
                               RequestFor("read?path=" + path, authorization, ""));
    }
}

int BackupRoundTrips::Play(int port, int rounds) const {
    std::atomic<int> whole = 0;
    {
        // The threads join at the end of this block, so the count is final before it is returned.
        std::vector<std::jthread> players;
        for (const auto& [write, read] : requests_) {
            players.emplace_back([&, rounds] {
                LoopbackClient client(port);
                for (int round = 0; round < rounds; ++round) {
                    client.Send(write);
                    const bool written = client.ReadAnswer().starts_with("HTTP/1.1 200 ");
                    client.Send(read);
                    // Compares size, not content: the head comes on top of the body, so an answer
                    // with the whole backup is longer than the backup. The backup must therefore
                    // be larger than a refusal.
                    const bool readBack = client.ReadAnswer().size() > backup_.size();
                    whole += written && readBack;
                }
            });
        }
    }
    return whole;
}

std::string StatusLineOf(std::string_view answer) {
    return std::string(answer.substr(0, answer.find("\r\n")));
}

std::string RequestFor(std::string_view target, std::string_view authorization, std::string_view body) {
    return RequestHead(target, authorization, body.size()).append(body);
}

// The caller must send exactly bodyBytes after this head, or the server will misjudge where the
// next request starts.
std::string RequestHead(std::string_view target, std::string_view authorization, std::size_t bodyBytes) {
    return fmt::format(
        "POST /v1/{} HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\nContent-Type: {}\r\n"
        "Content-Length: {}\r\n\r\n",
        target, authorization, kJsonType, bodyBytes);
}

// Raises the soft limit only, and no further than the hard one: from 1024, with a hard limit of
// 4096, a wish for 10000 gives 4096.
void AllowOpenFiles(int wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= static_cast<rlim_t>(wanted)) return;
    limit.rlim_cur = std::min(static_cast<rlim_t>(wanted), limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
}

std::int64_t ResidentBytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // The figure is in kB, so 2048 becomes 2097152 bytes; stoll skips the padding before it
        // and stops at the unit.
        if (line.starts_with("VmRSS:")) return std::stoll(line.substr(6)) * 1024;
    }
    return 0;
}

}  // namespace hk::cloud
