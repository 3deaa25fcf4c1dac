/*
 * Merges the tables into one dictionary for each language and looks texts up in them. LoadData
 * reads the defaults and hands each table to AddTable, where the header row decides which
 * dictionary each column fills and the later rows fill them. Faults are collected and logged on
 * the way, and loading goes on. A lookup tries the language asked for and then the device's
 * default.
 */
#include "game/foundation/text/language_assets.h"

#include <algorithm>

#include "engine/assets/data.h"
#include "engine/core/log.h"
#include "platform/services.h"

namespace hk {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

// Gives at least one part, even for an empty text, so callers may take the front unchecked. Empty
// parts are kept, which holds the columns in place. The parts are views and must not outlive the
// text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

void BreakLinesAt(std::string& text, std::string_view mark) {
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        text.replace(at, mark.size(), 1, '\n');
    }
}

/// Spreadsheets put quotes around cells as they please, so none survives.
std::string TextOfCell(std::string_view cell) {
    std::string text(cell);
    BreakLinesAt(text, "\\n");
    std::erase(text, '"');
    // Comes after the quotes are gone, so a mark that a quote had split, such as [*"], still
    // breaks the line.
    BreakLinesAt(text, "[*]");
    return text;
}

}  // namespace

LanguageAssets LanguageAssets::LoadData() {
    LanguageAssets assets;
    ReadData("text/languages.json", [&](const Data& data) {
        data.Field("languageDefault", assets.languageDefault);
        for (const Data& entry : data["regionDefaults"].Items()) {
            assets.regionDefaults.push_back(
                {entry["region"].As<std::string>(), entry["language"].As<std::string>()});
        }
    });
    // The order of the tables matters: for a key that two of them hold, the earlier table's text
    // stays.
    for (const std::string& table : Assets::List("text", ".tsv"))
        assets.AddTable(table, Assets::ReadText(table));
    return assets;
}

void LanguageAssets::AddTable(std::string_view tableName, std::string_view table) {
    const std::vector<std::string_view> lines = Split(table, '\n');
    const std::vector<Texts*> columns = ReadHeader(tableName, Trim(lines.front()));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Trimming removes the carriage return of a Windows line end, and also trailing tabs: a
        // row whose last cells are empty comes out shorter and is reported as lacking those texts.
        if (const auto line = Trim(lines[i]); !line.empty()) ReadRow(tableName, line, columns);
    }
}

std::vector<LanguageAssets::Texts*> LanguageAssets::ReadHeader(std::string_view tableName,
                                                               std::string_view line) {
    const std::vector<std::string_view> cells = Split(line, '\t');
    std::vector<Texts*> columns;
    for (std::size_t i = 1; i < cells.size(); ++i) {
        // Finds the dictionary that an earlier table made for the language, or makes it. The
        // pointers taken from it stay valid while more languages are added, because a map does not
        // move its entries.
        const auto [entry, isNew] = dictionaryLanguage_.try_emplace(std::string(cells[i]));
        if (isNew) languages_.push_back(entry->first);
        if (std::ranges::count(columns, &entry->second) > 0) Report(tableName, "Exist key " + entry->first);
        // A repeated language is pushed as well, so that column n of the header stays at index n -
        // 1. ReadRow then keeps the text of its first column.
        columns.push_back(&entry->second);
    }
    return columns;
}

void LanguageAssets::ReadRow(std::string_view tableName, std::string_view line,
                             const std::vector<Texts*>& columns) {
    const std::vector<std::string_view> cells = Split(line, '\t');
    const std::string_view key = cells.front();
    for (std::size_t column = 1; column <= columns.size(); ++column) {
        Texts& texts = *columns[column - 1];
        if (texts.contains(key)) {
            Report(tableName, fmt::format("Exist key {}; line {}", key, line));
        } else if (column >= cells.size()) {
            // No entry is made, so GetText falls back for this key. An empty cell between two tabs
            // is stored as an empty text and does not fall back. The column is counted from one,
            // with the key's as the first.
            Report(tableName, fmt::format("{} has no text in column {}", key, column + 1));
        } else {
            texts.emplace(key, TextOfCell(cells[column]));
        }
    }
}

void LanguageAssets::Report(std::string_view tableName, std::string_view fault) {
    faults_.push_back(fmt::format("{}: {}", tableName, fault));
    Log::Warning("{}", faults_.back());
}

const std::string& LanguageAssets::LanguageDefault() const {
    const std::string& region = platform::Services::Get().device().systemLanguage;
    const auto entry = std::ranges::find(regionDefaults, region, &RegionDefault::region);
    return entry != regionDefaults.end() ? entry->language : languageDefault;
}

std::string LanguageAssets::GetText(std::string_view key, std::string_view language) const {
    const std::string* text = Find(key, language);
    // The default language may itself lack a dictionary or the key; Find then gives null again and
    // the message is returned.
    if (!text) text = Find(key, LanguageDefault());
    return text ? *text : fmt::format("Have no key {}", key);
}

const std::string* LanguageAssets::Find(std::string_view key, std::string_view language) const {
    const auto texts = dictionaryLanguage_.find(language);
    if (texts == dictionaryLanguage_.end()) return nullptr;
    const auto text = texts->second.find(key);
    return text != texts->second.end() ? &text->second : nullptr;
}

}  // namespace hk
