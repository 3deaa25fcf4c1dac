#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hk::platform {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// Whether the address is an http:// or https:// one.
bool IsWebUrl(std::string_view url);

/// "name=value&name=value", escaped for a query or for the body of a form.
std::string EncodeFields(const HttpFields& fields);

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;
    /// Only a GET follows redirects.
    Method method = Method::Get;
    /// Sent as a form, unless `headers` give another Content-Type.
    std::string body{};
    HttpFields headers{};
    /// A longer answer is cut off and counts as a failure.
    std::size_t maxBytes = 4 * 1024 * 1024;
    /// For the whole exchange, in real time.
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
};

struct HttpResponse {
    /// 0 when no whole answer came; `error` then says why.
    int status = 0;
    std::string contentType{};
    std::string body{};
    std::string error{};

    bool Succeeded() const { return status >= 200 && status < 300; }
};

/// A request under way, to be polled. It always completes, and does so even if nobody keeps it.
class HttpTask {
public:
    bool Done() const { return done_; }
    /// The share of the answer that has arrived, 0 to 1.
    float progress() const { return progress_; }
    /// To be read once `Done`.
    const HttpResponse& response() const { return response_; }

private:
    friend class HttpTransfer;

    std::atomic<bool> done_ = false;
    std::atomic<float> progress_ = 0.0f;
    HttpResponse response_;
};

/// Runs web requests side by side on a thread of its own, so that no frame waits for the network.
class Http {
public:
    Http();
    /// Fails the requests that are still under way.
    ~Http();

    std::shared_ptr<const HttpTask> Send(HttpRequest request);

    /// Whether any request is under way.
    bool Busy() const;

private:
    class Worker;

    /// Started by the first request: most runs never make one.
    std::unique_ptr<Worker> worker_;
};

}  // namespace hk::platform
