// Anybody can send the server anything. Whatever a request holds, it is answered, with an error that says
// what was wrong if it must be, and what is stored stays readable. The storage here never fails, so an
// answer that blames it hides a fault of ours.

#include <nlohmann/json.hpp>

#include "cloud/accounts.h"
#include "cloud/server/wire.h"
#include "fuzz/fuzz_target.h"

namespace {

using namespace hk::cloud;

constexpr char kAdministrator[] = "admin1";

/// Empties the cloud for the next input, with one administrator.
const Database& Empty(hk::fuzz::ScratchCloud& cloud) {
    cloud.Empty();
    cloud.database().Handle({kAdministrator, {}}, {.operation = Operation::SignIn});
    AppointAdministrator(cloud.storage(), kAdministrator);
    return cloud.database();
}

}  // namespace

// Each request is seven lines: the operation, the Authorization header, the path, orderBy, limit, revision
// and the body.
HEARTKEEP_FUZZ_TARGET(server_requests) {
    static hk::fuzz::ScratchCloud cloud;
    const Database& database = Empty(cloud);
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
