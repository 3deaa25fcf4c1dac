/*
 * Ties a player id to a stored proof of its secret, and answers who is banned or an administrator.
 * ProveIdentity derives a proof from the credentials, reads the stored one and, where there is
 * none and the caller permits it, has OpenAccount store it before the two are compared. The ban
 * and administrator checks read through the caller's rows, while functions given a Storage take
 * their own lease.
 */
#include "cloud/accounts.h"

#include "cloud/hashing.h"
#include "cloud/layout.h"
#include "cloud/storage/storage.h"

namespace hk::cloud {
namespace {

// No path of the tree leads to these two collections.
constexpr char kAccounts[] = "accounts";
constexpr char kAdministrators[] = "administrators";

constexpr char kTrue[] = "true";
constexpr char kTestUserProof[] = "test user";
constexpr std::size_t kMinSecretLength = 32;

/// Secrets are long random keys made by the game, not passwords, so a fast hash cannot be searched.
std::string ProofOf(const Credentials& credentials) {
    // The id is hashed along with the secret, so one secret used under two ids gives different
    // proofs.
    return credentials.secret.empty() ? kTestUserProof : Hash(credentials.id + ':' + credentials.secret);
}

/// Returns the proof that the account ends up with, which is another's if that request came first.
std::string OpenAccount(Storage& storage, const std::string& player, const std::string& proof) {
    Lease rows = storage.WriteRecord(kAccounts, player);
    // Looks again under the write lease, since another request may have opened the account after
    // ProveIdentity read it. A blind put would overwrite that proof.
    if (const auto earlier = rows->Get(kAccounts, player)) return *earlier;
    rows->Put(kAccounts, player, proof);
    rows.Commit();
    return proof;
}

}  // namespace

std::string ProveIdentity(Storage& storage, const Credentials& credentials, bool testMode, bool mayOpen) {
    const bool plausible =
        credentials.secret.empty() ? testMode : credentials.secret.size() >= kMinSecretLength;
    if (!plausible || !IsPlayerId(credentials.id)) throw Refusal(Status::Unproven, "sign in first");

    const std::string proof = ProofOf(credentials);
    // Known players need only this read; a write lease is taken just to open an account.
    auto expected = storage.Read()->Get(kAccounts, credentials.id);
    if (!expected && !mayOpen) throw AccountToOpen();
    if (!expected) expected = OpenAccount(storage, credentials.id, proof);
    if (!SameHash(*expected, proof)) throw Refusal(Status::Unproven, "the secret is not this account's");
    return credentials.id;
}

bool IsBanned(Rows& rows, const std::string& player) {
    // A missing record compares unequal, so a player without one is not banned.
    return rows.Get(kBans, player) == kTrue;
}

bool IsAdministrator(Rows& rows, const std::string& player) {
    // The record's presence alone decides; its value is not read.
    return rows.Get(kAdministrators, player).has_value();
}

void AppointAdministrator(Storage& storage, const std::string& player) {
    Lease rows = storage.WriteRecord(kAdministrators, player);
    if (!rows->Get(kAccounts, player)) throw Refusal(Status::Invalid, player + " has never signed in here");
    rows->Put(kAdministrators, player, kTrue);
    rows.Commit();
}

void DismissAdministrator(Storage& storage, const std::string& player) {
    Lease rows = storage.WriteRecord(kAdministrators, player);
    if (!rows->Erase(kAdministrators, player))
        throw Refusal(Status::Invalid, player + " is no administrator");
    rows.Commit();
}

std::vector<std::string> ListAdministrators(Storage& storage) {
    std::vector<std::string> players;
    for (const Record& record : storage.Read()->List(kAdministrators)) players.push_back(record.key);
    return players;
}

}  // namespace hk::cloud
