#pragma once

// Beast speaks of text in the standard library's views, as the rest of the cloud does.
#define BOOST_BEAST_USE_STD_STRING_VIEW

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "cloud/protocol.h"
#include "cloud/server/admission.h"
#include "cloud/server/budget.h"
#include "cloud/server/request_reader.h"
#include "cloud/server/storage_dispatch.h"
#include "cloud/server/tally.h"

namespace hk::cloud {

class ClientConnection;
class Database;

/// How long the answers that the storage has given may take to leave once the server is stopping.
inline constexpr auto kStopGrace = std::chrono::milliseconds(500);

/// What each connection's socket may hold in the kernel, of its answers and of the requests that the server
/// has not read yet; the kernel doubles it for its own bookkeeping. Left to itself, the kernel would let
/// a socket's answers grow to megabytes, beyond the budget, for any client that does not read them. Fixed
/// this small, a 250 KB answer still leaves in a few turns over loopback, and about as fast as the game's
/// connection allows elsewhere.
inline constexpr int kSocketSendBytes = 32 * 1024;
inline constexpr int kSocketReceiveBytes = 32 * 1024;

/// The connections that are open, for a stop to reach them.
class Connections {
public:
    void Add(const std::shared_ptr<ClientConnection>& connection);
    void Remove(const ClientConnection* connection);
    std::vector<std::shared_ptr<ClientConnection>> Open();

    /// Whether every connection has ended by then.
    bool AwaitNone(std::chrono::steady_clock::time_point until);

private:
    std::mutex mutex_;
    std::condition_variable left_;
    std::unordered_map<const ClientConnection*, std::weak_ptr<ClientConnection>> open_;
};

/// What a server and its connections share.
struct ServerContext {
    ServerContext(const Database& database, int perAddress, std::size_t bufferBytes, int maxConnections);

    const Database& database;
    Tally tally;
    Budget budget;
    Admission admission;
    Connections connections;
    std::atomic<bool> stopping = false;
    /// Last, so that it has answered every request before the rest goes.
    StorageDispatch dispatch;
};

/// One client's connection. It waits for a request, reads it, has the storage answer it, writes the answer
/// and waits for the next, each step with its own deadline; its steps run one at a time, on its strand.
/// Besides what it holds of the budget, it costs what its buffers hold: nothing while it waits, and while
/// it reads, at most a header and two reads; and in the kernel, what its socket's fixed buffers hold, which
/// a client that does not read loses with a reset as soon as the connection ends.
class ClientConnection final : public std::enable_shared_from_this<ClientConnection> {
public:
    /// The socket's executor is the connection's strand.
    ClientConnection(ServerContext& context, boost::asio::ip::tcp::socket socket, std::uint64_t client);
    ~ClientConnection();

    void Start();

    /// Closes the connection unless the storage has begun its request, which is answered first; `now`
    /// closes it whatever it does.
    void Stop(bool now);

private:
    enum class Phase { Idle, Reading, Serving, Answering, Draining };

    void AwaitRequest();
    void OnReadable(boost::beast::error_code error);
    /// Waits for more of the request within its deadline, and goes on with `step`.
    void ReadMore(void (ClientConnection::*step)());
    void ReadHeader();
    void OnHeader();
    void OnProceedSent(boost::beast::error_code error, std::size_t);
    void ReadBody();
    void Handle();
    /// The answer's place in the budget, taken where it was made, on whatever thread that was: an answer that
    /// does not fit becomes a busy one there and then. Answers that wait for their connections' turn hold
    /// their bytes too, and a storage that answers faster than the connections send would otherwise pile
    /// up more of them than the budget says.
    std::optional<Budget::Hold> Budgeted(Answer& answer);
    /// On the strand, with what the storage or the server answered and what it holds of the budget.
    void SendAnswer(Answer answer, std::optional<Budget::Hold> held);
    void Refuse(const RequestReader::Refusal& refusal);
    void Reply(unsigned status, std::string text, const char* type, bool keepOpen);
    void OnReplySent(bool keepOpen, boost::beast::error_code error, std::size_t);
    void HangUp();
    void Drain(std::size_t drained, boost::beast::error_code error, std::size_t read);
    /// Ends the connection: at once, with a reset, while the kernel still holds some of its answers, which
    /// would otherwise stay there until the client took them or the kernel gave up minutes later; in turn
    /// once the client has taken all. A connection that ran out of time closes as the first kind, as its
    /// socket is set to from the start.
    void Close();
    /// A client that went away hears nothing; one that ran out of time is counted.
    void CountIfLate(const boost::beast::error_code& error);

    /// What has arrived and not been read.
    std::string_view Unread() const;

    ServerContext& context_;
    boost::beast::tcp_stream stream_;
    boost::asio::steady_timer idle_;
    const std::uint64_t client_;
    boost::beast::flat_buffer buffer_;
    std::optional<RequestReader> reader_;
    std::optional<Budget::Hold> held_;
    std::optional<boost::beast::http::response<boost::beast::http::empty_body>> proceed_;
    std::optional<boost::beast::http::response<boost::beast::http::string_body>> response_;
    std::chrono::steady_clock::time_point deadline_;
    unsigned version_ = 11;
    bool keepAlive_ = false;
    std::size_t served_ = 0;
    Phase phase_ = Phase::Idle;
};

}  // namespace hk::cloud
