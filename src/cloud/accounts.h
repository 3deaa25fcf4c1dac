#pragma once

#include <string>
#include <vector>

#include "cloud/protocol.h"

namespace hk::cloud {

class Rows;
class Storage;

/// Returns the id once the credentials have proven it, and refuses them otherwise. The first secret seen
/// with an id opens its account; only its hash is kept. An id without a secret is a test user: accepted
/// in test mode alone, and never in place of a real account.
/// Where it may not open an account, it throws `AccountToOpen` instead of opening one.
std::string ProveIdentity(Storage& storage, const Credentials& credentials, bool testMode,
                          bool mayOpen = true);

/// Not an error: the request needs a writer, for the account that it would open.
struct AccountToOpen {};

bool IsBanned(Rows& rows, const std::string& player);
bool IsAdministrator(Rows& rows, const std::string& player);

/// Only an existing account can be appointed: an id that nobody holds yet would go to whoever asked first.
void AppointAdministrator(Storage& storage, const std::string& player);
void DismissAdministrator(Storage& storage, const std::string& player);
std::vector<std::string> ListAdministrators(Storage& storage);

}  // namespace hk::cloud
