#include "cloud/server/http_server.h"

// Beast speaks of text in the standard library's views, as the rest of the cloud does.
#define BOOST_BEAST_USE_STD_STRING_VIEW

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <spdlog/spdlog.h>
#include <sys/resource.h>

#include "cloud/database.h"
#include "cloud/server/fair_queue.h"

namespace hk::cloud {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Steady = std::chrono::steady_clock;

/// Reading and writing take little next to the storage, so a few threads wait on every connection at once.
constexpr int kIoThreads = 2;
/// How long a request may wait for the storage to begin it before it is turned away as busy.
constexpr auto kPatience = std::chrono::seconds(2);

constexpr int kMaxConnections = 4096;
/// Files that are open beside the connections: the listener, the database and its journal, the daytime
/// server's socket, the log.
constexpr int kSpareFiles = 64;

/// How long a connection may wait for its next request, or a new one for its first.
constexpr auto kIdleTime = std::chrono::seconds(2);
/// From a request's first byte to its last, however slowly they come.
constexpr auto kRequestTime = std::chrono::seconds(5);
constexpr auto kAnswerTime = std::chrono::seconds(5);
/// How long the answers that the storage has given may take to leave once the server is stopping.
constexpr auto kStopGrace = std::chrono::milliseconds(500);
constexpr std::size_t kRequestsPerConnection = 1000;

/// The request line and every header line together, counted across reads. The game's requests need well
/// under 1 KiB and a handful of fields.
constexpr std::size_t kHeaderBytes = 16 * 1024;
constexpr int kMaxFields = 64;
constexpr std::size_t kReadBytes = 8 * 1024;
/// What is not parsed yet stays in the buffer, and that is never more than a header.
constexpr std::size_t kBufferBytes = kHeaderBytes + 2 * kReadBytes;

/// Before a refused connection is closed, what the client still sends is read and dropped for a while, so
/// that the refusal is not lost to a reset: as much as an honest client may be sending, the largest request,
/// and no more, since what strangers send to be refused costs the threads that serve everyone.
constexpr auto kLingerTime = std::chrono::seconds(1);
constexpr std::size_t kLingerBytes = kHeaderBytes + kMaxBodyBytes;

/// Keeps the listener from spinning while the process is out of files.
constexpr auto kPauseAfterFailure = std::chrono::milliseconds(50);
/// How often the log may count the refusals.
constexpr auto kTallyPeriod = std::chrono::seconds(5);

constexpr char kTextType[] = "text/plain";
constexpr char kPlainOnly[] = "send a POST with one Content-Length in digits and no encoding";
constexpr char kBusy[] = "the server is busy";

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

Request RequestOf(Operation operation, WireRequest wire) {
    Request request{.operation = operation,
                    .path = std::move(wire.path),
                    .json = std::move(wire.body),
                    .orderBy = std::move(wire.orderBy),
                    .revision = std::move(wire.revision)};
    std::from_chars(wire.limit.data(), wire.limit.data() + wire.limit.size(), request.limit);
    return request;
}

/// What went wrong inside is the operator's business and not the caller's.
Answer Reported(Operation operation, Answer answer) {
    if (answer.status == Status::Unavailable) {
        spdlog::error("{} failed: {}", NameOf(operation), answer.text);
        answer.text = "the storage is unavailable";
    }
    return answer;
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
    return Reported(*operation,
                    database.Handle(FromAuthorization(wire.authorization), RequestOf(*operation, wire)));
}

namespace {

/// Why a connection or a request was turned away, as the log counts it.
enum class Refused { Share, Cap, Malformed, TooLarge, Late, Busy };
constexpr std::size_t kRefusedKinds = 6;

/// Counts the refusals of each kind for a line in the log now and then, which shows an operator an attack
/// without a line for every stranger.
class Tally {
public:
    void Count(Refused kind) {
        counts_[static_cast<std::size_t>(kind)].fetch_add(1, std::memory_order_relaxed);
    }

