/*
 * Turns a request into an answer: the path is located, the player proved, the storage leased,
 * access checked, and then records are read or edited. The operations report failure by throwing,
 * and Handled is the one funnel that turns their exceptions into statuses. An operation that
 * changes something makes its checks before it commits, so a refused one leaves its lease
 * uncommitted. `mayOpen` travels from the public entry points down to Prove and parts the calls
 * that may open an account from those that must not.
 */
#include "cloud/database.h"

#include <algorithm>
#include <utility>

#include "cloud/access.h"
#include "cloud/accounts.h"
#include "cloud/claims.h"
#include "cloud/records.h"
#include "cloud/seasons.h"
#include "cloud/storage/storage.h"
#include "cloud/tree.h"

namespace hk::cloud {
namespace {

/// The records as one object, in their order. Their bodies are JSON already and need no second parsing.
std::string Join(const std::vector<Record>& records) {
    // The opening brace comes with the first record, so an empty list would otherwise come out as
    // a lone '}'.
    if (records.empty()) return kNothing;
    std::string json;
    for (const Record& record : records) {
        // Empty text marks the first record: keys a and b with bodies 1 and 2 give {"a":1,"b":2}.
        json += json.empty() ? '{' : ',';
        json += Json(record.key).dump() + ':' + record.body;
    }
    return json + '}';
}

// The collection must be the Places() of some tournament, as the search result is dereferenced as
// it is. Claim meets this because it is called for Area::Place alone, which Locate gives to no
// other collection.
const Tournament& TournamentOfPlaces(const std::string& collection) {
    return *std::ranges::find(kAllTournaments, collection, &Tournament::Places);
}

}  // namespace

Database::Database(Storage& storage, Options options) : storage_(storage), options_(std::move(options)) {}

Answer Database::Handle(const Credentials& credentials, const Request& request) const {
    return Handled(credentials, request, /*mayOpen=*/true);
}

Answer Database::Handle(const Credentials& credentials, const Request& request, const Terms& terms) const {
    // Named so that it lives until Handled has returned; a bare temporary would be destroyed
    // before the request began.
    const auto keeping = storage_.Keep(terms);
    return Handled(credentials, request, /*mayOpen=*/true);
}

bool Database::Reads(Operation operation) {
    return operation == Operation::SignIn || operation == Operation::Time || operation == Operation::Read ||
           operation == Operation::Rank;
}

std::optional<Answer> Database::HandleReading(const Credentials& credentials, const Request& request,
                                              const Terms& terms) const {
    if (!Reads(request.operation)) return std::nullopt;
    const auto keeping = storage_.Keep(terms);
    try {
        return Handled(credentials, request, /*mayOpen=*/false);
    } catch (const AccountToOpen&) {
        return std::nullopt;
    }
}

Storage::Capacity Database::capacity() const {
    return storage_.capacity();
}

Answer Database::Handled(const Credentials& credentials, const Request& request, bool mayOpen) const {
    try {
        return {Status::Ok, Dispatch(credentials, request, mayOpen)};
    } catch (const Refusal& refusal) {
        return {refusal.status(), refusal.what()};
    } catch (const std::exception& failure) {
        return {Status::Unavailable, failure.what()};
    }
}

std::string Database::Dispatch(const Credentials& credentials, const Request& request, bool mayOpen) const {
    switch (request.operation) {
        case Operation::SignIn: return SignIn(credentials, mayOpen);
        case Operation::Time: return Json(FormatInstant(options_.clock())).dump();
        case Operation::Read: return Read(credentials, request, mayOpen);
        case Operation::Rank: return Rank(credentials, request, mayOpen);
        case Operation::Write:
        case Operation::Remove:
        // These take no `mayOpen`: Reads keeps them out of HandleReading, which is the one caller
        // that passes false.
        case Operation::Swap: return Change(credentials, request);
        case Operation::RollOver: return RollOver(credentials, request);
    }
    // The switch has no default label, so that a compiler can warn of an enumerator left out. A
    // value outside the enumeration ends up here.
    throw Refusal(Status::Invalid, "there is no such operation");
}

std::string Database::SignIn(const Credentials& credentials, bool mayOpen) const {
    const std::string player = Prove(credentials, mayOpen);
    return Json{{"administrator", IsAdministrator(*storage_.Read(), player)}}.dump();
}

std::string Database::Read(const Credentials& credentials, const Request& request, bool mayOpen) const {
    const Location location = Locate(request.path);
    const Action action = location.IsCollection() ? Action::List : Action::Read;
    // For a public area the credentials are not looked at, not even wrong ones, and the access
    // check sees an empty player.
    const std::string player = IsPublic(location.area, action) ? std::string() : Prove(credentials, mayOpen);

    Lease rows = storage_.Read();
    CheckAccess(*rows, player, location, action);
    if (location.IsCollection()) return Join(rows->List(location.collection));
    // The stored text goes out as it is. Change hashes the same text for a Swap of a whole record,
    // so the two must stay alike, or a revision made from this answer would no longer match.
    if (location.inner.empty()) return rows->Get(location.collection, location.key).value_or(kNothing);
    return LoadValue(*rows, location).dump();
}

std::string Database::Rank(const Credentials& credentials, const Request& request, bool mayOpen) const {
    const Location location = Locate(request.path);
    const std::string player = Prove(credentials, mayOpen);

    Lease rows = storage_.Read();
    CheckAccess(*rows, player, location, Action::Rank);
    if (!IsRankedBy(location.area, request.orderBy))
        throw Refusal(Status::Invalid, "that member has no index");
    // Both ends are allowed, 1 and kMaxRankLimit. A request that leaves the limit at its default
    // of 0 is refused.
    if (request.limit < 1 || request.limit > kMaxRankLimit) {
        throw Refusal(Status::Invalid, "the limit is out of range");
    }
    return Join(rows->Top(location.collection, request.orderBy, request.limit));
}

std::string Database::Change(const Credentials& credentials, const Request& request) const {
    const Location location = Locate(request.path);
    // A removal of a place without a ticket is the claim of older builds, which is answered once only.
    const bool ticketed = request.operation == Operation::Remove && !request.json.empty();
    if (location.area == Area::Place && ticketed) return Claim(credentials, location, request.json);
    // Parsed before the lease is taken, so a malformed body is refused without holding up a
    // writer.
    Json value = request.operation == Operation::Remove ? Json() : ParseValue(request.json);
    // Judged by its effect: writing nothing over a record removes it, and removing a member edits it.
    const Action action = value.is_null() && location.inner.empty() ? Action::Remove : Action::Write;
    const std::string player = Prove(credentials);

    // One lease spans reading the old value, comparing it and storing the new one. A Swap relies
    // on that: a revision checked under another lease could be outdated by the time of the write.
    Lease rows = storage_.WriteRecord(location.collection, location.key);
    CheckAccess(*rows, player, location, action);
    const bool swap = request.operation == Operation::Swap;
    const bool claim = location.area == Area::Place;
    // What was there is wanted only as text, to compare or to answer. A record written whole needs no
    // parsing of the old one, so that a write holds one value at a time, not three.
    std::string before;
    Json record;
    if (location.inner.empty()) {
        if (swap || claim) before = rows->Get(location.collection, location.key).value_or(kNothing);
        record = std::move(value);
    } else {
        record = LoadRecord(*rows, location);
        if (swap || claim) before = ValueAt(record, location.inner).dump();
        Assign(record, location.inner, std::move(value));
    }
    // An edit that leaves nothing of the record has removed it, member by member, so it needs the right to
    // remove the record as well as to write it.
    if (action == Action::Write && record.is_null()) CheckAccess(*rows, player, location, Action::Remove);

    if (swap && RevisionOf(before) != request.revision) {
        throw Refusal(Status::Conflict, "the value has changed");
    }
    // A second removal of the same place finds null here, which is what makes a claim without a
    // ticket succeed once.
    if (claim && before == kNothing) throw Refusal(Status::Conflict, "there is no place to claim");

    StoreRecord(*rows, location, record);
    rows.Commit();

    // Taken from `record` after StoreRecord, which may have set its "id", so the client gets the
    // value as stored and can derive its next revision from it.
    if (swap) return ValueAt(record, location.inner).dump();
    return claim ? before : kNothing;
}

std::string Database::Claim(const Credentials& credentials, const Location& location,
                            std::string_view ticket) const {
    const ClaimTicket claim = ParseClaimTicket(ticket);
    const std::string player = Prove(credentials);

    Lease rows = storage_.WriteRecord(location.collection, location.key);
    // The same split as in Change: a path to the place itself needs the right to remove, one
    // inside it the right to write.
    CheckAccess(*rows, player, location, location.inner.empty() ? Action::Remove : Action::Write);
    std::string place = ClaimPlace(*rows, TournamentOfPlaces(location.collection), player, claim);
    rows.Commit();
    return place;
}

std::string Database::RollOver(const Credentials& credentials, const Request& request) const {
    const Tournament& tournament = TournamentAt(request.path);
    const Season next = ParseSeason(request.json);
    // The id is dropped, since any proven player may ask. What limits the call is the check of the
    // due time and the schedule in cloud::RollOver.
    Prove(credentials);
    // Qualified, because the plain name would find this member function and not the free one.
    cloud::RollOver(storage_, tournament, next, options_.clock());
    return kNothing;
}

std::string Database::Prove(const Credentials& credentials, bool mayOpen) const {
    return ProveIdentity(storage_, credentials, options_.testMode, mayOpen);
}

}  // namespace hk::cloud
