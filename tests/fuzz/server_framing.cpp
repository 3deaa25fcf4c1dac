// Anybody can send the server any bytes, however they frame a request or fail to. The server answers the
// requests in the order they came, and once it has refused one's framing it answers nothing more and hangs
// up: what follows could be a request that a proxy in front of it never saw. So nothing reaches the
// storage but the writes that were answered as done.

// As the server has it, so that both see the same Beast.
#define BOOST_BEAST_USE_STD_STRING_VIEW

#include <atomic>
#include <chrono>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/buffer.hpp>
#include <boost/beast/http.hpp>
#include <netinet/in.h>
#include <poll.h>
#include <spdlog/spdlog.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include "cloud/database.h"
#include "cloud/server/http_server.h"
#include "cloud/storage/storage.h"
#include "fuzz/fuzz_target.h"
#include "platform/file_descriptor.h"

namespace {

using namespace hk::cloud;
namespace http = boost::beast::http;
using Clock = std::chrono::steady_clock;
using hk::fuzz::Check;

/// From the first byte sent to the server letting go of the connection. The input is sent whole at once,
/// so none of the server's own deadlines comes near.
constexpr auto kPatience = std::chrono::seconds(8);

/// What the server may hold of bodies and answers: a declared length within the limit on bodies can overrun
/// it, and so be refused as busy, while every body that the fuzzer sends fits.
constexpr std::size_t kBuffers = 32 * 1024;

/// Counts the transactions that reach the disk.
class CountedConnection final : public hk::cloud::Connection {
public:
    CountedConnection(std::unique_ptr<Connection> inner, std::atomic<int>& commits)
        : inner_(std::move(inner)), commits_(commits) {}

    Table Run(const char* sql, std::initializer_list<std::string> parameters) override {
        Table table = inner_->Run(sql, parameters);
        if (std::string_view(sql) == "COMMIT") ++commits_;
        return table;
    }
    void BeginOn(const std::string& record) override { inner_->BeginOn(record); }
    void BeginAlone() override { inner_->BeginAlone(); }
    void CreateTables() override { inner_->CreateTables(); }
    void Limit(Clock::time_point until) override { inner_->Limit(until); }
    void Interrupt() override { inner_->Interrupt(); }
    bool IsLost() const override { return inner_->IsLost(); }

private:
    std::unique_ptr<Connection> inner_;
    std::atomic<int>& commits_;
};

Backend Counting(Backend backend, std::atomic<int>& commits) {
    backend.connect = [connect = std::move(backend.connect), &commits](Connection::Clock::time_point until,
                                                                       std::stop_token stop) {
        return std::make_unique<CountedConnection>(connect(until, std::move(stop)), commits);
    };
    return backend;
}

/// A request as the standard framing reads it. The server reads the same, up to the first request whose
/// framing it refuses, so these are the requests that its answers are for.
struct Sent {
    std::vector<std::string> authorizations;
    bool writes = false;
    /// Its length or its host is in doubt, or it is too large to be read, so that the server can only refuse
    /// it and hang up.
    bool inDoubt = false;
    bool whole = false;
};

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Every request whose header is whole, the last of them perhaps without all of its body.
std::vector<Sent> RequestsIn(std::string_view bytes) {
    std::vector<Sent> requests;
    for (;;) {
        // Empty lines before a request line are passed over.
        while (bytes.starts_with("\r\n")) bytes.remove_prefix(2);
        http::request_parser<http::dynamic_body> parser;
        parser.eager(true);
        parser.header_limit(std::numeric_limits<std::uint32_t>::max());
        parser.body_limit(std::numeric_limits<std::uint64_t>::max());
        boost::beast::error_code error;
        while (!error && !parser.is_done() && !bytes.empty())
            bytes.remove_prefix(parser.put(boost::asio::buffer(bytes.data(), bytes.size()), error));
        if (!parser.is_header_done()) return requests;

        const auto& request = parser.get();
        const std::string_view path = request.target().substr(0, request.target().find('?'));
        constexpr std::string_view kPrefix = "/v1/";
        const auto operation =
            path.starts_with(kPrefix) ? OperationNamed(path.substr(kPrefix.size())) : std::nullopt;
        Sent& sent = requests.emplace_back();
        sent.writes = operation == Operation::Write || operation == Operation::Remove ||
                      operation == Operation::Swap || operation == Operation::RollOver;
        sent.inDoubt = request.count(http::field::content_length) != 1 ||
                       !IsDigits(request[http::field::content_length]) ||
                       request.count(http::field::transfer_encoding) > 0 ||
                       parser.content_length().value_or(0) > kMaxBodyBytes ||
                       request.count(http::field::host) > 1 ||
                       (request.version() == 11 && request.count(http::field::host) == 0);
        sent.whole = parser.is_done();
        const auto [first, last] = request.equal_range(http::field::authorization);
        for (auto field = first; field != last; ++field) sent.authorizations.emplace_back(field->value());
        if (!sent.whole) return requests;
    }
}

struct Heard {
    unsigned status = 0;
    bool hangsUp = false;
};

/// The answers in what the server sent, leaving out the interim ones such as 100 Continue.
std::vector<Heard> AnswersIn(std::string_view bytes) {
    std::vector<Heard> answers;
    while (!bytes.empty()) {
        http::response_parser<http::string_body> parser;
        parser.eager(true);
        boost::beast::error_code error;
        while (!error && !parser.is_done() && !bytes.empty())
            bytes.remove_prefix(parser.put(boost::asio::buffer(bytes.data(), bytes.size()), error));
        Check(parser.is_done(), "the server sends whole answers");
        const auto& answer = parser.get();
        if (answer.result_int() / 100 != 1) answers.push_back({answer.result_int(), !answer.keep_alive()});
    }
    return answers;
}

/// Whether one of the sockets that this process holds answers to `found`, given its descriptor and inode.
template <typename Found>
bool AnySocket(const Found& found) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename());
        struct stat status {};
        if (fstat(descriptor, &status) == 0 && S_ISSOCK(status.st_mode) && found(descriptor, status.st_ino))
            return true;
    }
    return false;
}

