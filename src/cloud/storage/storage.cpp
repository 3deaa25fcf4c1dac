#include "cloud/storage/storage.h"

#include <utility>

namespace hk::cloud {

Lease::Lease(Storage& storage, std::unique_lock<std::mutex> turn)
    : storage_(storage), turn_(std::move(turn)), connection_(storage.Take()), rows_(*connection_) {}

// Delegating makes the destructor run, and return the connection, even when `begin` throws.
Lease::Lease(Storage& storage, const Begin& begin) : Lease(storage, storage.WaitForTurn()) {
    uncommitted_ = true;
    begin(*connection_);
}

Lease::~Lease() {
    try {
        if (uncommitted_) connection_->Run("ROLLBACK");
        if (connection_->IsLost()) connection_.reset();
    } catch (const StorageError&) {
        connection_.reset();
    }
    storage_.GiveBack(std::move(connection_));
}

void Lease::Commit() {
    connection_->Run("COMMIT");
    uncommitted_ = false;
}

Storage::Storage(Backend backend) : backend_(std::move(backend)) {
    Lease lease = WriteAll();
    lease.connection_->CreateTables();
    lease.Commit();
}

Lease Storage::Read() {
    return Lease(*this);
}

Lease Storage::WriteRecord(const std::string& collection, const std::string& key) {
    return {*this, [&](Connection& connection) { connection.BeginOn(collection + '/' + key); }};
}

Lease Storage::WriteAll() {
    return {*this, &Connection::BeginAlone};
}

/// Where the database takes one writer at a time, they queue here: it would have them sleep and retry,
/// each on a connection that a reader could have used.
std::unique_lock<std::mutex> Storage::WaitForTurn() {
    return backend_.singleWriter ? std::unique_lock(writer_) : std::unique_lock<std::mutex>();
}

std::unique_ptr<Connection> Storage::Take() {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [this] { return lent_ < backend_.maxConnections; });
    ++lent_;
    if (!idle_.empty()) {
        auto connection = std::move(idle_.back());
        idle_.pop_back();
        return connection;
    }
    lock.unlock();
    try {
        return backend_.connect();
    } catch (...) {
        GiveBack(nullptr);
        throw;
    }
}

void Storage::GiveBack(std::unique_ptr<Connection> connection) {
    const std::lock_guard lock(mutex_);
    if (connection) {
        idle_.push_back(std::move(connection));
    } else {
        // Whatever broke this one has most likely broken the idle ones too.
        idle_.clear();
    }
    --lent_;
    returned_.notify_one();
}

}  // namespace hk::cloud