    /// What was counted since the last time, if anything. Called from one thread at a time.
    void Log() {
        std::array<std::uint64_t, kRefusedKinds> counted{};
        for (std::size_t kind = 0; kind < kRefusedKinds; ++kind) counted[kind] = counts_[kind].exchange(0);
        const auto now = Steady::now();
        const double seconds = std::chrono::duration<double>(now - std::exchange(since_, now)).count();
        if (std::all_of(counted.begin(), counted.end(), [](std::uint64_t count) { return count == 0; })) {
            return;
        }
        spdlog::warn(
            "refused in the last {:.0f} s: {} over an address's share, {} at the connection cap, {} "
            "malformed, "
            "{} too large, {} late, {} busy",
            seconds, counted[0], counted[1], counted[2], counted[3], counted[4], counted[5]);
    }

private:
    std::array<std::atomic<std::uint64_t>, kRefusedKinds> counts_{};
    Steady::time_point since_ = Steady::now();
};

/// Bytes that the connections may hold of bodies and answers, all together. Bodies may fill only part of
/// it, since the answers are what lets the held requests end: a crowd that sends bodies slowly would
/// otherwise leave no room for anybody's answer.
class Budget {
public:
    enum class Use { Body, Answer };

    explicit Budget(std::size_t bytes) : bytes_(bytes), bodyBytes_(bytes - bytes / 4) {}

    bool Take(Use use, std::size_t bytes) {
        const std::lock_guard lock(mutex_);
        if (used_ + bytes > bytes_ || (use == Use::Body && bodies_ + bytes > bodyBytes_)) return false;
        used_ += bytes;
        if (use == Use::Body) bodies_ += bytes;
        return true;
    }

    void Give(Use use, std::size_t bytes) {
        const std::lock_guard lock(mutex_);
        used_ -= bytes;
        if (use == Use::Body) bodies_ -= bytes;
    }

private:
    const std::size_t bytes_;
    const std::size_t bodyBytes_;
    std::mutex mutex_;
    std::size_t used_ = 0;
    std::size_t bodies_ = 0;
};

/// Who a client is, for its share: an IPv4 address, or the /64 that a host on IPv6 is usually given whole.
std::uint64_t ClientOf(const asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return ClientOf(asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()));
    }
    if (address.is_v4()) return address.to_v4().to_uint();
    const auto bytes = address.to_v6().to_bytes();
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i) prefix = prefix << 8 | bytes[i];
    // Kept apart from every IPv4 address, which takes only the low 32 bits.
    return prefix | std::uint64_t{1} << 63;
}

/// Where writers take turns, a second one prepares while the first writes, and more would only wait. Every
/// thread holds one connection at most, so that readers and writers together never wait for one.
int WritersFor(const Storage::Capacity& capacity) {
    return std::max(1,
                    capacity.singleWriter ? std::min(2, capacity.connections / 2) : capacity.connections / 2);
}

int ReadersFor(const Storage::Capacity& capacity) {
    return std::max(1, capacity.connections - WritersFor(capacity));
}

class ClientConnection;

/// What the listener and its connections share.
class Shared {
public:
    Shared(const Database& database, const ServerLimits& limits, int maxConnections)
        : database(database),
          readers(ReadersFor(database.capacity()), kPatience),
          writers(WritersFor(database.capacity()), kPatience),
          budget(limits.bufferBytes),
          perAddress_(limits.perAddress),
          maxConnections_(maxConnections) {}

    /// Counts a new connection from that client in, unless it would take more than the client's share or
    /// the server's cap.
    std::optional<Refused> Admit(std::uint64_t client) {
        const std::lock_guard lock(mutex_);
        int& fromClient = clients_[client];
        if (perAddress_ > 0 && fromClient >= perAddress_) return Refused::Share;
        // A connection admitted here is registered before the listener admits the next.
        if (static_cast<int>(connections_.size()) >= maxConnections_) {
            if (fromClient == 0) clients_.erase(client);
            return Refused::Cap;
        }
        ++fromClient;
        return std::nullopt;
    }

    void Register(const std::shared_ptr<ClientConnection>& connection) {
        const std::lock_guard lock(mutex_);
        connections_.emplace(connection.get(), connection);
    }

    void Leave(const ClientConnection* connection, std::uint64_t client) {
        {
            const std::lock_guard lock(mutex_);
            connections_.erase(connection);
            if (--clients_[client] == 0) clients_.erase(client);
        }
        left_.notify_all();
    }

    std::vector<std::shared_ptr<ClientConnection>> Open() {
        std::vector<std::shared_ptr<ClientConnection>> open;
        const std::lock_guard lock(mutex_);
        for (const auto& [key, connection] : connections_) {
            if (auto alive = connection.lock()) open.push_back(std::move(alive));
        }
        return open;
    }