bool IsPeer(int descriptor, const sockaddr_in& end) {
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    return getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0 && size == sizeof peer &&
           peer.sin_port == end.sin_port && peer.sin_addr.s_addr == end.sin_addr.s_addr;
}

/// Sends the input on a connection of its own, says that nothing more comes, and answers what the server
/// sent until it hung up. Returns once the server has closed its end of the connection, which each of the
/// connection's steps holds open, so that none of them is still under way.
std::string Exchange(int port, std::string_view input) {
    const auto until = Clock::now() + kPatience;
    const auto patienceLeft = [&] {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        Check(left > 0,
              "the server takes the connection, and hangs up and lets go of it once the input ends");
        return static_cast<int>(left);
    };
    const auto awaitThat = [&](const auto& holds) {
        while (!holds()) {
            patienceLeft();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    };

    const hk::platform::FileDescriptor socket(::socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in server{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    awaitThat([&] {
        if (connect(socket.get(), reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0)
            return true;
        // The fuzzer's timer interrupts a connection that is being made, which goes on; loopback runs out of
        // ports for a moment while the other programs on this machine hold many.
        Check(errno == EINTR || errno == EALREADY || errno == EISCONN || errno == EADDRNOTAVAIL,
              "the server takes a connection");
        return errno == EISCONN;
    });
    sockaddr_in client{};
    socklen_t size = sizeof client;
    getsockname(socket.get(), reinterpret_cast<sockaddr*>(&client), &size);
    // Found by its peer while it has one; once both ends have hung up, only the inode tells it.
    ino_t serverEnd = 0;
    awaitThat([&] {
        return AnySocket([&](int descriptor, ino_t inode) {
            serverEnd = inode;
            return IsPeer(descriptor, client);
        });
    });

    std::string heard;
    bool ended = false;
    for (bool hungUp = false; !hungUp;) {
        if (!ended && input.empty()) {
            shutdown(socket.get(), SHUT_WR);
            ended = true;
        }
        pollfd ready{.fd = socket.get(), .events = static_cast<short>(POLLIN | (ended ? 0 : POLLOUT))};
        poll(&ready, 1, patienceLeft());
        if (ready.revents & POLLOUT) {
            const ssize_t sent = send(socket.get(), input.data(), input.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            // A server that has stopped reading gets no more.
            if (sent < 0 && errno != EAGAIN) input = {};
            if (sent > 0) input.remove_prefix(sent);
        }
        if (ready.revents & (POLLIN | POLLHUP | POLLERR)) {
            char bytes[4096];
            const ssize_t read = recv(socket.get(), bytes, sizeof bytes, MSG_DONTWAIT);
            if (read > 0) heard.append(bytes, read);
            hungUp = read == 0 || (read < 0 && errno != EAGAIN);
        }
    }
    awaitThat([&] { return !AnySocket([&](int, ino_t inode) { return inode == serverEnd; }); });
    return heard;
}

/// One server for the whole run, over a cloud in a file of its own that is emptied for each input.
class Cloud {
public:
    /// Empties the cloud and opens an account for each player that the requests name, so that no request
    /// writes to the storage but those that change the tree.
    void Prepare(const std::vector<Sent>& requests) {
        scratch_.Empty();
        for (const Sent& request : requests) {
            for (const std::string& authorization : request.authorizations)
                scratch_.database().Handle(FromAuthorization(authorization),
                                           {.operation = Operation::SignIn});
        }
        commits_ = 0;
    }

    int commits() const { return commits_; }
    int port() const { return server_.port(); }

private:
    /// The server logs as it stops at the program's end: the log is made first, so that it goes last.
    std::shared_ptr<spdlog::logger> log_ = spdlog::default_logger();
    std::atomic<int> commits_ = 0;
    hk::fuzz::ScratchCloud scratch_{
        [this](Backend backend) { return Counting(std::move(backend), commits_); }};
    HttpServer server_{scratch_.database(), "127.0.0.1", 0, {.perAddress = 0, .bufferBytes = kBuffers}};
};

}  // namespace

// The input is what a client sends on one connection, byte for byte.
HEARTKEEP_FUZZ_TARGET(server_framing) {
    static Cloud cloud;
    const std::vector<Sent> requests = RequestsIn(input);
    cloud.Prepare(requests);
    const std::vector<Heard> answers = AnswersIn(Exchange(cloud.port(), input));

    int writesDone = 0;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const Heard& answer = answers[i];
        Check(!answer.hangsUp || i + 1 == answers.size(), "an answer that hangs up is the last");
        Check(answer.status != 431 || answer.hangsUp, "a header that is too large ends the connection");
        if (i >= requests.size() || !requests[i].whole || requests[i].inDoubt) {
            Check(answer.hangsUp && answer.status >= 400,
                  "a request that is not whole, or whose length is in doubt, is refused and ends the "
                  "connection");
        } else if (answer.status == 200 && requests[i].writes) {
            ++writesDone;
        }
    }
    Check(cloud.commits() == writesDone,
          "the storage holds the writes that were answered as done, and no other");
}
