/*
 * Reads rigs from their data files and keeps them in a map by name. A rig that extends another
 * starts as a copy of it, and its own file then adds entries or changes those of the same name.
 * Names become indices while reading, so bones come before the slots that hang on them, and both
 * before the skins and clips that refer to them. Inherited indices stay valid because bones, slots
 * and parts are appended or changed in place, not removed or moved. While a file is open its name
 * is listed in `reading`, which turns circular inheritance into an error.
 */
#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include <fmt/core.h>

#include "engine/animation/rig.h"
#include "engine/assets/data.h"

namespace hk {
namespace {

/// The rigs being read, outermost first, by which a circle of `extends` is caught.
std::vector<std::string> reading;

std::string FileOf(std::string_view rigName) {
    return fmt::format("rigs/{}.json", rigName);
}

Ease ReadEase(const Data& data) {
    constexpr std::array<std::pair<std::string_view, Ease>, 6> kEases{{
        {"smooth", Ease::smooth},
        {"linear", Ease::linear},
        {"in", Ease::in},
        {"out", Ease::out},
        {"back", Ease::back},
        {"step", Ease::step},
    }};
    const auto name = data.As<std::string>();
    for (const auto& [known, ease] : kEases) {
        if (known == name) return ease;
    }
    data.Fail("must be smooth, linear, in, out, back or step");
}

/// Reads the keys `[time, values..., ease]` of one channel, if the owner has it.
template <class T, class ReadValue>
void ReadCurve(const Data& owner, std::string_view channel, std::size_t values, Curve<T>& curve,
               ReadValue readValue) {
    const auto keys = owner.Find(channel);
    if (!keys) return;
    for (const Data& key : keys->Items()) {
        const auto time = key.At(0).As<float>();
        const std::size_t size = key.Items().size();
        // The ease may be left out. With two values, `[time, x, y]` has size 3 and eases smoothly,
        // size 4 names its ease, and size 5 is refused.
        if (size > values + 2) key.Fail("has too many values");
        // Keys must be in order of time, but two may share a time.
        if (!curve.empty() && time < curve.back().time) key.Fail("is earlier than the key before it");
        curve.push_back(
            {time, readValue(key), size > values + 1 ? ReadEase(key.At(values + 1)) : Ease::smooth});
    }
}

Vec2 ReadPair(const Data& key) {
    return {key.At(1).As<float>(), key.At(2).As<float>()};
}

/// The entry of that name, which is appended if the list lacks it.
template <class Named>
Named& Entry(std::vector<Named>& list, const std::string& name) {
    // The reference that is returned lasts until the list next grows, so callers must not append
    // to the same list while they hold it.
    const int index = IndexOfName(list, name);
    if (index >= 0) return list[index];
    list.emplace_back().name = name;
    return list.back();
}

template <class Named>
int IndexOrFail(const std::vector<Named>& list, const std::string& name, const Data& where) {
    const int index = IndexOfName(list, name);
    // The failure is reported at `where`, so that the message points to the place in the file that
    // used the name.
    if (index < 0) where.Fail(fmt::format("\"{}\" is not in the rig", name));
    return index;
}

template <class Named>
int ReadIndex(const std::vector<Named>& list, const Data& name) {
    return IndexOrFail(list, name.As<std::string>(), name);
}

/// Lays one file over the rig that it extends.
class RigReader {
public:
    explicit RigReader(Rig& rig) : rig_(rig) {}

    void ReadAll(const Data& data) {
        if (const auto base = data.Find("extends")) Inherit(*base);
        data.Optional("art", rig_.art);
        // Inherited parts were looked up with the base's art, so they are looked up again under
        // this rig's. A picture missing here is not an error; the part just has no sprite.
        for (Rig::Part& part : rig_.parts) part.sprite = Sprites::Find(SpriteName(part.name));

        if (const auto bones = data.Find("bones")) ReadBones(*bones);
        if (const auto slots = data.Find("slots")) {
            for (const Data& slot : slots->Items()) ReadSlot(slot);
        }
        if (const auto skins = data.Find("skins")) {
            for (const auto& [name, skin] : skins->Members()) ReadSkin(name, skin);
        }
        if (const auto clips = data.Find("clips")) {
            // A clip of the same name is replaced whole, not merged with the inherited one.
            for (const auto& [name, clip] : clips->Members()) Entry(rig_.clips, name) = ReadClip(name, clip);
        }
    }

private:
    void Inherit(const Data& base) {
        const auto name = base.As<std::string>();
        if (!Assets::Exists(FileOf(name))) base.Fail(fmt::format("there is no rig \"{}\"", name));
        // The rig being read is in the list too, so a rig that extends itself is caught here as
        // well. Without this, `Rigs::Get` would call itself without end, since a rig enters its
        // map after it has been read.
        if (std::ranges::count(reading, name) > 0) base.Fail("leads back to this rig");
        // This copies the base's name as well; `Rigs::Get` puts the right one in afterwards.
        rig_ = Rigs::Get(name);
    }