    /// Whether every connection has ended by then.
    bool AwaitNone(Steady::time_point until) {
        std::unique_lock lock(mutex_);
        return left_.wait_until(lock, until, [this] { return connections_.empty(); });
    }

    const Database& database;
    FairQueue readers;
    FairQueue writers;
    Budget budget;
    Tally tally;
    std::atomic<bool> stopping = false;

private:
    const int perAddress_;
    const int maxConnections_;
    std::mutex mutex_;
    std::condition_variable left_;
    std::unordered_map<const ClientConnection*, std::weak_ptr<ClientConnection>> connections_;
    std::unordered_map<std::uint64_t, int> clients_;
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

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// Keeps of a request only what the server reads of it (the request line, a few fields and the body), so
/// that a header costs no more memory than its limit allows, however it is cut into fields.
class RequestParser final : public http::basic_parser<true> {
public:
    RequestParser() {
        header_limit(kHeaderBytes);
        // The declared length is checked against the limit once the header is read, which answers a body
        // that is too large. Beast 1.74 compares a length with no limit as exceeding it, so the largest one
        // stands for none.
        body_limit(std::numeric_limits<std::uint64_t>::max());
    }

    /// The size limit holds only for a body whose length is declared once, plainly, and that does not
    /// unpack into more. Two lengths, even equal ones, are how a request is smuggled past a proxy that reads
    /// the other.
    bool HasPlainBody() const {
        return method == http::verb::post && lengths == 1 && IsDigits(length) && !encoded;
    }

    http::verb method = http::verb::unknown;
    std::string target;
    unsigned version = 11;
    std::string authorization;
    std::string length;
    int lengths = 0;
    bool encoded = false;
    bool expectsContinue = false;
    std::string body;

private:
    void on_request_impl(http::verb verb, std::string_view, std::string_view requestTarget,
                         int requestVersion, beast::error_code&) override {
        method = verb;
        target = requestTarget;
        version = requestVersion == 10 ? 10 : 11;
    }

    void on_response_impl(int, std::string_view, int, beast::error_code& error) override {
        error = http::error::bad_method;
    }

    void on_field_impl(http::field name, std::string_view, std::string_view value,
                       beast::error_code& error) override {
        if (++fields_ > kMaxFields) {
            error = http::error::header_limit;
            return;
        }
        switch (name) {
            case http::field::authorization:
                if (authorization.empty()) authorization = value;
                break;
            case http::field::content_length:
                if (lengths++ == 0) length = value;
                break;
            case http::field::transfer_encoding:
            case http::field::content_encoding: encoded = true; break;
            case http::field::expect: expectsContinue = beast::iequals(value, "100-continue"); break;
            default: break;
        }
    }

    void on_header_impl(beast::error_code&) override {}

    /// The length was checked and counted against the budget before the body is read.
    void on_body_init_impl(const boost::optional<std::uint64_t>& declared, beast::error_code&) override {
        if (declared) body.reserve(*declared);
    }

    std::size_t on_body_impl(std::string_view bytes, beast::error_code&) override {
        body.append(bytes);
        return bytes.size();
    }

    // A chunked body is refused with its header, before it is read.
    void on_chunk_header_impl(std::uint64_t, std::string_view, beast::error_code& error) override {
        error = http::error::bad_transfer_encoding;
    }
    std::size_t on_chunk_body_impl(std::uint64_t, std::string_view, beast::error_code& error) override {
        error = http::error::bad_transfer_encoding;
        return 0;
    }

    void on_finish_impl(beast::error_code&) override {}

    int fields_ = 0;
};

/// One client's connection: it reads a request, has the storage answer it on a thread of the readers or
/// the writers, writes the answer and waits for the next, each step with its own deadline. Its steps run
/// one at a time, on its strand.
class ClientConnection final : public std::enable_shared_from_this<ClientConnection> {
public:
    ClientConnection(Shared& shared, tcp::socket socket, std::uint64_t client)
        : shared_(shared), stream_(std::move(socket)), client_(client) {}

    ~ClientConnection() {
        Release();
        shared_.Leave(this, client_);
    }

    void Start() {
        asio::dispatch(stream_.get_executor(),
                       beast::bind_front_handler(&ClientConnection::AwaitRequest, shared_from_this()));
    }

