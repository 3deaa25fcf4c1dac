// Most content is looked up only at the moment that it is needed, so that a wrong name could stay hidden
// until a player opens that board or kills that boss. These tests look everything up at once.

#include <cmath>
#include <map>
#include <numbers>
#include <regex>
#include <set>
#include <utility>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/animation/rig.h"
#include "engine/assets/data.h"
#include "engine/audio/audio.h"
#include "engine/scene/template.h"
#include "engine/ui/font.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/utf8.h"
#include "game/content/source_literals.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/text/language_manager.h"
#include "game/scenes/game.h"
#include "support/game_test.h"

namespace hk {
namespace {

using Names = std::set<std::string>;

/// The names of one kind of content.
struct Kind {
    std::string title;
    Names names;

    /// A name with placeholders, like "tip_{0}", needs only one that fits it.
    bool Has(const std::string& name) const {
        if (name.find('{') == name.npos) return names.contains(name);
        const std::regex pattern(std::regex_replace(name, std::regex(R"(\{\w*\})"), ".+"));
        return std::ranges::any_of(names, [&](const auto& each) { return std::regex_match(each, pattern); });
    }

    void Expect(const std::string& name, const std::string& where) const {
        if (!Has(name)) ADD_FAILURE() << fmt::format("{}: there is no {} \"{}\"", where, title, name);
    }
};

std::string Where(const SourceLiteral& literal) {
    return fmt::format("{}:{}", literal.file, literal.line);
}

/// A piece that the code joins to something else, like "enemy_name_", gets a placeholder for the rest.
std::string AsPattern(const std::string& text) {
    return (text.starts_with('_') ? "{}" : "") + text +
           (text.ends_with('_') || text.ends_with('/') ? "{}" : "");
}

std::string LastPartOf(const std::string& path) {
    return std::filesystem::path(path).stem();
}

Names MembersOf(std::string_view file) {
    Names keys;
    ReadData(file, [&keys](const Data& data) {
        data.AllowUnknownKeys();
        for (const auto& [key, value] : data.Members()) keys.insert(key);
    });
    return keys;
}

Names PlaceholdersOf(const std::string& text) {
    static const std::regex kPlaceholder(R"(\{\d+\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), std::sregex_token_iterator()};
}

class Content : public GameTest {
protected:
    Content() {
        RegisterTemplates();
        for (const Template* each : Templates::All()) templates.names.insert(each->name());
        for (const auto& [key, text] : TextsOf(tables.languageDefault)) texts.names.insert(key);
        for (const std::string& file : Assets::List("audio", ".ogg")) sounds.names.insert(LastPartOf(file));
        for (const std::string& file : Assets::List("rigs", ".json"))
            rigs.names.insert(std::filesystem::path(file).lexically_relative("rigs").replace_extension());
        ReadData("sprites.json", [this](const Data& manifest) {
            for (const Data& row : manifest.Items()) sprites.names.insert(row.At(0).As<std::string>());
        });
    }

    const LanguageAssets::Texts& TextsOf(const std::string& language) const {
        return tables.DictionaryLanguage().at(language);
    }

    /// "text/menu.tsv: play".
    static std::string RowOf(const std::string& key) {
        for (const std::string& file : Assets::List("text", ".tsv")) {
            if (Assets::ReadText(file).find('\n' + key + '\t') != std::string::npos) return file + ": " + key;
        }
        return key;
    }

    const LanguageAssets& tables = LanguageManager::LanguageAssets();
    Kind texts{"text"}, sounds{"sound"}, sprites{"sprite"}, rigs{"rig"}, templates{"template"};
};

TEST_F(Content, EveryTextIsInEveryLanguageWithTheSamePlaceholders) {
    EXPECT_THAT(tables.faults(), testing::IsEmpty());
    for (const std::string& language : tables.languages()) {
        for (const auto& [key, original] : TextsOf(tables.languageDefault)) {
            const auto translation = TextsOf(language).find(key);
            if (translation == TextsOf(language).end() || translation->second.empty()) {
                ADD_FAILURE() << RowOf(key) << " has no text in " << language;
            } else {
                EXPECT_EQ(PlaceholdersOf(translation->second), PlaceholdersOf(original))
                    << RowOf(key) << " in " << language;
            }
        }
    }
}

TEST_F(Content, EveryTextCanBeDrawn) {
    const Names shortNames = MembersOf("text/sprites.json");
    const auto canBeDrawn = [](char32_t code) {
        return code == '\n' ||
               (Font::Get(FontWeight::Bold).Has(code) && Font::Get(FontWeight::Black).Has(code));
    };
    for (const std::string& language : tables.languages()) {
        for (const auto& [key, text] : TextsOf(language)) {
            for (const TextSpan& span : ParseRichText(text, 1)) {
                if (!span.sprite.empty() && !shortNames.contains(span.sprite))
                    sprites.Expect(span.sprite, RowOf(key));
                for (const char32_t code : span.text)
                    EXPECT_TRUE(canBeDrawn(code))
                        << RowOf(key) << ": the font has no " << utf8::Encode({&code, 1});
            }
        }
    }
}

// Without a sound device, as in every other test, a file of another rate would never be opened.
TEST_F(Content, EverySoundHasTheMixersRate) {
    constexpr std::size_t kRateInHeader = 40;
    for (const std::string& file : Assets::List("audio", ".ogg"))
        EXPECT_EQ(Assets::ReadText(file).substr(kRateInHeader, 3), std::string("\x44\xac\0", 3))
            << file << " is not at 44,100 Hz";
}

double Decibels(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-9));
}

/// How loud a sound is to the ear: deep bass, which the ear makes little of, is cut first.
struct Loudness {
    double peak = 0;
    /// The loudest twentieth of a second, which is what one hears of a short sound.
    double loudest = 0;
    /// The whole, which is what one hears of a tune.
    double overall = 0;

