#include "cloud/server/connection.h"

#include <utility>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/http/write.hpp>
#include <linux/sockios.h>
#include <sys/ioctl.h>

#include "cloud/database.h"
#include "cloud/server/wire.h"

namespace hk::cloud {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Steady = std::chrono::steady_clock;

/// How long a connection may wait for its next request, or a new one for its first.
constexpr auto kIdleTime = std::chrono::seconds(2);
/// From a request's first byte to its last, however slowly they come.
constexpr auto kRequestTime = std::chrono::seconds(5);
constexpr auto kAnswerTime = std::chrono::seconds(5);
constexpr std::size_t kRequestsPerConnection = 1000;

constexpr std::size_t kReadBytes = Budget::kOwnBytes;
/// What is not read yet stays in the buffer, and that is never more than a header and a read.
constexpr std::size_t kBufferBytes = kHeaderBytes + 2 * kReadBytes;

/// Before a refused connection is closed, what the client still sends is read and dropped for a while, so
/// that the refusal is not lost to a reset: as much as an honest client may be sending, the largest request,
/// and no more, since what strangers send to be refused costs the threads that serve everyone.
constexpr auto kLingerTime = std::chrono::seconds(1);
constexpr std::size_t kLingerBytes = kHeaderBytes + kMaxBodyBytes;

constexpr char kTextType[] = "text/plain";
/// The status of a method other than POST, which is answered with the one that is served.
constexpr unsigned kNotAllowed = 405;

}  // namespace

void Connections::Add(const std::shared_ptr<ClientConnection>& connection) {
    const std::lock_guard lock(mutex_);
    open_.emplace(connection.get(), connection);
}

void Connections::Remove(const ClientConnection* connection) {
    {
        const std::lock_guard lock(mutex_);
        open_.erase(connection);
    }
    left_.notify_all();
}

std::vector<std::shared_ptr<ClientConnection>> Connections::Open() {
    std::vector<std::shared_ptr<ClientConnection>> open;
    const std::lock_guard lock(mutex_);
    for (const auto& [key, connection] : open_) {
        if (auto alive = connection.lock()) open.push_back(std::move(alive));
    }
    return open;
}

bool Connections::AwaitNone(Steady::time_point until) {
    std::unique_lock lock(mutex_);
    return left_.wait_until(lock, until, [this] { return open_.empty(); });
}

ServerContext::ServerContext(const Database& database, int perAddress, std::size_t bufferBytes,
                             int maxConnections)
    : database(database),
      budget(bufferBytes),
      admission(perAddress, maxConnections),
      dispatch(database, tally, {}) {}

ClientConnection::ClientConnection(ServerContext& context, tcp::socket socket, std::uint64_t client)
    : context_(context),
      stream_(std::move(socket)),
      idle_(stream_.get_executor()),
      client_(client),
      buffer_(kBufferBytes) {}

ClientConnection::~ClientConnection() {
    Close();
    held_.reset();
    context_.connections.Remove(this);
    context_.admission.Leave(client_);
}

void ClientConnection::Start() {
    asio::dispatch(stream_.get_executor(),
                   beast::bind_front_handler(&ClientConnection::AwaitRequest, shared_from_this()));
}

void ClientConnection::Stop(bool now) {
    asio::post(stream_.get_executor(), [self = shared_from_this(), now] {
        if (now || (self->phase_ != Phase::Serving && self->phase_ != Phase::Answering)) {
            self->idle_.cancel();
            self->Close();
        }
    });
}

/// Whatever was read past the previous request is the start of the next. A connection that waits for one
/// holds no buffer: it is given one once the first bytes are there to be read.
void ClientConnection::AwaitRequest() {
    if (context_.stopping) return;
    reader_.emplace();
    if (buffer_.size() > 0) return OnReadable({});
    phase_ = Phase::Idle;
    buffer_.shrink_to_fit();
    idle_.expires_after(kIdleTime);
    idle_.async_wait([self = shared_from_this()](beast::error_code error) {
        if (!error && self->phase_ == Phase::Idle) self->stream_.socket().cancel();
    });
    stream_.socket().async_wait(tcp::socket::wait_read,
                                beast::bind_front_handler(&ClientConnection::OnReadable, shared_from_this()));
}