    void ReadBones(const Data& list) {
        // Named first, so that a bone may hang on one that is listed after it.
        for (const Data& item : list.Items()) Entry(rig_.bones, item["name"].As<std::string>());
        for (const Data& item : list.Items()) {
            Rig::Bone& bone = rig_.bones[ReadIndex(rig_.bones, item["name"])];
            if (const auto parent = item.Find("parent")) bone.parent = ReadIndex(rig_.bones, *parent);
            // The file's y points down. The fallback is negated so that the outer minus cancels
            // it: a stored y of -30 offers 30 and comes back as -30 if the file is silent, while a
            // y of 10 in the file becomes -10. The rotation works the same way.
            bone.position = {item.Get("x", bone.position.x), -item.Get("y", -bone.position.y)};
            bone.rotation = -item.Get("rotation", -bone.rotation);
            bone.scale = {item.Get("scaleX", bone.scale.x), item.Get("scaleY", bone.scale.y)};
        }
        // The inherited order is rebuilt from nothing, as this file may have added bones or given
        // old ones new parents.
        rig_.boneOrder.clear();
        OrderChildrenOf(Rig::Bone::kNoParent);
        // Bones in a circle cannot be reached from a root. If A hangs on B and B on A, neither is
        // put in the order, and the count falls short.
        if (rig_.boneOrder.size() != rig_.bones.size()) list.Fail("has a bone that is its own ancestor");
    }

    // Goes depth first: each bone is listed before the call that lists its children.
    void OrderChildrenOf(int parent) {
        for (int index = 0; index < std::ssize(rig_.bones); ++index) {
            if (rig_.bones[index].parent != parent) continue;
            rig_.boneOrder.push_back(index);
            OrderChildrenOf(index);
        }
    }

    void ReadSlot(const Data& item) {
        const auto name = item["name"].As<std::string>();
        // Must be asked before `Entry`, which adds the missing slot and would make each one look
        // old.
        const bool isNew = IndexOfName(rig_.slots, name) < 0;
        Rig::Slot& slot = Entry(rig_.slots, name);
        const int index = IndexOfName(rig_.slots, name);

        if (isNew || item.Find("bone")) slot.bone = ReadIndex(rig_.bones, item["bone"]);
        if (const auto sprite = item.Find("sprite")) {
            slot.setup.part = ReadPart(*sprite);
        } else if (isNew) {
            // A new slot that names no sprite shows the part called like the slot itself. An
            // inherited slot keeps its picture instead.
            slot.setup.part = ReadPart(item["name"]);
        }
        item.Optional("color", slot.setup.color);
        item.Optional("additive", slot.additive);

        std::vector<int>& order = rig_.drawOrder;
        if (const auto before = item.Find("before")) {
            // Taken out first, so that an inherited slot moves instead of being listed twice. With
            // the order 0, 1, 2, putting slot 2 before slot 0 gives 2, 0, 1.
            std::erase(order, index);
            order.insert(std::ranges::find(order, ReadIndex(rig_.slots, *before)), index);
        } else if (isNew) {
            order.push_back(index);
        }
    }

    // A name with a slash is used as it stands; others are looked up under the rig's art.
    static bool IsFullName(const std::string& part) { return part.find('/') != std::string::npos; }
    std::string SpriteName(const std::string& part) const {
        return IsFullName(part) ? part : rig_.art + "/" + part;
    }