    explicit Loudness(const DecodedSound& sound) {
        constexpr double kBassCutHz = 150;
        constexpr double kWindowSeconds = 0.05;
        const auto channels = static_cast<std::size_t>(sound.channels);
        const double keep = 1 / (1 + 2 * std::numbers::pi * kBassCutHz / sound.rate);
        const std::size_t window = static_cast<std::size_t>(kWindowSeconds * sound.rate) * channels;
        std::vector<double> before(channels), after(channels);
        double inWindow = 0, inAll = 0;
        std::size_t windowStart = 0;
        for (std::size_t i = 0; i < sound.samples.size(); ++i) {
            const double sample = sound.samples[i];
            double& cut = after[i % channels];
            cut = keep * (cut + sample - std::exchange(before[i % channels], sample));
            peak = std::max(peak, std::abs(sample));
            inWindow += cut * cut;
            inAll += cut * cut;
            // A sound shorter than a window is measured whole.
            if (i + 1 - windowStart == window || i + 1 == sound.samples.size()) {
                loudest = std::max(loudest, std::sqrt(inWindow / static_cast<double>(i + 1 - windowStart)));
                inWindow = 0;
                windowStart = i + 1;
            }
        }
        overall = std::sqrt(inAll / static_cast<double>(std::max<std::size_t>(sound.samples.size(), 1)));
    }
};

/// Sounds that a listener compares with each other, and how far one of them may stray from the middle of
/// its family before it is heard to stand out.
struct Family {
    std::string name;
    /// Decibels from the family's median.
    double spread;
    std::map<std::string, double> members{};
};

// Everything is decoded as the mixer decodes it. A sample at full scale clips before the mixer's own limiter
// ever sees it, and the encoder's overshoot lies within half a decibel.
TEST_F(Content, EverySoundIsCleanAndAsLoudAsItsFamily) {
    const double kHighestPeak = Decibels(1) - 0.5;
    constexpr float kShortestTune = 45;
    // Tracks follow each other and the menu's follows a battle's, where a step of two decibels is heard.
    Family music{"track", 1.5};
    // A victory and a defeat end the same battles; a hero's calls follow the others' in the same minutes.
    Family fanfares{"fanfare", 3}, voices{"call", 3};
    // Effects are levelled by how often they sound (docs/sound.md): a shot or a key that sounds many times a
    // second lies some eighteen decibels under a lost life, by intent. So they keep to that band, with a
    // decibel for the meter: quieter, an effect is lost under the music; louder, it startles.
    constexpr double kQuietestEffect = -34, kLoudestEffect = -14;
    for (const std::string& file : Assets::List("audio", ".ogg")) {
        const DecodedSound sound = DecodeOgg(file);
        const Loudness loudness(sound);
        EXPECT_LT(Decibels(loudness.peak), kHighestPeak) << file << " clips";
        const std::string key = LastPartOf(file);
        if (file.starts_with("audio/music/")) {
            music.members[file] = Decibels(loudness.overall);
            const auto frames =
                static_cast<float>(sound.samples.size() / static_cast<std::size_t>(sound.channels));
            EXPECT_GE(frames / static_cast<float>(sound.rate), kShortestTune)
                << file << " is too short a tune";
        } else if (key == "victory" || key == "defeat") {
            fanfares.members[file] = Decibels(loudness.loudest);
        } else if (key.find("_voice") != key.npos) {
            voices.members[file] = Decibels(loudness.loudest);
        } else {
            EXPECT_THAT(Decibels(loudness.loudest),
                        testing::AllOf(testing::Ge(kQuietestEffect), testing::Le(kLoudestEffect)))
                << file << " stands out among the effects";
        }
    }
    for (const Family* family : {&music, &fanfares, &voices}) {
        ASSERT_FALSE(family->members.empty()) << "no " << family->name;
        std::vector<double> levels;
        for (const auto& [file, level] : family->members) levels.push_back(level);
        std::ranges::nth_element(levels, levels.begin() + static_cast<std::ptrdiff_t>(levels.size() / 2));
        const double median = levels[levels.size() / 2];
        for (const auto& [file, level] : family->members)
            EXPECT_NEAR(level, median, family->spread)
                << file << " is " << (level > median ? "louder" : "quieter") << " than the other "
                << family->name << "s";
    }
}

TEST_F(Content, EveryTemplateBuilds) {
    for (const Template* each : Templates::All()) EXPECT_NO_THROW(each->prototype()) << each->name();
}

// `CatalogueTest` asks the entries for their texts.
TEST_F(Content, TheCatalogueNamesOnlyWhatExists) {
    using namespace ResourcesData;
    std::string entry;
    const auto at = [&entry](std::string_view file, auto id) {
        entry = Format("catalogue/{0}.json: {1}", file, id);
    };
    const auto expect = [&entry](const Kind& kind, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            if (!name.empty()) kind.Expect(name, entry);
        }
    };
    for (const HeroDatabase* hero : GetHeroDatabases()) {
        at("heroes", hero->heroID);
        expect(sprites, {hero->avatar, hero->preview, hero->skill});
        expect(sprites, {hero->intrinsics.begin(), hero->intrinsics.end()});
        expect(sounds, hero->voices);
        expect(templates, {hero->source.name, hero->sourceAuto.name, hero->skillSource.name});
    }
    for (const TowerDatabase* tower : GetTowerDatabases()) {
        at("towers", tower->towerID);
        expect(sprites, {tower->icon});
        expect(sprites, {tower->iconRank.begin(), tower->iconRank.end()});
        expect(templates, {tower->source.name, tower->preview.name});
    }
    for (const EnemyDatabase* enemy : GetEnemyDatabases()) {
        at("enemies", enemy->enemyID);
        expect(sprites, {enemy->avatar});
        expect(templates, {enemy->source.name, enemy->preview.name});
    }
    for (const ItemDatabase* item : GetItemDatabases()) {
        at("items", item->itemID);
        expect(sprites, {item->avatar, item->preview});
        expect(templates, {item->source.name});
    }
    for (const TalentDatabase* talent : GetTalentDatabases()) {
        at("talents", talent->talentID);
        expect(sprites, {talent->icon});
        if (const auto* summon = dynamic_cast<const TalentDatabase_summon*>(talent))
            expect(templates, {summon->summonerSource.name});
    }
    for (const MapDatabase* map : GetMapDatabases()) {
        at("maps", map->stage);
        expect(templates, {map->source.name});
    }
    ReadData("catalogue/sprite_library.json", [&](const Data& library) {
        for (const auto& [tag, sprite] : library.Members()) {
            at("sprite_library", tag);
            expect(sprites, {sprite.As<std::string>()});
        }
    });
}

