#include "cloud/server/http_server.h"

// Beast speaks of text in the standard library's views, as the rest of the cloud does.
#define BOOST_BEAST_USE_STD_STRING_VIEW

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <spdlog/spdlog.h>
#include <sys/resource.h>

#include "cloud/database.h"

namespace hk::cloud {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

/// Reading and writing take little next to the storage, so a few threads wait on every connection at once.
constexpr int kIoThreads = 2;
/// The storage lends at most 16 connections, and each of these threads holds one at a time.
constexpr int kStorageThreads = 16;

constexpr int kMaxConnections = 4096;
/// Files that are open beside the connections: the listener, the database and its journal, the daytime
/// server's socket, the log.
constexpr int kSpareFiles = 64;

/// How long a connection may wait for its next request, or a new one for its first.
constexpr auto kIdleTime = std::chrono::seconds(2);
/// From a request's first byte to its last, however slowly they come.
constexpr auto kRequestTime = std::chrono::seconds(5);
constexpr auto kAnswerTime = std::chrono::seconds(5);
constexpr std::size_t kRequestsPerConnection = 1000;

/// The request line and every header line together. The game's requests need well under 1 KiB.
constexpr std::uint32_t kHeaderBytes = 16 * 1024;
constexpr std::size_t kBufferBytes = 64 * 1024;
constexpr std::size_t kReadBytes = 8 * 1024;

/// Before a refused connection is closed, what the client still sends is read and dropped for a while, so
/// that the refusal is not lost to a reset.
constexpr auto kLingerTime = std::chrono::seconds(1);
constexpr std::size_t kLingerBytes = 1024 * 1024;

/// Keeps the listener from spinning while the process is out of files.
constexpr auto kPauseAfterFailure = std::chrono::milliseconds(50);

constexpr char kTextType[] = "text/plain";
constexpr char kPlainOnly[] = "send a POST with one Content-Length in digits and no encoding";

struct Field {
    std::string_view name;
    std::string WireRequest::*member;
};
constexpr Field kQueryFields[] = {{"path", &WireRequest::path},
                                  {"orderBy", &WireRequest::orderBy},
                                  {"limit", &WireRequest::limit},
                                  {"revision", &WireRequest::revision}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// A `%` without two hex digits after it stands for itself.
std::string Decoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

/// What comes before the first separator, and what after it; all of the text and nothing if there is none.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

}  // namespace

void ReadQuery(std::string_view query, WireRequest& request) {
    bool seen[std::size(kQueryFields)] = {};
    while (!query.empty()) {
        const auto [pair, rest] = Split(query, '&');
        const auto [name, value] = Split(pair, '=');
        query = rest;
        const std::string decodedName = Decoded(name);
        for (std::size_t field = 0; field < std::size(kQueryFields); ++field) {
            if (seen[field] || decodedName != kQueryFields[field].name) continue;
            seen[field] = true;
            request.*kQueryFields[field].member = Decoded(value);
        }
    }
}

Answer Serve(const Database& database, std::string_view operationName, const WireRequest& wire) {
    const auto operation = OperationNamed(operationName);
    if (!operation) return {Status::Invalid, "there is no such operation"};

    Request request{.operation = *operation,
                    .path = wire.path,
                    .json = wire.body,
                    .orderBy = wire.orderBy,
                    .revision = wire.revision};
    std::from_chars(wire.limit.data(), wire.limit.data() + wire.limit.size(), request.limit);
    Answer answer = database.Handle(FromAuthorization(wire.authorization), request);
    if (answer.status == Status::Unavailable) {
        // What went wrong inside is the operator's business and not the caller's.
        spdlog::error("{} failed: {}", NameOf(*operation), answer.text);
        answer.text = "the storage is unavailable";
    }
    return answer;
}

namespace {

class Connection;

/// What the listener and its connections share.
struct Shared {
    const Database& database;
    asio::thread_pool& storage;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::unordered_map<const Connection*, std::weak_ptr<Connection>> connections;

