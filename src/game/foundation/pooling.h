#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/template.h"

namespace hk {

class ObjectPooled;

/// The idle instances of one template; the one that has waited longest is reused first.
class Pool final : public Referable {
public:
    /// An idle instance, or else a new one: active, at the top of the scene and at scale 1.
    Object& GetFromPool(const Template& source);

private:
    friend class ObjectPooled;

    std::deque<Ref<ObjectPooled>> idle_;
};

/// Ties an instance to its pool. It is in the pool at most once, and never while it is shown.
class ObjectPooled final : public Component {
public:
    /// Returns to the pool whenever it is disabled. List rows turn this off, since their board hides them.
    bool poolOnDisabled = true;

    void SetPool(Pool& pool) { pool_ = pool; }
    /// Returns the instance, which the caller has deactivated.
    void PoolObject();
    /// Keeps an idle instance from being handed out, for an owner that will show it again itself.
    void LeavePool();

private:
    friend class Pool;

    void OnEnable() override { LeavePool(); }
    void OnDisable() override;

    Ref<Pool> pool_;
    bool idle_ = false;
};

/// What to take from a pool: a template, or the name that it has among the `Templates`.
struct PoolSource {
    PoolSource(const Template* source) : found(source) {}
    PoolSource(const Template& source) : found(&source) {}
    PoolSource(std::string_view name) : found(Templates::Find(name)) {}
    PoolSource(const std::string& name) : found(Templates::Find(name)) {}
    PoolSource(const char* name) : found(Templates::Find(name)) {}

    const Template* found;
};

/// The scene's pools, one for each template. An instance goes back by being deactivated.
///
/// A take-out activates the instance before placing it, and yields none for a missing template or in a
/// scene without a manager.
class PoolingManager final : public SceneInstance<PoolingManager> {
public:
    static Object* GetObjectPooled(PoolSource source);
    static Object* GetObjectPooled(PoolSource source, Vec2 position);
    /// As the last child of `parent`, at its origin.
    static Object* GetObjectPooled(PoolSource source, Object& parent);

    /// `GetObjectPooled` for a caller who needs the instance's `T`. Throws when there is no instance.
    template <class T, class... Placement>
    static T& Take(PoolSource source, Placement&&... placement) {
        return Ref<Object>(GetObjectPooled(source, placement...))->Require<T>();
    }

    Object& GetObject(const Template& source) { return dic_[&source].GetFromPool(source); }

private:
    std::unordered_map<const Template*, Pool> dic_;
};

/// The pooled rows of a list on a board.
struct ElementStruct {
    const Template* source = nullptr;
    Ref<Object> parent{};
    std::vector<Ref<Object>> objs{};

    /// Appends a row.
    Object& GenerateObject();
    void Clear();
};

}  // namespace hk
