#include "cloud/server/http_server.h"

// Beast speaks of text in the standard library's views, as the rest of the cloud does.
#define BOOST_BEAST_USE_STD_STRING_VIEW

#include <algorithm>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sys/resource.h>

#include "cloud/database.h"
#include "cloud/server/connection.h"

namespace hk::cloud {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using Steady = std::chrono::steady_clock;

/// Reading and writing take little next to the storage, so a few threads wait on every connection at once.
constexpr int kIoThreads = 2;

constexpr int kMaxConnections = 4096;
/// Files that are open beside the connections: the listener, the database and its journal, the daytime
/// server's socket, the log.
constexpr int kSpareFiles = 64;

/// Keeps the listener from spinning while the process is out of files.
constexpr auto kPauseAfterFailure = std::chrono::milliseconds(50);
/// How often the log may count the refusals and the storage's failures.
constexpr auto kTallyPeriod = std::chrono::seconds(5);

/// Raises the soft limit on open files as far as the connections need, and answers how many fit in it.
int RaiseFileLimit() {
    rlimit limit{};
    const rlim_t wanted = kMaxConnections + kSpareFiles;
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < wanted) {
        limit.rlim_cur = std::min(wanted, limit.rlim_max);
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    const int fit = static_cast<int>(std::min<rlim_t>(limit.rlim_cur, wanted)) - kSpareFiles;
    if (fit < kMaxConnections) {
        spdlog::warn("only {} files may be open, so only {} connections are", limit.rlim_cur,
                     std::max(fit, 1));
    }
    return std::max(fit, 1);
}

tcp::endpoint Resolve(const std::string& host, int port) {
    asio::io_context io;
    beast::error_code error;
    const auto found = tcp::resolver(io).resolve(host, std::to_string(port), tcp::resolver::passive, error);
    if (error || found.empty()) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    return *found.begin();
}

}  // namespace

class HttpServer::Listener {
public:
    Listener(const Database& database, const std::string& host, int port, const ServerLimits& limits)
        : context_(database, limits.perAddress, limits.bufferBytes, RaiseFileLimit()) {
        try {
            const tcp::endpoint endpoint = Resolve(host, port);
            acceptor_.open(endpoint.protocol());
            // Without it a restarted server could not listen while its old connections wind down; a second
            // server on the same port is still refused.
            acceptor_.set_option(tcp::acceptor::reuse_address(true));
            // Taken over by every connection it accepts, from its very first packet.
            acceptor_.set_option(asio::socket_base::send_buffer_size(kSocketSendBytes));
            acceptor_.set_option(asio::socket_base::receive_buffer_size(kSocketReceiveBytes));
            acceptor_.bind(endpoint);
            // A short backlog drops connections as soon as a few players arrive together.
            acceptor_.listen(asio::socket_base::max_listen_connections);
        } catch (const boost::system::system_error&) {
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
        }
        Accept();
        AwaitTally();
        for (int i = 0; i < kIoThreads; ++i) threads_.emplace_back([this] { io_.run(); });
        threads_.emplace_back([this] { door_.run(); });
    }

    /// Cuts what is still arriving at once; what the storage has begun is answered, within a grace. What it
    /// calls throws only when memory or threads run out, which ends the process anyway.
    ~Listener() {  // NOLINT(bugprone-exception-escape)
        context_.stopping = true;
        asio::post(strand_, [this] {
            acceptor_.close();
            pause_.cancel();
            tally_.cancel();
        });
        for (const auto& connection : context_.connections.Open()) connection->Stop(false);
        // What waits for the storage is answered busy, and what it has begun is cut short.
        context_.dispatch.Stop();
        if (!context_.connections.AwaitNone(Steady::now() + kStopGrace)) {
            for (const auto& connection : context_.connections.Open()) connection->Stop(true);
        }
        running_.reset();
        opened_.reset();
        threads_.clear();
        context_.tally.Log();
    }

    int port() const { return acceptor_.local_endpoint().port(); }

private:
    void Accept() {
        acceptor_.async_accept(asio::make_strand(io_), beast::bind_front_handler(&Listener::OnAccept, this));
    }

    void OnAccept(beast::error_code error, tcp::socket socket) {
        if (!acceptor_.is_open() || context_.stopping) return;
        if (error) {
            pause_.expires_after(kPauseAfterFailure);
            pause_.async_wait([this](beast::error_code cancelled) {
                if (!cancelled) Accept();
            });
            return;
        }
        const auto remote = socket.remote_endpoint(error);
        // A connection that its client has reset already goes as it came; otherwise it is counted in.
        if (!error) {
            const std::uint64_t client = ClientOf(remote.address());
            if (const auto refused = context_.admission.Admit(client)) {
                context_.tally.Count(*refused);
                // Reset rather than closed in turn, so that a stranger who keeps coming back leaves nothing
                // waiting here to time out.
                socket.set_option(asio::socket_base::linger(true, 0), error);
            } else {
                socket.set_option(tcp::no_delay(true), error);
                // Whatever ends the connection without the server's say, as a client that runs out of
                // time does, resets it, so that the kernel keeps nothing of it; see `ClientConnection`.
                socket.set_option(asio::socket_base::linger(true, 0), error);
                auto connection = std::make_shared<ClientConnection>(context_, std::move(socket), client);
                context_.connections.Add(connection);
                connection->Start();
            }
        }
        Accept();
    }

    void AwaitTally() {
        tally_.expires_after(kTallyPeriod);
        tally_.async_wait([this](beast::error_code cancelled) {
            if (cancelled) return;
            context_.tally.Log();
            AwaitTally();
        });
    }

    ServerContext context_;
    asio::io_context io_{kIoThreads};
    /// Keeps the threads running while the storage has requests to answer and no connection waits on a read.
    asio::executor_work_guard<asio::io_context::executor_type> running_ = asio::make_work_guard(io_);
    /// The door has a thread of its own: behind the connections' work, it would take one newcomer in each
    /// round of the I/O threads, and a crowd that keeps reconnecting would fill the kernel's queue of
    /// newcomers, where a player's connection would wait for its retries, seconds at a time.
    asio::io_context door_{1};
    asio::executor_work_guard<asio::io_context::executor_type> opened_ = asio::make_work_guard(door_);
    asio::strand<asio::io_context::executor_type> strand_ = asio::make_strand(door_);
    tcp::acceptor acceptor_{strand_};
    asio::steady_timer pause_{strand_};
    asio::steady_timer tally_{strand_};
    std::vector<std::jthread> threads_;
};

HttpServer::HttpServer(const Database& database, const std::string& host, int port, ServerLimits limits)
    : listener_(std::make_unique<Listener>(database, host, port, limits)) {}

HttpServer::~HttpServer() = default;

int HttpServer::port() const {
    return listener_->port();
}

std::string HttpServer::Url(const std::string& host, int port) {
    beast::error_code error;
    const auto address = asio::ip::make_address(host, error);
    if (!error && address.is_v6()) return fmt::format("http://[{}]:{}", host, port);
    return fmt::format("http://{}:{}", host, port);
}

}  // namespace hk::cloud
