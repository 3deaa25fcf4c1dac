// Anybody can send the server anything. Whatever a request holds, it is answered, with an error that says
// what was wrong if it must be, and what is stored stays readable. The storage here never fails, so an
// answer that blames it hides a fault of ours.

#include <nlohmann/json.hpp>

#include "cloud/accounts.h"
#include "cloud/database.h"
#include "cloud/server/http_server.h"
#include "cloud/storage/storage.h"
#include "fuzz/fuzz_target.h"
#include "platform/temp_folder.h"

namespace {

using namespace hk::cloud;

constexpr char kAdministrator[] = "admin1";

/// A cloud in a file of its own, emptied for each input, with one administrator.
class Cloud {
public:
    Cloud()
        : storage_(SqliteBackend(folder_.path() / "cloud.db")),
          cleaner_(SqliteBackend(folder_.path() / "cloud.db").connect()) {}

    const Database& Empty() {
        cleaner_->Run("DELETE FROM records");
        cleaner_->Run("DELETE FROM scores");
        database_.Handle({kAdministrator, {}}, {.operation = Operation::SignIn});
        AppointAdministrator(storage_, kAdministrator);
        return database_;
    }

private:
    static Instant Now() { return Instant(std::chrono::days(20'157)); }

    hk::TempFolder folder_;
    Storage storage_;
    std::unique_ptr<Connection> cleaner_;
    Database database_{storage_, {.clock = &Now, .testMode = true}};
};

}  // namespace

// Each request is seven lines: the operation, the Authorization header, the path, orderBy, limit, revision
// and the body.
HEARTKEEP_FUZZ_TARGET(server_requests) {
    static Cloud cloud;
    const Database& database = cloud.Empty();
    for (hk::fuzz::Lines lines(input); !lines.empty();) {
        const std::string operation(lines.Next());
        WireRequest request{.authorization = std::string(lines.Next())};
        for (std::string* field : {&request.path, &request.orderBy, &request.limit, &request.revision})
            *field = lines.Next();
        request.body = lines.Next();

        const Answer answer = Serve(database, operation, request);
        hk::fuzz::Check(answer.status != Status::Unavailable);
        if (answer.Succeeded()) hk::fuzz::Check(nlohmann::json::accept(answer.text));
    }
}
