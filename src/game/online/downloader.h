#pragma once

#include <functional>
#include <string>

#include "game/foundation/util/persistent_service.h"
#include "platform/http.h"

namespace hk {

/// The routines behind the downloaders. Any callback may be empty.
namespace WebRequests {

using OnProgress = std::function<void(float progress)>;
/// None for a failure, which includes an empty or oversized body and a web page served in place of the file.
using OnResponse = std::function<void(const platform::HttpResponse* response)>;
using OnSent = std::function<void(bool success)>;

Routine IEDownload(std::string url, OnProgress onProcess, OnResponse callBack);
Routine IEUpload(std::string url, platform::HttpFields form, OnSent callback);

}  // namespace WebRequests

/// Runs web requests on an object that lives across scenes. Stopping a request's routine drops its answer.
/// Without an `Instance` nothing is sent and nothing calls back.
template <class Service>
class WebService : public Component {
public:
    static inline Ref<Service> Instance;

    static void CreateInstance() { CreatePersistent<Service>("Downloader"); }

    static RoutineHandle Download(std::string url, WebRequests::OnProgress onProcess,
                                  WebRequests::OnResponse callBack) {
        return Run(WebRequests::IEDownload(std::move(url), std::move(onProcess), std::move(callBack)));
    }
    static RoutineHandle Upload(std::string url, platform::HttpFields form, WebRequests::OnSent callback) {
        return Run(WebRequests::IEUpload(std::move(url), std::move(form), std::move(callback)));
    }

private:
    void Awake() override { BecomePersistentInstance(static_cast<Service&>(*this)); }

    static RoutineHandle Run(Routine request) {
        return Instance ? Instance->StartRoutine(std::move(request)) : RoutineHandle{};
    }
};

/// The game's general downloader.
class Downloader final : public WebService<Downloader> {};

namespace moreGame {
/// The carousel's own.
class Downloader final : public WebService<Downloader> {};
}  // namespace moreGame

}  // namespace hk
