#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hk {

/// The texts of every language, merged from tab-separated tables whose header row names the languages. A
/// fault in a table is logged and costs only the cell that it is in; of two texts for one key the first wins.
class LanguageAssets {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    /// The language for a device whose system language has this code.
    struct RegionDefault {
        std::string region;
        std::string language;
    };

    std::string languageDefault = "English";
    std::vector<RegionDefault> regionDefaults;

    /// Reads `text/languages.json` and every `text/*.tsv`, in the order of their names.
    static LanguageAssets LoadData();

    /// `tableName` is for the log.
    void AddTable(std::string_view tableName, std::string_view table);

    const std::map<std::string, Texts, std::less<>>& DictionaryLanguage() const {
        return dictionaryLanguage_;
    }
    /// In the order of the tables' columns.
    const std::vector<std::string>& languages() const { return languages_; }
    /// The language that suits this device, and that fills the gaps of the others.
    const std::string& LanguageDefault() const;
    /// What was wrong with the tables, one line for each fault.
    const std::vector<std::string>& faults() const { return faults_; }

    /// Falls back on the default language, and then on a text that names the missing key.
    std::string GetText(std::string_view key, std::string_view language) const;

private:
    const std::string* Find(std::string_view key, std::string_view language) const;
    std::vector<Texts*> ReadHeader(std::string_view tableName, std::string_view line);
    void ReadRow(std::string_view tableName, std::string_view line, const std::vector<Texts*>& columns);
    void Report(std::string_view tableName, std::string_view fault);

    std::map<std::string, Texts, std::less<>> dictionaryLanguage_;
    std::vector<std::string> languages_;
    std::vector<std::string> faults_;
};

}  // namespace hk
