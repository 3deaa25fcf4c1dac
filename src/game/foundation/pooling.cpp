/*
 * Hands out instances of templates and takes them back for reuse. `PoolingManager` picks the pool
 * by template, and `Pool` wakes an idle instance or builds one. Deactivating an instance sends it
 * back through `OnDisable`, unless `poolOnDisabled` is off; then its owner must call `PoolObject`.
 * The flag `idle_` and the pool's queue must agree, so they change together.
 */
#include "game/foundation/pooling.h"

namespace hk {
namespace {

/// A template is built at the top of the scene, on the world's layer, before it is known where it will go.
void JoinInterface(Object& object) {
    object.SetLayer(kUiLayer);
    for (Object* child : object.children()) JoinInterface(*child);
}

}  // namespace

Object& Pool::GetFromPool(const Template& source) {
    // An instance that waited under another object may have been destroyed with it.
    while (!idle_.empty() && !idle_.front()) idle_.pop_front();

    Object* instance = nullptr;
    if (idle_.empty()) {
        instance = &source.Instantiate();
        instance->GetOrAdd<ObjectPooled>().SetPool(*this);
    } else {
        ObjectPooled& oldest = *idle_.front();
        idle_.pop_front();
        // Cleared before `SetActive` below, whose `OnEnable` calls `LeavePool`: that finds nothing
        // to do and need not search the queue.
        oldest.idle_ = false;
        instance = &oldest.object();
        instance->SetParent(nullptr);
    }
    instance->transform().SetLocalScale(1);
    instance->SetActive(true);
    return *instance;
}

void ObjectPooled::PoolObject() {
    // The exchange makes a second return do nothing, so an instance can't be queued twice.
    if (!pool_ || std::exchange(idle_, true)) return;
    pool_->idle_.emplace_back(this);
    if (!poolOnDisabled) object().SetParent(nullptr);
}

void ObjectPooled::LeavePool() {
    if (std::exchange(idle_, false) && pool_) std::erase(pool_->idle_, this);
}

void ObjectPooled::OnDisable() {
    if (poolOnDisabled) PoolObject();
}

Object* PoolingManager::GetObjectPooled(PoolSource source) {
    return Instance && source.found ? &Instance->GetObject(*source.found) : nullptr;
}

Object* PoolingManager::GetObjectPooled(PoolSource source, Vec2 position) {
    Object* instance = GetObjectPooled(source);
    if (instance) instance->transform().SetPosition(position);
    return instance;
}

Object* PoolingManager::GetObjectPooled(PoolSource source, Object& parent) {
    Object* instance = GetObjectPooled(source);
    if (!instance) return nullptr;
    instance->SetParent(&parent);
    if (parent.layer() == kUiLayer) JoinInterface(*instance);
    instance->transform().SetLocalPosition({0, 0});
    return instance;
}

Object& ElementStruct::GenerateObject() {
    return *objs.emplace_back(PoolingManager::GetObjectPooled(source, *parent));
}

void ElementStruct::Clear() {
    for (Object* row : std::exchange(objs, {})) {
        if (!row) continue;
        row->SetActive(false);
        // Needed for rows that don't return when disabled. For the others, `OnDisable` has already
        // queued the row, and this call has no effect.
        row->Require<ObjectPooled>().PoolObject();
    }
}

}  // namespace hk
