/*
 * Counts the charges of one hero's skill and gives out the marker that spends them. Setup binds a
 * hero and starts IEReload, which sleeps while the charges are full and otherwise fills the gauge
 * and adds them one by one. The marker from CreateObject carries a callback that takes a charge
 * away, and that drop is what sets the reload going again.
 */
#include "game/battle/heroes/skill_button.h"

#include "game/battle/hud/sockets.h"
#include "game/combat/heroes/hero.h"
#include "game/combat/heroes/skill_markers.h"
#include "game/foundation/pooling.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/widgets/image_widgets.h"

namespace hk {

void HeroUISkill::Start() {
    ObjectItem::Start();
    EventDispatcher::AddEvent(EventID::WaveChanged, *this, [this] { ignoreCooldown_ = true; });
}

void HeroUISkill::Setup(Object* hero) {
    loadingImage->fillAmount = 0;
    object().SetActive(hero != nullptr);
    // Leaves before data_ is touched, so the last hero's data stays readable while the button is
    // hidden.
    if (!hero) return;
    data_ = hero->Require<Hero_Data>();
    icon->image().SetSprite(data_->database->skill);
    countObj->SetActive(max() > 1);
    // A second IEReload running beside the first would refill charges twice as fast.
    StopAllRoutines();
    StartRoutine(IEReload());
}

float HeroUISkill::timeReload() const {
    return data_->stats().timeReloadMainSkill;
}

int HeroUISkill::max() const {
    return data_->stats().countMaxSkill;
}

void HeroUISkill::SetCountActivate(int value) {
    constexpr float kSpentBrightness = 0.6f;
    countActivate_ = std::min(value, max());
    icon->SetGreyed(!activate(), kSpentBrightness);
    countText->SetText(std::to_string(countActivate_));
}

Object* HeroUISkill::CreateObject() {
    if (!activate() || !object().activeSelf() || !data_->isLife()) return nullptr;
    auto& marker = PoolingManager::Take<HeroSkillObject>(*data_->database->skillSource);
    // Making the marker costs nothing; the charge goes only when the marker calls back, so a
    // cancelled drag keeps it.
    marker.Setup(data_->object(), Guarded(*this, [this] { SetCountActivate(countActivate_ - 1); }));
    return &marker.object();
}

Routine HeroUISkill::IEReload() {
    SetCountActivate(1);
    for (;;) {
        co_await Until([this] { return countActivate_ < max(); });
        const float timeMax = timeReload();
        // Cleared here so that a wave that began while the charges were full does not complete
        // this reload.
        ignoreCooldown_ = false;
        for (float left = timeMax; left > 0 && !ignoreCooldown_;) {
            left -= Time::delta();
            // With 10 seconds to wait and 6 left the gauge stands at 0.4. The last step can take
            // `left` below zero, hence the cap at 1. A time of zero skips the loop, and with it
            // the division.
            loadingImage->fillAmount = std::min(1 - left / timeMax, 1.0f);
            co_await NextFrame();
        }
        lightObj->SetActive(true);
        loadingImage->fillAmount = 0;
        SetCountActivate(countActivate_ + 1);
    }
}

HeroUISkill& AddSkillButton(Object& parent, std::string name) {
    auto socket = Sockets::Add(parent, std::move(name), 104).Hidden();
    socket.Add<TouchArea>(3.0f);
    auto& button = socket.Add<HeroUISkill>();
    button.icon = Sockets::AddFace(socket, 1).Add<ImageMaterial>();
    button.loadingImage = Sockets::AddGauge(socket, kit::kSky).Scale(1.1f);
    button.selectObj = Sockets::AddSelection(socket);
    button.lightObj = Sockets::AddFlash(socket);
    const auto count = kit::Tag(socket, "Count", {}, kit::Blue, {50, 46});
    button.countObj = count.root.Pin(Align::Top, 12, 6);
    button.countText = count.label.Fill();
    return button;
}

}  // namespace hk