void ClientConnection::OnReadable(beast::error_code error) {
    idle_.cancel();
    // A client that went away, or sent nothing in time, hears nothing.
    if (error) return;
    phase_ = Phase::Reading;
    deadline_ = Steady::now() + kRequestTime;
    if (buffer_.size() > 0) return ReadHeader();
    ReadMore(&ClientConnection::ReadHeader);
}

void ClientConnection::ReadMore(void (ClientConnection::*step)()) {
    stream_.expires_at(deadline_);
    stream_.async_read_some(buffer_.prepare(kReadBytes),
                            [self = shared_from_this(), step](beast::error_code error, std::size_t read) {
                                if (error) return self->CountIfLate(error);
                                self->buffer_.commit(read);
                                (self.get()->*step)();
                            });
}

std::string_view ClientConnection::Unread() const {
    const auto bytes = buffer_.data();
    return {static_cast<const char*>(bytes.data()), bytes.size()};
}

void ClientConnection::ReadHeader() {
    buffer_.consume(reader_->Take(Unread()));
    switch (reader_->stage()) {
        case RequestReader::Stage::Refused: return Refuse(reader_->refusal());
        case RequestReader::Stage::Header: return ReadMore(&ClientConnection::ReadHeader);
        default: return OnHeader();
    }
}

void ClientConnection::OnHeader() {
    version_ = reader_->version();
    held_ = context_.budget.Take(Budget::Use::Body, reader_->length());
    if (!held_) return Refuse({Refused::Busy, 503, StorageDispatch::kBusy});
    if (!reader_->expectsContinue()) return ReadBody();

    proceed_.emplace(http::status::continue_, version_);
    stream_.expires_at(deadline_);
    http::async_write(stream_, *proceed_,
                      beast::bind_front_handler(&ClientConnection::OnProceedSent, shared_from_this()));
}

void ClientConnection::OnProceedSent(beast::error_code error, std::size_t) {
    proceed_.reset();
    if (error) return CountIfLate(error);
    ReadBody();
}

void ClientConnection::ReadBody() {
    buffer_.consume(reader_->Take(Unread()));
    switch (reader_->stage()) {
        case RequestReader::Stage::Refused: return Refuse(reader_->refusal());
        case RequestReader::Stage::Whole: return Handle();
        default: return ReadMore(&ClientConnection::ReadBody);
    }
}

/// The clock needs no storage; everything else goes to the storage's dispatch, which answers within the
/// request's deadlines.
void ClientConnection::Handle() {
    phase_ = Phase::Serving;
    const Steady::time_point since = Steady::now();
    // What is left is the start of the next request, if anything.
    buffer_.shrink_to_fit();
    keepAlive_ = reader_->keepAlive();
    const std::string_view target = reader_->target();
    const std::size_t query = target.find('?');
    const auto name = OperationIn(target.substr(0, query));
    if (!name) {
        reader_.reset();
        return Reply(404, "there is nothing here", kTextType, true);
    }
    const std::string operationName(*name);
    WireRequest wire{.authorization = std::string(reader_->authorization()), .body = reader_->TakeBody()};
    if (query != std::string_view::npos) ReadQuery(target.substr(query + 1), wire);
    reader_.reset();

    const auto operation = OperationNamed(operationName);
    if (!operation || *operation == Operation::Time) {
        Answer answer = Serve(context_.database, operationName, wire);
        std::optional<Budget::Hold> held = Budgeted(answer);
        return SendAnswer(std::move(answer), std::move(held));
    }
    Credentials credentials = FromAuthorization(wire.authorization);
    context_.dispatch.Submit(client_, std::move(credentials), RequestOf(*operation, std::move(wire)), since,
                             [self = shared_from_this()](Answer answer) mutable {
                                 std::optional<Budget::Hold> held = self->Budgeted(answer);
                                 auto executor = self->stream_.get_executor();
                                 asio::post(executor, [self = std::move(self), answer = std::move(answer),
                                                       held = std::move(held)]() mutable {
                                     self->SendAnswer(std::move(answer), std::move(held));
                                 });
                             });
}

