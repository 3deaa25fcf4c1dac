#pragma once

#include <string>

#include "engine/scene/object.h"
#include "game/foundation/state/ids.h"

namespace hk {

class Animator;
class TextRuner;

/// A character's talk bubble, which types its text and stops game time for as long as it is shown.
class CharacterTalk final : public Component {
public:
    /// Has the states "show" and "hide"; the second switches the object off.
    Ref<Animator> anim;
    Ref<TextRuner> textRuner;

    bool active() const { return active_; }
    /// Whether its text is still being typed.
    bool typing() const;
    /// `text` is already localised. A bubble that is shown starts over.
    void Show(std::string text);
    /// What a tap does: it completes the text, or else closes the bubble.
    void Next();
    void Off();
    /// Shows the text of that key, and waits until the bubble has been closed.
    Routine IESay(std::string key);

private:
    bool active_ = false;
};

/// Adds a hidden talk of `speaker` over the lower part of a full-screen layer. Only its bubble, which is
/// named "TalkBubble", takes taps, unless it is `modal`: then a tap anywhere is its own.
CharacterTalk& AddCharacterTalk(Object& layer, std::string name, HeroID speaker, bool modal = false);

}  // namespace hk
