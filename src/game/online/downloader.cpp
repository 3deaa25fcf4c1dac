/*
 * Sends web requests as routines that look at the task once a frame and report its end through one
 * callback.
 */
#include "game/online/downloader.h"

#include "platform/services.h"

namespace hk::WebRequests {
namespace {

using platform::HttpRequest;

bool IsUsable(const platform::HttpResponse& response) {
    // The marker is searched for in the whole body, and only in this spelling.
    return response.Succeeded() && !response.body.empty() &&
           response.body.find("<!DOCTYPE") == std::string::npos;
}

}  // namespace

Routine IEDownload(std::string url, OnProgress onProcess, OnResponse callBack) {
    const auto task = platform::Services::Get().http().Send({.url = std::move(url)});
    do {
        // Progress is reported before each wait, so the finished state arrives through `callBack`
        // alone.
        Call(onProcess, task->progress());
        co_await NextFrame();
    } while (!task->Done());
    // The pointer refers to the task's own response, so a callback must copy whatever it keeps.
    Call(callBack, IsUsable(task->response()) ? &task->response() : nullptr);
}

Routine IEUpload(std::string url, platform::HttpFields form, OnSent callback) {
    const auto task = platform::Services::Get().http().Send(
        {.url = std::move(url), .method = HttpRequest::Method::Post, .body = platform::EncodeFields(form)});
    do {
        co_await NextFrame();
    } while (!task->Done());
    Call(callback, task->response().Succeeded());
}

}  // namespace hk::WebRequests