    std::size_t open() {
        const std::lock_guard lock(mutex);
        return connections.size();
    }
};

/// `/v1/OPERATION`, or nothing for any other path.
std::optional<std::string_view> OperationIn(std::string_view path) {
    static constexpr std::string_view kPrefix = "/v1/";
    static constexpr std::size_t kLongestName = 16;
    if (!path.starts_with(kPrefix)) return std::nullopt;
    path.remove_prefix(kPrefix.size());
    const bool named =
        !path.empty() && path.size() <= kLongestName &&
        std::all_of(path.begin(), path.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
    return named ? std::optional(path) : std::nullopt;
}

/// The size limit holds only for a body whose length is declared once, plainly, and that does not unpack
/// into more. Two lengths, even equal ones, are how a request is smuggled past a proxy that reads the other.
bool HasPlainBody(const http::request_header<>& header) {
    if (header.method() != http::verb::post || header.count(http::field::content_length) != 1) return false;
    const beast::string_view length = header[http::field::content_length];
    return !length.empty() &&
           std::all_of(length.begin(), length.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           header.count(http::field::transfer_encoding) == 0 &&
           header.count(http::field::content_encoding) == 0;
}

bool IsMalformed(const beast::error_code& error) {
    return error.category() == http::make_error_code(http::error::bad_target).category() &&
           error != http::error::end_of_stream;
}

/// One client's connection: it reads a request, has the storage answer it on a thread of that pool, writes
/// the answer and waits for the next, each step with its own deadline. Its steps run one at a time.
class Connection final : public std::enable_shared_from_this<Connection> {
public:
    Connection(Shared& shared, tcp::socket socket) : shared_(shared), stream_(std::move(socket)) {}

    ~Connection() {
        const std::lock_guard lock(shared_.mutex);
        shared_.connections.erase(this);
    }

    void Start() {
        {
            const std::lock_guard lock(shared_.mutex);
            shared_.connections.emplace(this, weak_from_this());
        }
        AwaitRequest();
    }

    /// Closes the connection if it waits for a request; one under way is answered first.
    void Stop() {
        asio::post(stream_.get_executor(), [self = shared_from_this()] {
            if (self->idle_) self->stream_.cancel();
        });
    }

private:
    /// Whatever was read past the previous request is the start of the next.
    void AwaitRequest() {
        if (shared_.stopping) return;
        if (buffer_.size() > 0) return ReadHeader();
        idle_ = true;
        stream_.expires_after(kIdleTime);
        stream_.async_read_some(buffer_.prepare(kReadBytes),
                                [self = shared_from_this()](beast::error_code error, std::size_t read) {
                                    self->idle_ = false;
                                    if (error) return;
                                    self->buffer_.commit(read);
                                    self->ReadHeader();
                                });
    }

    void ReadHeader() {
        parser_.emplace();
        parser_->header_limit(kHeaderBytes);
        // The declared length is checked against the limit below, which answers a body that is too large.
        // Beast 1.74 compares a length with no limit as exceeding it, so the largest one stands for none.
        parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
        deadline_ = Clock::now() + kRequestTime;
        stream_.expires_at(deadline_);
        http::async_read_header(
            stream_, buffer_, *parser_,
            [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnHeader(error); });
    }

    void OnHeader(const beast::error_code& error) {
        if (error) {
            // A client that went away or ran out of time hears nothing.
            if (IsMalformed(error)) Refuse(http::status::bad_request, "the request is malformed or too long");
            return;
        }
        const auto& header = parser_->get();
        if (!HasPlainBody(header)) return Refuse(http::status::bad_request, kPlainOnly);
        if (*parser_->content_length() > kMaxBodyBytes) {
            return Refuse(http::status::payload_too_large, "the body is too large");
        }
        parser_->body_limit(kMaxBodyBytes);
        if (!beast::iequals(header[http::field::expect], "100-continue")) return ReadBody();

        proceed_ = {http::status::continue_, header.version()};
        http::async_write(stream_, proceed_,
                          [self = shared_from_this()](beast::error_code error, std::size_t) {
                              if (!error) self->ReadBody();
                          });
    }

    void ReadBody() {
        if (parser_->is_done()) return Handle();
        stream_.expires_at(deadline_);
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code error, std::size_t) {
                             if (!error) return self->Handle();
                             if (IsMalformed(error))
                                 self->Refuse(http::status::bad_request, "the body is malformed");
                         });
    }

    void Handle() {
        auto& request = parser_->get();
        const auto [path, query] = Split(request.target(), '?');
        const auto operation = OperationIn(path);
        if (!operation) return Reply(http::status::not_found, "there is nothing here", kTextType, true);

        WireRequest wire{.authorization = std::string(request[http::field::authorization]),
                         .body = beast::buffers_to_string(request.body().data())};
        ReadQuery(query, wire);
        // The storage may block for a while; meanwhile the I/O threads go on with the other connections.
        asio::post(
            shared_.storage, [self = shared_from_this(), operation = std::string(*operation),
                              wire = std::move(wire), busy = asio::make_work_guard(stream_.get_executor())] {
                auto answer = Serve(self->shared_.database, operation, wire);
                asio::post(busy.get_executor(), [self, answer = std::move(answer)]() mutable {
                    const char* type = answer.Succeeded() ? kJsonType : kTextType;
                    self->Reply(static_cast<http::status>(answer.status), std::move(answer.text), type, true);
                });
            });
    }

    /// A connection whose request could not be read whole is closed after the answer, since what follows
    /// cannot be told apart from the next request.
    void Refuse(http::status status, const char* reason) { Reply(status, reason, kTextType, false); }

    void Reply(http::status status, std::string text, const char* type, bool keepOpen) {
        const auto& request = parser_->get();
        const unsigned version = request.version() == 10 ? 10 : 11;
        keepOpen =
            keepOpen && request.keep_alive() && ++served_ < kRequestsPerConnection && !shared_.stopping;
        response_ = {status, version};
        response_.set(http::field::content_type, type);
        response_.body() = std::move(text);
        response_.keep_alive(keepOpen);
        response_.prepare_payload();
        stream_.expires_after(kAnswerTime);
        http::async_write(stream_, response_,
                          [self = shared_from_this(), keepOpen](beast::error_code error, std::size_t) {
                              if (error) return;
                              if (keepOpen) return self->AwaitRequest();
                              self->HangUp();
                          });
    }

    void HangUp() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        buffer_.consume(buffer_.size());
        stream_.expires_after(kLingerTime);
        Drain(0);
    }