TEST_F(Content, WhatTheCodeLooksUpExists) {
    struct Lookup {
        std::regex call;
        int argument;
        const Kind& kind;
        /// Where a name without a folder is looked for.
        std::string sheet{};
        int uses = 0;
    };
    const auto named = [](const std::string& call) { return std::regex("(.*[:>])?(" + call + ")"); };
    Lookup lookups[] = {
        {named("Text|Key|GetText|Add<LanguageText>"), 0, texts},
        {named("PlaySoundStatic|PlayMusicStatic|Add<Sounder>|Add<ButtonSounds>"), 0, sounds},
        {named("Sprites::Get"), 0, sprites},
        {named("Picture"), 1, sprites},
        {named("Icon"), 1, sprites, "ui/icons/"},
        {named("IconButton|Counter|PriceTag"), 2, sprites, "ui/icons/"},
        {named("Surface"), 1, sprites, "ui/panels/"},
        {named("Rigs::Get|Add<Skeleton>"), 0, rigs},
        {named("Templates::Get|GetObjectPooled|Take<.*>"), 0, templates},
    };
    for (const SourceLiteral& literal : LiteralsOfTheGame()) {
        if (literal.text.empty()) continue;
        const std::string name = AsPattern(literal.text);
        const bool hasFolder = name.find('/') != name.npos;
        for (Lookup& lookup : lookups) {
            if (literal.argument != lookup.argument || !std::regex_match(literal.call, lookup.call)) continue;
            lookup.kind.Expect(hasFolder ? name : lookup.sheet + name, Where(literal));
            ++lookup.uses;
        }
    }
    for (const Lookup& lookup : lookups)
        EXPECT_GT(lookup.uses, 0) << "A call that takes a " << lookup.kind.title
                                  << " seems to have been renamed";
}