    int ReadPart(const Data& data) {
        // A null in the file stands for an empty slot, which is how a skin or a clip can take a
        // picture away.
        if (data.IsNull()) return Pose::Slot::kEmpty;
        const auto name = data.As<std::string>();
        Rig::Part& part = Entry(rig_.parts, name);
        part.sprite = Sprites::Find(SpriteName(name));
        // An archetype has no sheet: the rigs that extend it supply the pictures.
        const bool expected = !rig_.art.empty() || IsFullName(name);
        if (expected && !part.sprite) data.Fail(fmt::format("there is no sprite \"{}\"", SpriteName(name)));
        return IndexOfName(rig_.parts, name);
    }

    void ReadSkin(const std::string& name, const Data& data) {
        Rig::Skin skin{name, {}};
        for (const auto& [slot, part] : data.Members()) {
            // The part is added to the rig if it is new, so a skin may bring pictures that no slot
            // shows at set-up.
            skin.changes.push_back({IndexOrFail(rig_.slots, slot, part), ReadPart(part)});
        }
        Entry(rig_.skins, name) = std::move(skin);
    }

    Clip ReadClip(const std::string& name, const Data& data) {
        Clip clip;
        // The finished clip overwrites its whole entry, so it has to carry its own name.
        clip.name = name;
        data.Field("duration", clip.duration);
        if (clip.duration < 0) data["duration"].Fail("must not be negative");
        if (const auto bones = data.Find("bones")) {
            for (const auto& [bone, keys] : bones->Members())
                clip.bones.push_back(ReadBoneCurves(bone, keys));
        }
        if (const auto slots = data.Find("slots")) {
            for (const auto& [slot, keys] : slots->Members())
                clip.slots.push_back(ReadSlotCurves(slot, keys));
        }
        if (const auto events = data.Find("events")) {
            for (const Data& event : events->Items()) {
                const auto time = event.At(0).As<float>();
                // Both ends are allowed: an event may lie at 0 or exactly at the duration.
                if (time < 0 || time > clip.duration) event.Fail("lies outside its clip");
                clip.events.push_back({time, event.At(1).As<std::string>()});
            }
        }
        // `Tracks::Play` reports events in list order. The stable sort keeps the file's order for
        // events at the same time.
        std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
        return clip;
    }

    Clip::BoneCurves ReadBoneCurves(const std::string& bone, const Data& data) const {
        Clip::BoneCurves curves;
        curves.bone = IndexOrFail(rig_.bones, bone, data);
        // Flips y as `ReadBones` does, and the next line flips the turn, so that offsets fit the
        // converted set-up pose: a file's 30 degrees clockwise becomes -30.
        ReadCurve(data, "move", 2, curves.move, [](const Data& key) { return ReadPair(key) * Vec2{1, -1}; });
        ReadCurve(data, "rotate", 1, curves.rotate, [](const Data& key) { return -key.At(1).As<float>(); });
        ReadCurve(data, "scale", 2, curves.scale, ReadPair);
        return curves;
    }

    Clip::SlotCurves ReadSlotCurves(const std::string& slot, const Data& data) {
        Clip::SlotCurves curves;
        curves.slot = IndexOrFail(rig_.slots, slot, data);
        ReadCurve(data, "color", 1, curves.color, [](const Data& key) { return key.At(1).As<Color>(); });
        ReadCurve(data, "sprite", 1, curves.part, [this](const Data& key) { return ReadPart(key.At(1)); });
        return curves;
    }

    Rig& rig_;
};

/// Lists a rig in `reading` for as long as its file is open.
struct ReadingMark {
    explicit ReadingMark(std::string_view name) { reading.emplace_back(name); }
    // A copy would remove a second name from `reading` when it is destroyed.
    ReadingMark(const ReadingMark&) = delete;
    ReadingMark& operator=(const ReadingMark&) = delete;
    // Runs when reading throws too, so a failed rig does not stay listed.
    ~ReadingMark() { reading.pop_back(); }
};

}  // namespace

void Read(const Data& data, Rig& rig) {
    RigReader(rig).ReadAll(data);
}

const Rig& Rigs::Get(std::string_view name) {
    // A map does not move its entries when others are added, so references handed out earlier
    // survive later loads, including the nested ones for base rigs.
    static std::map<std::string, Rig, std::less<>> rigs;
    if (const auto found = rigs.find(name); found != rigs.end()) return found->second;

    const ReadingMark mark(name);
    auto rig = LoadData<Rig>(FileOf(name));
    rig.name = name;
    // Stored after reading has succeeded; a rig that failed is read anew when next asked for.
    return rigs.emplace(name, std::move(rig)).first->second;
}

}  // namespace hk