    /// Closes the connection unless the storage has begun its request, which is answered first; `now`
    /// closes it whatever it does.
    void Stop(bool now) {
        asio::post(stream_.get_executor(), [self = shared_from_this(), now] {
            if (now || (self->phase_ != Phase::Serving && self->phase_ != Phase::Answering)) {
                self->stream_.close();
            }
        });
    }

private:
    enum class Phase { Idle, Reading, Serving, Answering, Draining };

    /// Whatever was read past the previous request is the start of the next.
    void AwaitRequest() {
        if (shared_.stopping) return;
        parser_.emplace();
        headerBytes_ = 0;
        if (buffer_.size() > 0) return OnFirstBytes({}, 0);
        phase_ = Phase::Idle;
        // A connection that waits holds no more than it is about to read.
        buffer_.shrink_to_fit();
        stream_.expires_after(kIdleTime);
        stream_.async_read_some(
            buffer_.prepare(kReadBytes),
            beast::bind_front_handler(&ClientConnection::OnFirstBytes, shared_from_this()));
    }

    void OnFirstBytes(beast::error_code error, std::size_t read) {
        // A client that went away, or sent nothing in time, hears nothing.
        if (error) return;
        buffer_.commit(read);
        phase_ = Phase::Reading;
        deadline_ = Steady::now() + kRequestTime;
        ReadHeader();
    }

    /// Gives the parser what has arrived, as far as the end of the header while that is read, and answers
    /// how many bytes it took. A parser that wants more has no error.
    std::size_t Parse(beast::error_code& error) {
        const bool header = !parser_->is_header_done();
        const auto reached = [&] { return header ? parser_->is_header_done() : parser_->is_done(); };
        std::size_t parsed = 0;
        while (buffer_.size() > 0 && !reached()) {
            const std::size_t used = parser_->put(buffer_.data(), error);
            buffer_.consume(used);
            parsed += used;
            if (error == http::error::need_more) error = {};
            if (error || used == 0) break;
        }
        return parsed;
    }

    /// Waits for more of the request within its deadline, and goes on with `step`.
    void ReadMore(void (ClientConnection::*step)()) {
        stream_.expires_at(deadline_);
        stream_.async_read_some(buffer_.prepare(kReadBytes),
                                [self = shared_from_this(), step](beast::error_code error, std::size_t read) {
                                    if (error) return self->Abandon(error);
                                    self->buffer_.commit(read);
                                    (self.get()->*step)();
                                });
    }

    void ReadHeader() {
        beast::error_code error;
        headerBytes_ += Parse(error);
        // Counted whole: a header that comes a line at a time is as large as one that comes at once.
        const std::size_t unparsed = parser_->is_header_done() ? 0 : buffer_.size();
        if (error == http::error::header_limit || headerBytes_ + unparsed > kHeaderBytes) {
            return Refuse(Refused::TooLarge, http::status::request_header_fields_too_large,
                          "the header is too large");
        }
        if (error) return Refuse(Refused::Malformed, http::status::bad_request, "the request is malformed");
        if (parser_->is_header_done()) return OnHeader();
        ReadMore(&ClientConnection::ReadHeader);
    }

    void OnHeader() {
        if (!parser_->HasPlainBody()) {
            return Refuse(Refused::Malformed, http::status::bad_request, kPlainOnly);
        }
        const std::uint64_t length = *parser_->content_length();
        if (length > kMaxBodyBytes) {
            return Refuse(Refused::TooLarge, http::status::payload_too_large, "the body is too large");
        }
        if (!Hold(Budget::Use::Body, length)) {
            return Refuse(Refused::Busy, http::status::service_unavailable, kBusy);
        }
        if (!parser_->expectsContinue) return ReadBody();

        proceed_ = {http::status::continue_, parser_->version};
        stream_.expires_at(deadline_);
        http::async_write(stream_, proceed_,
                          beast::bind_front_handler(&ClientConnection::OnProceedSent, shared_from_this()));
    }

    void OnProceedSent(beast::error_code error, std::size_t) {
        if (error) return Abandon(error);
        ReadBody();
    }

    void ReadBody() {
        beast::error_code error;
        Parse(error);
        if (error) return Refuse(Refused::Malformed, http::status::bad_request, "the body is malformed");
        if (parser_->is_done()) return Handle();
        ReadMore(&ClientConnection::ReadBody);
    }

    /// A request cut off by its client hears nothing; one that ran out of time is counted.
    void Abandon(const beast::error_code& error) {
        if (error == beast::error::timeout) shared_.tally.Count(Refused::Late);
    }

