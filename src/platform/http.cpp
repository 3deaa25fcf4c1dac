/*
 * Runs web requests on one background thread around a libcurl multi handle. Send wraps a request
 * in an HttpTransfer and hands it to the worker, which starts it, drives it and destroys it once
 * finished. The caller holds just the task, into which the transfer writes its progress on the way
 * and its response at the end. The mutex guards the list of waiting transfers, while the running
 * ones are touched by the thread alone until it has ended.
 */
#include "platform/http.h"

#include <map>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <strings.h>

#include "platform/desktop.h"

namespace hk::platform {
namespace {

constexpr char kWebSchemes[] = "http,https";
constexpr long kMaxRedirects = 5;

/// The longest that the thread sleeps; a new request, an answer or a time-out wakes it sooner.
constexpr int kIdleMilliseconds = 10'000;

bool StartsWithAnyCase(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() && strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

}  // namespace

bool IsWebUrl(std::string_view url) {
    return StartsWithAnyCase(url, "http://") || StartsWithAnyCase(url, "https://");
}

std::string EncodeFields(const HttpFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) text += '&';
        text += EscapeUrlValue(name) + '=' + EscapeUrlValue(value);
    }
    return text;
}

/// One request as libcurl runs it. Its task completes when it is destroyed, whatever became of it.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request) : request_(std::move(request)) {
        for (const auto& [name, value] : request_.headers) {
            // The append returns the list's head, which is usually the pointer passed in.
            // Ownership is let go first, or the reset would free the list still in use.
            headers_.reset(curl_slist_append(headers_.release(), (name + ": " + value).c_str()));
        }
        Set(CURLOPT_URL, request_.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kWebSchemes);
        Set(CURLOPT_HTTPHEADER, headers_.get());
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (request_.method == HttpRequest::Method::Post) {
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
            // libcurl keeps this pointer and makes no copy, so `request_` has to stay in place
            // until the transfer ends.
            Set(CURLOPT_POSTFIELDS, request_.body.data());
        } else {
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        }
    }

    ~HttpTransfer() {
        // The response goes in before the flag, since a reader on another thread takes `Done` as
        // leave to read it.
        task_->response_ = std::move(outcome_);
        task_->done_ = true;
    }

    CURL* handle() const { return handle_.get(); }
    std::shared_ptr<const HttpTask> task() const { return task_; }

    void Finish(CURLcode result) {
        if (result != CURLE_OK) {
            outcome_.error =
                result == CURLE_WRITE_ERROR ? "the answer is too long" : curl_easy_strerror(result);
            return;
        }
        // A 404 gets here too, with its body and an empty error: libcurl's result tells only
        // whether the exchange worked.
        const char* type = Get<const char*>(CURLINFO_CONTENT_TYPE);
        outcome_ = {static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE)), type ? type : "",
                    std::move(received_)};
        task_->progress_ = 1.0f;
    }

private:
    /// Taking less than was offered makes libcurl give the transfer up.
    static std::size_t Receive(char* bytes, std::size_t /*always 1*/, std::size_t count, void* context) {
        auto& self = *static_cast<HttpTransfer*>(context);
        // With a limit of 4194304, 4194000 bytes held and 400 offered make 4194400. The 0 then
        // ends the transfer, and Finish reports the answer as too long.
        if (self.received_.size() + count > self.request_.maxBytes) return 0;
        self.received_.append(bytes, count);
        // The total is -1 when the server does not state a length, and progress then stays at 0
        // until Finish.
        if (const auto total = self.Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); total > 0) {
            self.task_->progress_ = static_cast<float>(self.received_.size()) / static_cast<float>(total);
        }
        return count;
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    template <class Value>
    Value Get(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(handle(), info, &value);
        return value;
    }

    HttpRequest request_;
    std::string received_;
    // Stands unless Finish replaces it, as when a transfer is destroyed at shutdown.
    HttpResponse outcome_{.error = "the request was abandoned"};
    std::shared_ptr<HttpTask> task_ = std::make_shared<HttpTask>();
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    // Declared after the request and the headers, so that it is cleaned up before the memory it
    // points to.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

class Http::Worker {
public:
    Worker() : thread_([this](const std::stop_token& stop) { Run(stop); }) {}

    void Add(std::unique_ptr<HttpTransfer> transfer) {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(transfer));
        // Set here and not by the thread, so that Busy holds as soon as Send returns.
        busy_ = true;
        Wake();
    }

    bool busy() const { return busy_; }

private:
    void Wake() { curl_multi_wakeup(multi_.get()); }

    void Run(const std::stop_token& stop) {
        // A stop request alone would not wake the thread from its poll.
        const std::stop_callback wakeToStop(stop, [this] { Wake(); });
        while (!stop.stop_requested()) {
            int stillRunning = 0;
            curl_multi_perform(multi_.get(), &stillRunning);
            FinishCompleted();
            StartWaiting();
            curl_multi_poll(multi_.get(), nullptr, 0, kIdleMilliseconds, nullptr);
        }
        // Handles have to leave the multi handle before their transfers are destroyed along with
        // `running_`.
        for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_.get(), handle);
    }

    void StartWaiting() {
        const std::lock_guard lock(mutex_);
        for (auto& transfer : waiting_) {
            CURL* handle = transfer->handle();
            // A transfer that is refused stays in the list, and clearing it completes the task as
            // abandoned.
            if (curl_multi_add_handle(multi_.get(), handle) == CURLM_OK)
                running_[handle] = std::move(transfer);
        }
        waiting_.clear();
        // Still under the lock, or this could overwrite the `true` of an Add made meanwhile.
        busy_ = !running_.empty();
    }

    void FinishCompleted() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
            CURL* handle = message->easy_handle;
            // The message is no longer valid once its handle is removed, so the result is read
            // first. The erase then destroys the transfer, which completes its task.
            running_.at(handle)->Finish(message->data.result);
            curl_multi_remove_handle(multi_.get(), handle);
            running_.erase(handle);
        }
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<HttpTransfer>> running_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<HttpTransfer>> waiting_;
    std::atomic<bool> busy_ = false;
    std::jthread thread_;  // Last, so that it has ended before the rest goes.
};

Http::Http() = default;
Http::~Http() = default;

std::shared_ptr<const HttpTask> Http::Send(HttpRequest request) {
    // Has to precede the first HttpTransfer, whose curl_easy_init would otherwise set libcurl up
    // by itself.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    // Given an address without a scheme, libcurl would guess one.
    const bool web = IsWebUrl(request.url);
    auto transfer = std::make_unique<HttpTransfer>(std::move(request));
    auto task = transfer->task();
    if (ready && web) {
        if (!worker_) worker_ = std::make_unique<Worker>();
        worker_->Add(std::move(transfer));
    } else {
        // This transfer never reaches the thread. It is destroyed as Send returns, so the caller
        // gets a task that is already done.
        transfer->Finish(ready ? CURLE_UNSUPPORTED_PROTOCOL : CURLE_FAILED_INIT);
    }
    return task;
}

bool Http::Busy() const {
    return worker_ && worker_->busy();
}

}  // namespace hk::platform
