#pragma once

#include "engine/ui/text_input.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/pooling.h"
#include "game/online/profile/profile.h"

namespace hk {

class VipAmorial;

/// Shows a `Profile`, whatever it holds: what the catalogue does not know is left out.
class ProfileTable final : public Component {
public:
    /// Only the player's own table renames them and follows their avatar.
    enum class Owner { me, anotherPlayer };

    explicit ProfileTable(Owner owner) : owner_(owner) {}

    Ref<Image> avatar;
    Ref<TextInput> nameInput;
    Ref<Label> expText;
    Ref<Slider> expProgress;
    Ref<VipAmorial> vipAmorial;
    Ref<Label> stageText;
    Ref<Label> gemText;
    Ref<Label> crystalText;
    ElementStruct heroes;
    ElementStruct towers;
    ElementStruct items;

    void Setup(const Profile& profile);

private:
    void Start() override;
    void ShowLevel(int level, int experience);

    Owner owner_;
};

/// Takes the height that is left in `column`.
kit::Widget<ProfileTable> AddProfileTable(Object& column, float width, ProfileTable::Owner owner);

}  // namespace hk