std::optional<Budget::Hold> ClientConnection::Budgeted(Answer& answer) {
    std::optional<Budget::Hold> held = context_.budget.Take(Budget::Use::Answer, answer.text.size());
    if (!held) {
        context_.tally.Count(Refused::Busy);
        answer = {Status::Unavailable, StorageDispatch::kBusy};
        held = context_.budget.Take(Budget::Use::Answer, answer.text.size());
    }
    return held;
}

void ClientConnection::SendAnswer(Answer answer, std::optional<Budget::Hold> held) {
    // The body has gone with the request; the answer has taken its place in the budget.
    held_ = std::move(held);
    const char* type = answer.Succeeded() ? kJsonType : kTextType;
    Reply(static_cast<unsigned>(answer.status), std::move(answer.text), type, true);
}

/// A connection whose request could not be read whole is closed after the answer, since what follows
/// cannot be told apart from the next request.
void ClientConnection::Refuse(const RequestReader::Refusal& refusal) {
    context_.tally.Count(refusal.kind);
    version_ = reader_->version();
    keepAlive_ = false;
    // The answer to a head is a head alone.
    Reply(refusal.status, reader_->headOnly() ? "" : refusal.reason, kTextType, false);
}

void ClientConnection::Reply(unsigned status, std::string text, const char* type, bool keepOpen) {
    phase_ = Phase::Answering;
    keepOpen = keepOpen && keepAlive_ && ++served_ < kRequestsPerConnection && !context_.stopping;
    auto& response = response_.emplace(static_cast<http::status>(status), version_);
    response.set(http::field::content_type, type);
    if (status == kNotAllowed) response.set(http::field::allow, "POST");
    response.body() = std::move(text);
    response.keep_alive(keepOpen);
    response.prepare_payload();
    stream_.expires_after(context_.stopping ? kStopGrace : kAnswerTime);
    http::async_write(
        stream_, response,
        beast::bind_front_handler(&ClientConnection::OnReplySent, shared_from_this(), keepOpen));
}

void ClientConnection::OnReplySent(bool keepOpen, beast::error_code error, std::size_t) {
    // The answer's memory goes with it, whatever it was.
    response_.reset();
    held_.reset();
    if (error) return CountIfLate(error);
    if (keepOpen) return AwaitRequest();
    HangUp();
}

void ClientConnection::HangUp() {
    phase_ = Phase::Draining;
    reader_.reset();
    if (context_.stopping) return Close();
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    buffer_.consume(buffer_.size());
    // Its own timer rather than the stream's, which would reset the connection however it stood.
    stream_.expires_never();
    idle_.expires_after(kLingerTime);
    idle_.async_wait([self = shared_from_this()](beast::error_code error) {
        if (!error) self->stream_.socket().cancel();
    });
    Drain(0, {}, 0);
}

void ClientConnection::Drain(std::size_t drained, beast::error_code error, std::size_t read) {
    if (error || drained + read >= kLingerBytes) {
        idle_.cancel();
        return;
    }
    buffer_.consume(buffer_.size());
    stream_.async_read_some(
        buffer_.prepare(kReadBytes),
        beast::bind_front_handler(&ClientConnection::Drain, shared_from_this(), drained + read));
}

void ClientConnection::Close() {
    auto& socket = stream_.socket();
    if (!socket.is_open()) return;
    int unsent = 0;
    beast::error_code ignored;
    if (ioctl(socket.native_handle(), SIOCOUTQ, &unsent) == 0 && unsent == 0) {
        socket.set_option(asio::socket_base::linger(false, 0), ignored);
    }
    // The stream's own timer goes with it.
    stream_.close();
}

void ClientConnection::CountIfLate(const beast::error_code& error) {
    if (error == beast::error::timeout) context_.tally.Count(Refused::Late);
}

}  // namespace hk::cloud