    void Drain(std::size_t drained) {
        stream_.async_read_some(buffer_.prepare(kReadBytes), [self = shared_from_this(), drained](
                                                                 beast::error_code error, std::size_t read) {
            if (!error && drained + read < kLingerBytes) self->Drain(drained + read);
        });
    }

    Shared& shared_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_{kBufferBytes};
    // A dynamic body grows as the bytes arrive, where a string would be reserved for the declared length.
    std::optional<http::request_parser<http::dynamic_body>> parser_;
    http::response<http::empty_body> proceed_;
    http::response<http::string_body> response_;
    Clock::time_point deadline_;
    std::size_t served_ = 0;
    bool idle_ = false;
};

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
    Listener(const Database& database, const std::string& host, int port)
        : shared_{.database = database, .storage = storage_}, maxConnections_(RaiseFileLimit()) {
        try {
            const tcp::endpoint endpoint = Resolve(host, port);
            acceptor_.open(endpoint.protocol());
            // Without it a restarted server could not listen while its old connections wind down; a second
            // server on the same port is still refused.
            acceptor_.set_option(tcp::acceptor::reuse_address(true));
            acceptor_.bind(endpoint);
            // A short backlog drops connections as soon as a few players arrive together.
            acceptor_.listen(asio::socket_base::max_listen_connections);
        } catch (const boost::system::system_error&) {
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
        }
        Accept();
        for (int i = 0; i < kIoThreads; ++i) threads_.emplace_back([this] { io_.run(); });
    }

    ~Listener() {
        shared_.stopping = true;
        asio::post(acceptor_.get_executor(), [this] {
            acceptor_.close();
            pause_.cancel();
        });
        std::vector<std::shared_ptr<Connection>> open;
        {
            const std::lock_guard lock(shared_.mutex);
            for (const auto& [key, connection] : shared_.connections) {
                if (auto alive = connection.lock()) open.push_back(std::move(alive));
            }
        }
        // Outside the lock, since the last owner of a connection takes it to leave the list.
        for (const auto& connection : open) connection->Stop();
        open.clear();
        // The threads return once every connection has ended.
        threads_.clear();
        storage_.join();
    }

    int port() const { return acceptor_.local_endpoint().port(); }

private:
    void Accept() {
        acceptor_.async_accept(asio::make_strand(io_), [this](beast::error_code error, tcp::socket socket) {
            if (!acceptor_.is_open()) return;
            if (error) {
                pause_.expires_after(kPauseAfterFailure);
                pause_.async_wait([this](beast::error_code cancelled) {
                    if (!cancelled) Accept();
                });
                return;
            }
            if (static_cast<int>(shared_.open()) < maxConnections_) {
                beast::error_code ignored;
                socket.set_option(tcp::no_delay(true), ignored);
                std::make_shared<Connection>(shared_, std::move(socket))->Start();
            }
            // Otherwise the socket closes as it goes.
            Accept();
        });
    }

    asio::thread_pool storage_{kStorageThreads};
    Shared shared_;
    int maxConnections_;
    asio::io_context io_{kIoThreads};
    asio::strand<asio::io_context::executor_type> strand_ = asio::make_strand(io_);
    tcp::acceptor acceptor_{strand_};
    asio::steady_timer pause_{strand_};
    std::vector<std::jthread> threads_;
};

HttpServer::HttpServer(const Database& database, const std::string& host, int port)
    : listener_(std::make_unique<Listener>(database, host, port)) {}

HttpServer::~HttpServer() = default;

int HttpServer::port() const {
    return listener_->port();
}

}  // namespace hk::cloud
