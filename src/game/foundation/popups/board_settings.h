#pragma once

#include <string>

#include "game/foundation/boards/boards.h"
#include "game/foundation/kit/kit.h"

namespace hk {

class ImageUI;

/// The two volumes, each saved as it is moved, and the way to the maker's other games.
class BoardSettings : public Component, public IBoard {
public:
    Ref<Slider> soundSlider;
    Ref<Slider> musicSlider;

    void MoreGame();

protected:
    void Start() override { Setup(); }

private:
    void Setup();
};

/// Holds one `LanguageItem` for each language of the tables.
class BoardLanguage final : public Component, public IBoard {};

/// One language, named in itself. Choosing it reloads the scene, so that every text is made anew.
class LanguageItem final : public Component {
public:
    Ref<Label> title;
    Ref<ImageUI> image;
    Ref<Object> tick;
    std::string language;

    void Select();

private:
    void Start() override;
    void Setup();
};

/// The card with the two volume sliders, 788 x 300, for any board that derives from `BoardSettings`.
void AddVolumeSliders(Object& parent, BoardSettings& board);
/// Its dialog grows with whatever is added to it afterwards. It opens "BoardLanguage".
void BuildBoardSettings(Object& root);
void BuildBoardLanguage(Object& root);

}  // namespace hk