    /// The clock needs no storage. Reads go to the readers, who never wait for a writer, and what may change
    /// something goes to the writers; both take clients in turn and turn away what waited too long.
    void Handle() {
        phase_ = Phase::Serving;
        const auto [path, query] = Split(parser_->target, '?');
        const auto name = OperationIn(path);
        if (!name) return Reply(http::status::not_found, "there is nothing here", kTextType, true);
        WireRequest wire{.authorization = std::move(parser_->authorization),
                         .body = std::move(parser_->body)};
        ReadQuery(query, wire);
        const auto operation = OperationNamed(*name);
        if (!operation || *operation == Operation::Time) {
            return OnAnswer(Serve(shared_.database, *name, wire));
        }

        Credentials credentials = FromAuthorization(wire.authorization);
        Request request = RequestOf(*operation, std::move(wire));
        if (!Database::Reads(*operation)) {
            return shared_.writers.Push(client_, Write(std::move(credentials), std::move(request)));
        }
        shared_.readers.Push(client_, [self = shared_from_this(), credentials = std::move(credentials),
                                       request = std::move(request),
                                       since = Steady::now()](bool inTime) mutable {
            if (!inTime) return AnsweredBusy(std::move(self));
            auto answer = self->shared_.database.HandleReading(credentials, request);
            if (answer) return Answered(std::move(self), Reported(request.operation, std::move(*answer)));
            // The player's account is to be opened first, which is a writer's work.
            const std::uint64_t client = self->client_;
            FairQueue& writers = self->shared_.writers;
            writers.Push(client, Write(std::move(self), std::move(credentials), std::move(request)), since);
        });
    }

    FairQueue::Job Write(Credentials credentials, Request request) {
        return Write(shared_from_this(), std::move(credentials), std::move(request));
    }

    static FairQueue::Job Write(std::shared_ptr<ClientConnection> self, Credentials credentials,
                                Request request) {
        return [self = std::move(self), credentials = std::move(credentials),
                request = std::move(request)](bool inTime) mutable {
            if (!inTime) return AnsweredBusy(std::move(self));
            Answer answer = self->shared_.database.Handle(credentials, request);
            Answered(std::move(self), Reported(request.operation, std::move(answer)));
        };
    }

    /// For a request that waited too long for the storage to begin it.
    static void AnsweredBusy(std::shared_ptr<ClientConnection> self) {
        self->shared_.tally.Count(Refused::Busy);
        Answered(std::move(self), {Status::Unavailable, kBusy});
    }

    /// Called on a storage thread: the answer goes back to the connection's own strand, which takes the last
    /// hold on the connection with it.
    static void Answered(std::shared_ptr<ClientConnection> self, Answer answer) {
        auto executor = self->stream_.get_executor();
        asio::post(executor, [self = std::move(self), answer = std::move(answer)]() mutable {
            self->OnAnswer(std::move(answer));
        });
    }

    void OnAnswer(Answer answer) {
        // The body has gone with the request; the answer takes its place in the budget, if it fits.
        if (!Hold(Budget::Use::Answer, answer.text.size())) {
            shared_.tally.Count(Refused::Busy);
            answer = {Status::Unavailable, kBusy};
        }
        const char* type = answer.Succeeded() ? kJsonType : kTextType;
        Reply(static_cast<http::status>(answer.status), std::move(answer.text), type, true);
    }

    /// In place of what the connection held before.
    bool Hold(Budget::Use use, std::size_t bytes) {
        Release();
        if (!shared_.budget.Take(use, bytes)) return false;
        held_ = bytes;
        heldFor_ = use;
        return true;
    }

    void Release() { shared_.budget.Give(heldFor_, std::exchange(held_, 0)); }

    /// A connection whose request could not be read whole is closed after the answer, since what follows
    /// cannot be told apart from the next request.
    void Refuse(Refused kind, http::status status, const char* reason) {
        shared_.tally.Count(kind);
        Reply(status, reason, kTextType, false);
    }

    void Reply(http::status status, std::string text, const char* type, bool keepOpen) {
        phase_ = Phase::Answering;
        keepOpen = keepOpen && parser_->is_header_done() && parser_->keep_alive() &&
                   ++served_ < kRequestsPerConnection && !shared_.stopping;
        response_ = {status, parser_->version};
        response_.set(http::field::content_type, type);
        response_.body() = std::move(text);
        response_.keep_alive(keepOpen);
        response_.prepare_payload();
        stream_.expires_after(shared_.stopping ? kStopGrace : kAnswerTime);
        http::async_write(
            stream_, response_,
            beast::bind_front_handler(&ClientConnection::OnReplySent, shared_from_this(), keepOpen));
    }

