/*
 * Builds the hero info popup with its upgrade panel, and carries out unlocks and level purchases.
 * Each `Setup` remembers the hero and rewrites the widgets from it. The success callbacks change
 * the hero's progress, play a sound and show the effect, but leave the texts alone: those are
 * rewritten when the level and unlock events run `Setup` again. The panel is a hidden child of the
 * popup's root, opened by the popup's Upgrade button with the same hero.
 */
#include "game/menu/lineups/hero_popups.h"

#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/catalogue/hero_database.h"
#include "game/foundation/state/game_purchaser.h"
#include "game/foundation/text/rich_text.h"
#include "game/foundation/text/text.h"
#include "game/menu/header.h"

namespace hk {
namespace {

constexpr const char* kNoNextValue = "***";

// Cuts off the fraction and does not round: 12.9 shows as "12". An upgrade from 12.2 to 12.9 would
// thus show the same number on both sides of the arrow.
std::string Whole(float stat) {
    return std::to_string(static_cast<int>(stat));
}

// Returns the card, so that the caller can put more on it, and hands out the picture inside it
// through `preview`.
kit::Widget<Image> AddPortrait(Object& parent, Ref<Image>& preview) {
    auto card = kit::Picture(parent, "menu/cards/hero");
    preview = kit::Picture(card, "", {292, 292}).At(Align::Bottom, 0, 80);
    return card;
}

/// A value as it is, an arrow, and the value after the upgrade.
void AddChange(Object& parent, const std::string& name, Ref<Label>& now, Ref<Label>& next, float size) {
    // The boxes grow with the font size but not with the text, so the arrow stays in place as
    // digits change. Size 44 gives 149.6 by 61.6.
    const Vec2 box{size * 3.4f, size * 1.4f};
    now = kit::Label(parent, name, {}, size).Size(box.x, box.y).Justify(Align::Right);
    kit::Icon(parent, "arrow_right", size).Tint(kit::kGood);
    next =
        kit::Label(parent, "Next" + name, {}, size).Size(box.x, box.y).Justify(Align::Left).Tint(kit::kGood);
}

void AddStatChange(Object& parent, const std::string& name, const char* icon, const char* key,
                   Ref<Label>& now, Ref<Label>& next) {
    auto line = kit::Inset(parent, {788, 92});
    kit::Icon(line, icon, 68).At(Align::Left, 16);
    kit::Label(line, "Caption", kit::Key(key), 34)
        .Fill({98, 4, 400, 6})
        .Justify(Align::Left)
        .Tint(kit::kMuted);
    // Two boxes of 149.6, an arrow of 44 and two gaps of 16 come to about 375, which fits into the
    // 400 that the caption keeps free. A larger font size needs more room there.
    AddChange(kit::Row(line, 16).At(Align::Right, -10), name, now, next, 44);
}

void BuildUpgradePanel(Object& root) {
    auto& panel = root.Add<HeroUpgradePopup>();
    auto dialog =
        kit::Dialog(root, {900, 0}, {.title = kit::Key("level_up"), .closable = true, .ribbon = kit::Gold});
    dialog->spacing = 16;
    auto stage = kit::Box(dialog, "Stage", {788, 330});
    kit::Rays(stage, 560);
    panel.preview = kit::Picture(stage, "", {320, 320}).At(Align::Bottom, 0, -20);
    kit::Sparkles(stage, 220);
    // The header's counter lies under two dimmed screens by now.
    const kit::Captioned gems = AddBalance(stage, GiftKind::gem);
    gems.root.At(Align::TopLeft, -10, 0);
    gems.label.Named("UpgradeGems");
    auto levels = kit::Plate(dialog, {600, 116});
    AddChange(kit::Row(levels, 20), "UpgradeLevel", panel.levelText, panel.nextLevelText, 54);
    AddStatChange(dialog, "UpgradeDamage", "sword", "damage", panel.damageText, panel.nextDamageText);
    AddStatChange(dialog, "UpgradeHp", "heart", "health", panel.hpText, panel.nextHpText);
    panel.skillItem = AddHeroSkill(dialog, 788);
    panel.buttonUpgrade = kit::Button(dialog, "LevelUp", "upgrade", {}, kit::Gold, {480, 136})
                              .OnClick(panel, &HeroUpgradePopup::Upgrade);
    // The button is made without a caption; `Setup` writes the price or the top-rank text into
    // this label.
    panel.priceUpgradeText = kit::CaptionOf(*panel.buttonUpgrade);
}

void AddSummary(Object& dialog, HeroInfoPopup& popup) {
    // With the gap of 20, this leaves 316 of `kInfoWidth` (888) for the portrait.
    constexpr float kWidth = 552;
    auto summary = kit::Row(dialog, 20);
    auto portrait = AddPortrait(summary, popup.preview);
    popup.levelText = kit::Label(portrait, "HeroLevel", {}, 44).Dock(Align::Bottom, 62, {24, 0, 24, 16});
    auto facts = kit::Column(summary, 10);
    popup.describeText = kit::Paragraph(kit::Card(facts, {kWidth, 202}), "HeroDescribe", {}, 32);
    popup.damageText = AddStat(facts, "HeroDamage", "sword", "damage", kWidth);
    popup.hpText = AddStat(facts, "HeroHp", "heart", "health", kWidth);
}

}  // namespace

void HeroUpgradePopup::Start() {
    // The handler dereferences `database`, so a hero must have been set by then. `Open` does that
    // in the same call that first activates the panel.
    EventDispatcher::AddEvent(EventID::HeroLevelChanged, *this, [this] { Setup(*database); });
}

void HeroUpgradePopup::Open(const HeroDatabase& hero) {
    object().SetActive(true);
    Setup(hero);
}

void HeroUpgradePopup::Setup(const HeroDatabase& hero) {
    database = &hero;
    const bool max = hero.isMaxLevel();
    // Capped so that the lookup below never asks for a level beyond the last. If the top level is
    // 10, a hero at 9 gets 10, and a hero at 10 gets 10 again; `max` then replaces the next values
    // with fixed texts.
    const int nextLevel = std::min(hero.level() + 1, HeroDatabase::maxLevel());
    const auto now = hero.GetData();
    const auto next = hero.GetData(nextLevel);

    preview->SetSprite(hero.preview);
    priceUpgradeText->SetText(max ? Text("rank_max") : Format("{0} {1}", TextIcon::gem, hero.priceUpgrade()));
    levelText->SetText(Text("hero_level_short", hero.level()));
    nextLevelText->SetText(max ? Text("hero_level_max") : Text("hero_level_short", nextLevel));
    damageText->SetText(Whole(now->damage));
    hpText->SetText(Whole(now->maxHp));
    nextDamageText->SetText(max ? kNoNextValue : Whole(next->damage));
    nextHpText->SetText(max ? kNoNextValue : Whole(next->maxHp));
    skillItem->Setup(hero, nextLevel);
}

// The top level is ruled out before any gems are asked for. The rest waits in the callback given
// to `UseGem`, which reads the level when it runs, not when the button is tapped.
void HeroUpgradePopup::Upgrade() {
    if (database->isMaxLevel()) return GameNotice::PushNotice(Text("notice_max_level_hero"));
    GamePurchaser::UseGem(database->priceUpgrade(), [this] {
        database->SetLevel(database->level() + 1);
        AudioManager::PlaySoundStatic("upgrade_success");
        ShowSuccess(preview->object());
    });
}

void HeroInfoPopup::Start() {
    for (const EventID event : {EventID::HeroLevelChanged, EventID::HeroUnlocked}) {
        // An event that comes before any hero was set does no harm, as `Setup` returns early on
        // null.
        EventDispatcher::AddEvent(event, *this, [this] { Setup(database); });
    }
}

void HeroInfoPopup::Setup(const HeroDatabase* hero) {
    // Stored before the null check, so null forgets the hero but leaves the widgets with their
    // last contents.
    database = hero;
    if (!hero) return;
    const auto stats = hero->GetData();
    preview->SetSprite(hero->preview);
    nameText->SetText(hero->heroName);
    levelText->SetText(Text("hero_level", hero->level()));
    describeText->SetText(hero->heroDescribe());
    damageText->SetText(Whole(stats->damage));
    hpText->SetText(Whole(stats->maxHp));
    skillItem->Setup(*hero);
    for (HeroIntrinsicItem* row : heroIntrinsicItems) row->Setup(hero);
    // The Upgrade button and the unlock controls share one row and exclude each other: an unlocked
    // hero shows only the former, a locked one only the latter.
    buttonUpgrade->SetActive(hero->unlocked());
    ShowUnlockControls(*hero, hero->unlocked());
}

void HeroInfoPopup::UnlockByCrystal() {
    GamePurchaser::UseCrystal(database->priceUnlock, [this] { Unlock(); });
}

// Charges nothing. `UnlockByCrystal` passes it on as the step after payment, while the at-once
// button calls it directly.
void HeroInfoPopup::Unlock() {
    database->Unlock();
    AudioManager::PlaySoundStatic("unlock");
    ShowSuccess(preview->object());
}

void BuildHeroInfoPopup(Object& root) {
    auto& popup = root.Add<HeroInfoPopup>();
    auto dialog = AddInfoDialog(root, "HeroName", popup.nameText);
    AddSummary(dialog, popup);
    popup.skillItem = AddHeroSkill(dialog, kInfoWidth);
    popup.heroIntrinsicItems = AddHeroIntrinsics(dialog, kInfoWidth);

    auto actions = kit::Row(dialog).Size(kInfoWidth, 130);
    popup.buttonUpgrade =
        kit::Button(actions, "Upgrade", "upgrade", kit::Key("upgrade"), kit::Gold, {460, 130})
            .OnClick(popup, &HeroInfoPopup::Upgrade);
    // The lambdas hold the popup by reference. It is a component of `root`, and the buttons that
    // keep the lambdas lie under the same `root`.
    popup.AddUnlockControls(
        actions, [&popup] { popup.UnlockByCrystal(); }, [&popup] { popup.Unlock(); });

    // A child of the root and not of the dialog, so the panel is no part of the dialog's layout.
    Object& panel = kit::Box(root, "HeroUpgradePopup").Hidden();
    // Must come before the `Require` below, since this call adds the `HeroUpgradePopup` that is
    // looked up there.
    BuildUpgradePanel(panel);
    popup.upgradePopup = panel.Require<HeroUpgradePopup>();
}

}  // namespace hk
