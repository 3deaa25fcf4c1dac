/*
 * Builds the settings and language boards and links their controls to the saved volumes and the
 * chosen language. The builders create the widgets and store references to them in the components,
 * which read them later, in `Start`. A tap on a language card sets the language and reloads the
 * scene; the cards also listen for a change of language to move their tick and gold frame.
 */
#include "game/foundation/popups/board_settings.h"

#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/boards/loading.h"
#include "game/foundation/services/link.h"
#include "game/foundation/text/language_manager.h"
#include "game/foundation/widgets/image_widgets.h"
#include "version.h"

namespace hk {
namespace {

// Lays out one line of the card from its middle: the icon ends at -268, the title spans -250 to
// -60, and the slider starts at -44.
kit::Widget<Slider> AddVolume(Object& card, std::string name, const char* key, float y) {
    kit::Icon(card, key, 84).At(-310, y);
    kit::Ink(card, name + "Title", kit::Key(key), 42).Size(190, 60).Justify(Align::Left).At(-155, y);
    return kit::Slider(card, std::move(name), 380).At(146, y);
}

void AddLanguageItem(Object& parent, const std::string& language) {
    auto card = kit::Card(parent, {640, 140}).Named(language);
    auto& item = card.Add<LanguageItem>();
    item.language = language;
    item.title = kit::Ink(card, language + "Name", {}, 54);
    item.tick = kit::Icon(card, "check", 76).At(Align::Right, -40);
    item.image = card.Add<ImageUI>();
    item.image->sprs = {&Sprites::Get("ui/panels/card"), &Sprites::Get("ui/panels/card_gold")};
    item.image->updateImage = false;
    kit::Tappable(card).OnClick(item, &LanguageItem::Select);
}

}  // namespace

// The sliders take the current volumes before the setters are attached, so filling them in doesn't
// count as a change by the player.
void BoardSettings::Setup() {
    soundSlider->SetValue(AudioManager::VolumeSound());
    musicSlider->SetValue(AudioManager::VolumeMusic());
    soundSlider->onValueChanged.Add(*this, AudioManager::SetVolumeSound);
    musicSlider->onValueChanged.Add(*this, AudioManager::SetVolumeMusic);
}

void BoardSettings::MoreGame() {
    Link::Open(Link::linkStore());
}

void LanguageItem::Start() {
    // Looked up by the item's own language and not the current one, so it needs setting only once;
    // `Setup` handles what changes.
    title->SetText(LanguageManager::GetText("languageName", language));
    LanguageManager::onChangeLanguage.Add(*this, &LanguageItem::Setup);
    Setup();
}

void LanguageItem::Setup() {
    const bool chosen = LanguageManager::language() == language;
    image->SetIndex(chosen ? 1 : 0);
    tick->SetActive(chosen);
}

void LanguageItem::Select() {
    // The language must change before the reload, because the new scene makes its texts in
    // whichever language is set by then.
    LanguageManager::SetLanguage(language);
    LoadingManager::Reload();
}

void AddVolumeSliders(Object& parent, BoardSettings& board) {
    auto card = kit::Card(parent, {788, 300});
    board.soundSlider = AddVolume(card, "SoundSlider", "sound", 62);
    board.musicSlider = AddVolume(card, "MusicSlider", "music", -58);
}

void BuildBoardSettings(Object& root) {
    auto& board = root.Add<BoardSettings>();
    auto dialog = kit::Dialog(root, {900, 0}, {.title = kit::Key("settings"), .closable = true});
    AddVolumeSliders(dialog, board);
    auto buttons = kit::Row(dialog, 20);
    // Two buttons of 384 and the gap of 20 make 788, the width of the volume card above them.
    kit::Button(buttons, "Language", "language", kit::Key("language"), kit::Blue, {384, 124})
        .OnClick(board, [] { Board_UIs::Instance->OpenBoard("BoardLanguage"); });
    kit::Button(buttons, "MoreGames", "gamepad", kit::Key("more_games"), kit::Gold, {384, 124})
        .OnClick(board, &BoardSettings::MoreGame);
    kit::Label(dialog, "Version", Text("version_number", kVersion), 30).Tint(kit::kMuted);
}

void BuildBoardLanguage(Object& root) {
    root.Add<BoardLanguage>();
    auto dialog =
        kit::Dialog(root, {780, 0}, {.title = kit::Key("language"), .closable = true, .ribbon = kit::Blue});
    for (const std::string& language : LanguageManager::LanguageAssets().languages())
        AddLanguageItem(dialog, language);
}

}  // namespace hk