    void OnReplySent(bool keepOpen, beast::error_code error, std::size_t) {
        response_ = {};
        Release();
        if (error) return Abandon(error);
        if (keepOpen) return AwaitRequest();
        HangUp();
    }

    void HangUp() {
        phase_ = Phase::Draining;
        if (shared_.stopping) return stream_.close();
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        buffer_.consume(buffer_.size());
        stream_.expires_after(kLingerTime);
        Drain(0, {}, 0);
    }

    void Drain(std::size_t drained, beast::error_code error, std::size_t read) {
        if (error || drained + read >= kLingerBytes) return;
        buffer_.consume(buffer_.size());
        stream_.async_read_some(
            buffer_.prepare(kReadBytes),
            beast::bind_front_handler(&ClientConnection::Drain, shared_from_this(), drained + read));
    }

    Shared& shared_;
    beast::tcp_stream stream_;
    const std::uint64_t client_;
    beast::flat_buffer buffer_{kBufferBytes};
    std::optional<RequestParser> parser_;
    std::size_t headerBytes_ = 0;
    /// What this connection holds of the budget, and for what.
    std::size_t held_ = 0;
    Budget::Use heldFor_ = Budget::Use::Body;
    http::response<http::empty_body> proceed_;
    http::response<http::string_body> response_;
    Steady::time_point deadline_;
    std::size_t served_ = 0;
    Phase phase_ = Phase::Idle;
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
    Listener(const Database& database, const std::string& host, int port, const ServerLimits& limits)
        : shared_(database, limits, RaiseFileLimit()) {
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
        AwaitTally();
        for (int i = 0; i < kIoThreads; ++i) threads_.emplace_back([this] { io_.run(); });
    }

    /// Cuts what is still arriving at once; what the storage has begun is answered, within a grace. What it
    /// calls throws only when memory or threads run out, which ends the process anyway.
    ~Listener() {  // NOLINT(bugprone-exception-escape)
        shared_.stopping = true;
        asio::post(strand_, [this] {
            acceptor_.close();
            pause_.cancel();
            tally_.cancel();
        });
        for (const auto& connection : shared_.Open()) connection->Stop(false);
        // What waits for the storage is told that the server is busy, and what it has begun is answered.
        shared_.readers.Close();
        shared_.writers.Close();
        if (!shared_.AwaitNone(Steady::now() + kStopGrace)) {
            for (const auto& connection : shared_.Open()) connection->Stop(true);
        }
        running_.reset();
        threads_.clear();
        shared_.tally.Log();
    }

    int port() const { return acceptor_.local_endpoint().port(); }

private:
    void Accept() {
        acceptor_.async_accept(asio::make_strand(io_), beast::bind_front_handler(&Listener::OnAccept, this));
    }

    void OnAccept(beast::error_code error, tcp::socket socket) {
        if (!acceptor_.is_open() || shared_.stopping) return;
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
            if (const auto refused = shared_.Admit(client)) {
                shared_.tally.Count(*refused);
                // Reset rather than closed in turn, so that a stranger who keeps coming back leaves nothing
                // waiting here to time out.
                socket.set_option(asio::socket_base::linger(true, 0), error);
            } else {
                socket.set_option(tcp::no_delay(true), error);
                auto connection = std::make_shared<ClientConnection>(shared_, std::move(socket), client);
                shared_.Register(connection);
                connection->Start();
            }
        }
        Accept();
    }

    void AwaitTally() {
        tally_.expires_after(kTallyPeriod);
        tally_.async_wait([this](beast::error_code cancelled) {
            if (cancelled) return;
            shared_.tally.Log();
            AwaitTally();
        });
    }

    Shared shared_;
    asio::io_context io_{kIoThreads};
    /// Keeps the threads running while the storage has requests to answer and no connection waits on a read.
    asio::executor_work_guard<asio::io_context::executor_type> running_ = asio::make_work_guard(io_);
    asio::strand<asio::io_context::executor_type> strand_ = asio::make_strand(io_);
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

}  // namespace hk::cloud