// A name also reaches its lookup through a table or a helper. It can still be told by its form: only content
// is named in snake case, with a number like "sword2", or by a path into the art or the rigs.
TEST_F(Content, WhatLooksLikeAKeyIsOne) {
    // What is named like content but is none: ids, analytics events, a notification channel, a burn's source.
    const Names filesWithOtherNames{"ids", "game_analytics", "notification_reward"};
    const Names otherNames{"fire_ball_fire_tower", "big_bundle"};

    Kind keys{"text, sound, sprite, clip or event", MembersOf("catalogue/sprite_library.json")};
    Kind paths{"sprite, sheet or rig"};
    for (const Names& names : {texts.names, sounds.names, MembersOf("text/sprites.json"), otherNames})
        keys.names.insert(names.begin(), names.end());
    for (const Kind* kind : {&sprites, &rigs}) {
        for (std::filesystem::path path : kind->names) {
            for (; !path.empty(); path = path.parent_path()) {
                keys.names.insert(path.filename());
                paths.names.insert({path, path / ""});
            }
        }
    }
    for (const std::string& name : rigs.names) {
        const Rig& rig = Rigs::Get(name);
        for (const auto& clip : rig.clips) {
            keys.names.insert(clip.name);
            for (const auto& event : clip.events) keys.names.insert(event.name);
        }
        for (const auto& skin : rig.skins) keys.names.insert(skin.name);
        for (const auto& bone : rig.bones) keys.names.insert(bone.name);
        for (const auto& slot : rig.slots) keys.names.insert(slot.name);
    }

    const std::regex snakeCase(R"([a-z][A-Za-z]*(_[A-Za-z0-9{}]+)+|[a-z]{3,}\d)");
    const std::regex path(R"(([a-z_]+)/[\w/{}]*)");
    for (const SourceLiteral& literal : LiteralsOfTheGame()) {
        if (filesWithOtherNames.contains(LastPartOf(literal.file))) continue;
        if (std::regex_match(literal.text, snakeCase)) keys.Expect(literal.text, Where(literal));
        if (std::smatch parts; std::regex_match(literal.text, parts, path) && paths.Has(parts[1]))
            paths.Expect(literal.text, Where(literal));
    }
}

TEST(SourceLiterals, KnowTheirCallDespiteCommentsQuotesAndNesting) {
    const auto literals = LiteralsIn(R"cpp(#include "a.h"
                                           // Text("old"
                                           kit::Icon(Row({1, 1'000}, '"'), won ? "a\"," : Text("b"));)cpp",
                                     "file");
    ASSERT_EQ(literals.size(), 2);
    EXPECT_THAT(literals[0], testing::FieldsAre(R"(a\",)", "file", 3, "kit::Icon", 1));
    EXPECT_THAT(literals[1], testing::FieldsAre("b", "file", 3, "Text", 0));
}

}  // namespace
}  // namespace hk
