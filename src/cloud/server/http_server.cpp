#include "cloud/server/http_server.h"

#include <charconv>

#include <httplib.h>
#include <spdlog/spdlog.h>

#include "cloud/database.h"

namespace hk::cloud {
namespace {

/// An open connection occupies a thread, so there are many threads and idle connections are soon closed.
constexpr std::size_t kThreads = 256;
constexpr int kKeepAliveSeconds = 2;
constexpr std::size_t kRequestsPerConnection = 1000;

constexpr char kTextType[] = "text/plain";

Request ReadRequest(Operation operation, const httplib::Request& http) {
    Request request{.operation = operation,
                    .path = http.get_param_value("path"),
                    .json = http.body,
                    .orderBy = http.get_param_value("orderBy"),
                    .revision = http.get_param_value("revision")};
    const std::string limit = http.get_param_value("limit");
    std::from_chars(limit.data(), limit.data() + limit.size(), request.limit);
    return request;
}

}  // namespace

Answer Serve(const Database& database, std::string_view operationName, const httplib::Request& http) {
    const auto operation = OperationNamed(operationName);
    if (!operation) return {Status::Invalid, "there is no such operation"};

    Answer answer = database.Handle(FromAuthorization(http.get_header_value("Authorization")),
                                    ReadRequest(*operation, http));
    if (answer.status == Status::Unavailable) {
        // What went wrong inside is the operator's business and not the caller's.
        spdlog::error("{} failed: {}", NameOf(*operation), answer.text);
        answer.text = "the storage is unavailable";
    }
    return answer;
}

namespace {

/// The size limit holds only for a body whose length is declared and that does not unpack into more.
bool HasPlainBody(const httplib::Request& http) {
    return http.method == "POST" && http.has_header("Content-Length") &&
           !http.has_header("Transfer-Encoding") && !http.has_header("Content-Encoding");
}

/// A provider that reports failure is the only way to close the connection, which keeps the unread body
/// from being taken for the next request.
void RefuseAndHangUp(httplib::Response& response) {
    static constexpr std::string_view kReason = "send a POST with a Content-Length and no encoding";
    response.status = static_cast<int>(Status::Invalid);
    response.set_header("Connection", "close");
    response.set_content_provider(kReason.size(), kTextType,
                                  [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(kReason.data(), kReason.size());
                                      return false;
                                  });
}

}  // namespace

class HttpServer::Listener final : public httplib::Server {
public:
    explicit Listener(const Database& database) {
        new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
        set_keep_alive_timeout(kKeepAliveSeconds);
        set_keep_alive_max_count(kRequestsPerConnection);
        set_payload_max_length(kMaxBodyBytes);
        set_tcp_nodelay(true);
        // The default would let a second server share the port without a word.
        set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_pre_routing_handler([](const httplib::Request& http, httplib::Response& response) {
            if (HasPlainBody(http)) return HandlerResponse::Unhandled;
            RefuseAndHangUp(response);
            return HandlerResponse::Handled;
        });
        Post("/v1/([a-z-]{1,16})", [&database](const httplib::Request& http, httplib::Response& response) {
            const Answer answer = Serve(database, http.matches[1].str(), http);
            response.status = static_cast<int>(answer.status);
            response.set_content(answer.text, answer.Succeeded() ? kJsonType : kTextType);
        });
    }

    int Bind(const std::string& host, int port) {
        const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
        // The built-in backlog of 5 drops connections as soon as a few players arrive together.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }
};

HttpServer::HttpServer(const Database& database, const std::string& host, int port)
    : listener_(std::make_unique<Listener>(database)),
      port_(listener_->Bind(host, port)),
      thread_([this] { listener_->listen_after_bind(); }) {
    // Until it runs, a request to stop would go unheard.
    while (!listener_->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    listener_->stop();
}

}  // namespace hk::cloud
