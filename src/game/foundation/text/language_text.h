#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace hk {

/// Shows the text of a key on its object's label, and keeps it in the player's language.
class LanguageText final : public Component {
public:
    explicit LanguageText(std::string textKey = {}, std::vector<std::string> values = {})
        : key(std::move(textKey)), formats(std::move(values)) {}

    std::string key;
    /// What fills the text's placeholders.
    std::vector<std::string> formats;

    void SetText();

private:
    void Start() override;
};

}  // namespace hk
