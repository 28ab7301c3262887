// The pack's texts: every terms file in English and German with the same placeholders, every term
// the game's code and content name, the localization update of the streaming assets and its
// import at start-up, and the first profile named from the pack's own term.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "PackRun.h"
#include "engine/text/Csv.h"
#include "engine/text/LanguageSource.h"
#include "engine/text/TermsFolder.h"
#include "game/Achievements/AchievementDeclarations.h"
#include "game/Player/PlayerProfile.h"
#include "game/Player/PlayerProfiles.h"

namespace {

using PackTest::CapturedLog;
namespace fs = std::filesystem;
namespace Text = Engine::Text;

// The order counts. Languages() is compared with this list as a vector, and kCodes below follows
// the same order, so index 0 of a pair of texts is English and index 1 German.
const std::vector<Text::LanguageInfo> kLanguages = {{"English", "en-US", true}, {"German", "de", true}};
const std::vector<std::string> kCodes = {"en-US", "de"};

fs::path TermsFolder() { return PackTest::BuiltPack() / "Resources" / "Terms"; }
fs::path UpdateFile() { return PackTest::BuiltPack() / "StreamingAssets" / "localization.csv"; }

std::vector<fs::path> TermsFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(TermsFolder()))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory iteration has no defined order. Sorting makes "the first file that defines a term"
  // the same file on every machine.
  std::sort(files.begin(), files.end());
  return files;
}

// "{0}", "{0:N0}", "{[VALUE]}": what a translation must keep in every language.
std::multiset<std::string> Placeholders(const std::string& text) {
  // Matches from one brace to the next with no brace between. The result is a multiset, so word
  // order may differ but counts may not: "{0} of {1}" and "{1} von {0}" agree, while "{0} {0}" and
  // "{0}" do not.
  static const std::regex placeholder(R"(\{[^{}]*\})");
  std::multiset<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
    out.insert(it->str());
  return out;
}

// The "{[NAME]}" parameters of every translation of the pack.
std::set<std::string> ParameterNames() {
  // Group 1 is the bare name: "{[VALUE]}" gives VALUE. The pattern runs over the raw file text, so
  // the texts of both languages are searched in one pass.
  static const std::regex parameter(R"(\{\[([^\]{}]+)\]\})");
  std::set<std::string> names;
  for (const fs::path& file : TermsFiles()) {
    const std::string text = PackTest::ReadText(file);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), parameter); it != std::sregex_iterator(); ++it)
      names.insert((*it)[1].str());
  }
  return names;
}

// Term keys written out in the game's code: literals shaped like "PLAYER_PLAYER". Environment
// variables have the same shape (they are read through getenv), and so have the names of the
// parameters that translations hold (a provider answers for them).
void CollectCodeTerms(std::set<std::string>& keys) {
  const std::set<std::string> parameters = ParameterNames();
  // At least one underscore part is required, so "OK" is no key and "PLAYER_PLAYER" is. The raw
  // string needs its own delimiter because the pattern itself contains a parenthesis followed by a
  // quote, which would end a plain one.
  static const std::regex literal(R"re("([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)")re");
  for (const auto& entry : fs::recursive_directory_iterator(PackTest::SourceTree() / "game")) {
    const fs::path& p = entry.path();
    if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
    const std::string code = PackTest::ReadText(p);
    for (auto it = std::sregex_iterator(code.begin(), code.end(), literal); it != std::sregex_iterator(); ++it) {
      const auto at = static_cast<std::size_t>(it->position());
      // The match begins at the opening quote, so the code before it ends in "getenv(" when the
      // literal is that call's argument. Group 1, without the quotes, is what is compared with the
      // parameter names.
      if (std::string_view(code).substr(0, at).ends_with("getenv(") || parameters.count((*it)[1].str())) continue;
      keys.insert((*it)[1].str());
    }
  }
}

// Term keys of the content: Localize components' terms, and label texts shaped like a key (a
// label whose text a term replaces at run time).
void CollectContentTerms(const nlohmann::json& node, std::set<std::string>& keys) {
  static const std::regex key(R"([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)");
  if (node.is_object()) {
    for (const auto& [name, value] : node.items()) {
      if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // A "term" value counts whatever its shape, as long as it is not empty. A "text" value
        // counts when the whole string has the key shape: "NEW_GAME" is taken, "New game" is an
        // ordinary caption and is not.
        if ((name == "term" && !text.empty()) || (name == "text" && std::regex_match(text, key))) keys.insert(text);
      }
      // Runs for values of every kind; a string or number falls through both branches and ends the
      // recursion.
      CollectContentTerms(value, keys);
    }
  } else if (node.is_array()) {
    for (const nlohmann::json& item : node) CollectContentTerms(item, keys);
  }
}

// Merges the keys from the achievement declarations, the game's source and the authored content. A
// set, since the same key may be named in several places.
std::set<std::string> TermsTheGameNames() {
  std::set<std::string> keys;
  for (const Achievements::AchievementDeclaration& d : Achievements::AchievementDeclarations()) {
    keys.insert(d.attribute.Description());
    keys.insert(d.attribute.Unlocked());
  }
  CollectCodeTerms(keys);
  for (const char* folder : {"Resources", "Scenes"}) {
    for (const auto& entry : fs::recursive_directory_iterator(PackTest::SourceTree() / "content" / folder)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      // The terms files define keys and do not use them, so they must not add to the list that is
      // checked against them.
      if (entry.path().parent_path().filename() == "Terms") continue;
      // ReadDescriptions throws on a file it cannot read or parse. Caught per file, that becomes a
      // failure with the file's name and the walk goes on to the rest.
      try {
        CollectContentTerms(PackTest::ReadDescriptions(entry.path()), keys);
      } catch (const std::exception& e) {
        ADD_FAILURE() << entry.path() << ": " << e.what();
      }
    }
  }
  return keys;
}

struct UpdateRow {
  std::string key;
  std::string english;
  std::string german;
};

// Reads the update into rows by column position: field 0 is the key, field 3 the English text and
// field 4 the German one, as in the header "Key,Type,Desc,en-US,de".
std::vector<UpdateRow> UpdateRows(const std::string& csv) {
  std::vector<UpdateRow> rows;
  const std::vector<Text::CsvRecord> records = Text::ReadCsv(csv);
  // Record 0 is the header, so the rows begin at 1.
  for (std::size_t i = 1; i < records.size(); ++i) {
    const Text::CsvRecord& r = records[i];
    if (r.GetIsBlank()) continue;
    EXPECT_FALSE(r.GetIsBroken()) << "line " << r.line << ": " << r.error;
    EXPECT_EQ(r.fields.size(), 5u) << "line " << r.line;
    // The expectations above report a bad record but do not stop the function. Leaving the record
    // out here keeps the reads of fields 3 and 4 in range.
    if (r.GetIsBroken() || r.fields.size() != 5) continue;
    rows.push_back({r.fields[0], r.fields[3], r.fields[4]});
  }
  return rows;
}

TEST(PackTerms, EveryTermsFileHasTheTwoLanguagesAndEveryTermBothTexts) {
  const std::vector<fs::path> files = TermsFiles();
  ASSERT_FALSE(files.empty());
  // The listed paths are built from the same TermsFolder() value, so a plain path comparison finds
  // the file.
  EXPECT_TRUE(std::find(files.begin(), files.end(), TermsFolder() / "Core.json") != files.end());

  // Where each key is defined first, and its texts there.
  std::map<std::string, std::pair<std::string, std::vector<std::string>>> seen;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    const Text::LanguageSource source = Text::LanguageSource::FromJsonText(PackTest::ReadText(file), file.filename().string());
    EXPECT_EQ(source.Languages(), kLanguages);
    EXPECT_GT(source.TermCount(), 0u);
    for (const std::string& term : source.GetTermsList()) {
      std::vector<std::string> texts;
      for (const std::string& code : kCodes) {
        const auto text = source.GetTranslation(term, source.FindLanguageByCode(code));
        EXPECT_TRUE(text.has_value()) << term << " has no " << code << " text";
        // A missing text is kept as an empty string, so that texts has an entry per code and the
        // indices 0 and 1 below exist.
        texts.push_back(text.value_or(""));
      }
      EXPECT_EQ(Placeholders(texts[0]), Placeholders(texts[1])) << term << ": " << texts[0] << " / " << texts[1];
      // When the term is already in the map, try_emplace leaves the stored entry alone and returns
      // added as false; the iterator then points at the first definition, which is what the
      // comparison needs.
      auto [it, added] = seen.try_emplace(term, file.filename().string(), texts);
      // The first file's texts are the ones shown; a second definition must not say otherwise.
      if (!added) {
        EXPECT_EQ(it->second.second, texts) << term << " differs from " << it->second.first;
      }
    }
  }

  // All of them together, as the program loads them.
  Text::Localization localization;
  std::vector<std::string> warnings;
  const int added = Text::LoadTermsFolder(localization, TermsFolder(), [&](const std::string& w) { warnings.push_back(w); });
  EXPECT_EQ(added, static_cast<int>(files.size()));
  // The message after << is evaluated when the check fails, so front() is not called on an empty
  // list. The same holds for the other checks here that stream the first element or error.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_EQ(localization.GetAllLanguagesCode(true, true), kCodes);
  EXPECT_EQ(localization.CurrentLanguageCode(), "en-US") << "the first language is current until the game chooses";
}

// The capitalised words of an English text that sentence case would write small: every word
// after the first of its sentence or line (a placeholder counts as a word; a clause after "{0}:"
// starts afresh), unless it is a name, a key or letters in capitals, or opens a quotation.
std::vector<std::string> TitleCaseWords(const std::string& text) {
  // Names are compared word by word and by their letters alone, so "Jersey." is looked up as
  // "Jersey", and a name of two words needs an entry for both.
  static const std::set<std::string> names = {"Seekscape", "Zubbo", "Escape", "English", "German",
                                              "Harbor",    "Market", "Easy",  "Relaxed", "Timed", "Hard",
                                              // The demo locations' states, their cities and mottoes.
                                              "Arizona", "Florida", "Louisiana", "Maine", "Michigan", "Texas",
                                              "Washington", "New", "Jersey", "City", "Orleans", "Rouge",
                                              "Rapids", "Prosperity", "Alaska", "California", "Carolina", "Colorado",
                                              "Georgia", "Illinois", "Indiana", "Iowa", "Kansas", "Kentucky",
                                              "Minnesota", "Missouri", "Nevada", "North", "Oregon", "Utah", "Vermont",
                                              "Wisconsin", "Wyoming", "York", "Angeles", "Bay", "Francisco", "Lake",
                                              "Moines", "Paul", "Vegas", "America", "Crossroads", "Rights"};
  static const std::regex token(R"(\S+)");
  std::vector<std::string> out;
  // True while the next word may open with a capital; it starts true for the first word of the
  // text.
  bool start = true;
  std::size_t lineEnd = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it) {
    const std::string word = it->str();
    const auto at = static_cast<std::size_t>(it->position());
    // Looks for a line break between the start of the previous word and this one. In "Line
    // one\nLine two" the words begin at 0, 5, 9 and 14 and the break is at 8: for the word at 9
    // the search from 5 finds 8, so a new line starts. With no break left, find returns npos,
    // which is never below at.
    if (text.find('\n', lineEnd) < at) start = true;
    lineEnd = at;
    // Saved first, because the next line already sets start for the word that follows.
    const bool wasStart = start;
    // The ellipsis takes several bytes in UTF-8, so it is tested as a suffix and not as one of the
    // characters in the set.
    start = word.find_last_of(".!?") == word.size() - 1 || word.ends_with("\u2026") || word.ends_with("}:");
    const std::size_t first = word.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // A word without letters is not judged, yet it has already used up the start: in "3 Levels"
    // the "3" is the first word, and "Levels" is reported.
    if (first == std::string::npos) continue;
    const std::string lead = word.substr(0, first);
    std::string letters;
    // Takes the first run of letters, so "Menu?" gives "Menu" and "'It" gives "It" with the quote
    // left in lead. The cast matters: isalpha is undefined for a negative char, which bytes beyond
    // ASCII can be.
    for (std::size_t i = first; i < word.size() && std::isalpha(static_cast<unsigned char>(word[i])); ++i) letters += word[i];
    const bool upper = std::isupper(static_cast<unsigned char>(letters[0])) != 0;
    // Also true for a single letter, so "I" or "A" inside a sentence passes just as "OK" does.
    const bool allCapitals =
        std::all_of(letters.begin(), letters.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
    if (!wasStart && upper && !allCapitals && !names.count(letters) && lead.find_first_of("'\"") == std::string::npos)
      out.push_back(letters);
  }
  return out;
}

// The caption test below expects empty lists, which a function that found nothing would also give.
// The cases with expected words show that it does report capitals, the others cover the
// exceptions.
TEST(PackTerms, TitleCaseWordsFindsOnlyCapitalsInsideASentence) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"New player", {}},
      {"New Player", {"Player"}},
      {"Return to the Main Menu?", {"Main", "Menu"}},
      {"Done. Next one", {}},
      {"Line one\nLine two", {}},
      {"Press OK or Escape in Seekscape", {}},
      {"{0}: All levels", {}},
      {"{0} Mastered!", {"Mastered"}},
      {"Solve it: 'It keeps you dry.'", {}},
  };
  for (const auto& [text, words] : cases) EXPECT_EQ(TitleCaseWords(text), words) << text;
}

TEST(PackTerms, EveryEnglishCaptionAndTitleIsInSentenceCase) {
  for (const fs::path& file : TermsFiles()) {
    SCOPED_TRACE(file.filename().string());
    const Text::LanguageSource source = Text::LanguageSource::FromJsonText(PackTest::ReadText(file), file.filename().string());
    for (const std::string& term : source.GetTermsList()) {
      // A term without an English text becomes an empty string, which has no words to report; the
      // test of the terms files is the one that fails for it.
      const std::string text = source.GetTranslation(term, source.FindLanguageByCode("en-US")).value_or("");
      EXPECT_EQ(TitleCaseWords(text), std::vector<std::string>{}) << term << ": " << text;
    }
  }
  // The update's English texts get the same check, since at start-up they take the place of the
  // base ones.
  for (const UpdateRow& row : UpdateRows(PackTest::ReadText(UpdateFile())))
    EXPECT_EQ(TitleCaseWords(row.english), std::vector<std::string>{}) << row.key << ": " << row.english;
}

TEST(PackTerms, EveryTermTheGameNamesHasItsTextsInBothLanguages) {
  const std::set<std::string> keys = TermsTheGameNames();
  // The three kinds of place were all searched.
  EXPECT_TRUE(keys.count("PLAYER_PLAYER")) << "the code names the first profile's term";
  EXPECT_TRUE(keys.count("NO_INTERNET_TITLE")) << "the connection panel names its title's term";
  EXPECT_TRUE(keys.count("ACHIEVEMENT_UNLOCKED_FOUND_ALL_ZUBBO"));

  Text::Localization localization;
  Text::LoadTermsFolder(localization, TermsFolder(), {});
  for (const std::string& code : kCodes) {
    // Fatal, because with the wrong language current the lookups below would say nothing about
    // this code.
    ASSERT_TRUE(localization.SetCurrentLanguageCode(code));
    std::vector<std::string> missing;
    for (const std::string& key : keys)
      if (localization.GetTranslation(key).value_or("").empty()) missing.push_back(key);
    // The list holds absent and empty texts alike, and the message gives their number and the
    // first key in set order.
    EXPECT_TRUE(missing.empty()) << code << " lacks " << missing.size() << " terms, the first " << missing.front();
  }
}

TEST(PackTerms, TheLocalizationUpdateImportsCleanlyOverTheBaseTerms) {
  const std::string csv = PackTest::ReadText(UpdateFile());
  // Cuts the header at the first CR or LF, so the comparison holds with either style of line end.
  EXPECT_EQ(csv.substr(0, csv.find_first_of("\r\n")), "Key,Type,Desc,en-US,de");
  const std::vector<UpdateRow> rows = UpdateRows(csv);
  ASSERT_FALSE(rows.empty());

  Text::Localization localization;
  Text::LoadTermsFolder(localization, TermsFolder(), {});
  for (const UpdateRow& row : rows) {
    EXPECT_FALSE(row.english.empty()) << row.key;
    EXPECT_FALSE(row.german.empty()) << row.key;
    EXPECT_EQ(Placeholders(row.english), Placeholders(row.german)) << row.key;
    // Looked up before the import, so the answer comes from the base terms alone and a row with a
    // mistyped key shows up here.
    EXPECT_TRUE(localization.GetTranslation(row.key).has_value()) << row.key << " updates no term of the game";
  }
  const Text::CsvImportResult result = localization.ImportCsv(csv, Text::CsvUpdateMode::Replace, ',');
  EXPECT_TRUE(result.GetIsOk()) << result.firstError->line << ": " << result.firstError->message;
  EXPECT_EQ(result.linesSkipped, 0);
  // Zero means the import matched the columns en-US and de to languages the base terms already
  // have.
  EXPECT_EQ(result.languagesAdded, 0);
}

// GoogleTest wants one fixture class per suite name. PackTerms is used with plain TEST, so the
// test that needs a running program gets a suite of its own.
class PackTermsRun : public PackTest::PackRun {};

TEST_F(PackTermsRun, TheStartUpImportsTheUpdateAndNamesTheFirstProfileFromTheTerms) {
  // Take the update's terms out of the base terms of an own copy: only the import can bring them.
  UseOwnCopyOfThePack();
  const std::vector<UpdateRow> rows = UpdateRows(PackTest::ReadText(Content() / "StreamingAssets" / "localization.csv"));
  ASSERT_FALSE(rows.empty());
  for (const auto& entry : fs::directory_iterator(Content() / "Resources" / "Terms")) {
    if (entry.path().extension() != ".json") continue;
    Text::LanguageSource source = Text::LanguageSource::FromJsonText(PackTest::ReadText(entry.path()), "terms");
    for (const UpdateRow& row : rows) source.RemoveTerm(row.key);
    PackTest::WriteText(entry.path(), source.ToJson().dump(1));
  }

  // Has to follow the rewriting of the files, because Boot loads the terms folder as its first
  // step.
  Boot();
  ASSERT_TRUE(StepUntil([&] { return GetIsSceneLoaded("splash"); }));
  EXPECT_TRUE(termWarnings.empty()) << termWarnings.front();
  EXPECT_EQ(CapturedLog::Count("App", "supported languages 2"), 1);
  EXPECT_EQ(CapturedLog::Count("App", "en-US English"), 1);
  EXPECT_EQ(CapturedLog::Count("App", "de German"), 1);
  EXPECT_EQ(CapturedLog::Count("App", "Unable to load Localization data"), 0);
  EXPECT_EQ(CapturedLog::Count("App", "localization update:"), 0);

  // The loop below switches the current language and ends on German, so the language of the start
  // is kept here and put back afterwards.
  const std::string language = localization.CurrentLanguageCode();
  for (const std::string& code : kCodes) {
    ASSERT_TRUE(localization.SetCurrentLanguageCode(code));
    for (const UpdateRow& row : rows)
      EXPECT_EQ(localization.GetTranslation(row.key).value_or(""), code == "de" ? row.german : row.english)
          << code << " " << row.key;
  }
  localization.SetCurrentLanguageCode(language);

  // The first profile: the pack's text of its term (in the language of the start), numbered 1.
  Text::Localization terms;
  // TermsFolder() is the build's pack, not the copy changed above, so these terms are the complete
  // base set.
  Text::LoadTermsFolder(terms, TermsFolder(), {});
  std::set<std::string> texts;
  for (const std::string& code : kCodes) {
    terms.SetCurrentLanguageCode(code);
    // Either language's text is accepted, so the check does not depend on which language the start
    // chose.
    texts.insert(terms.GetTranslation("PLAYER_PLAYER").value_or(""));
  }
  const std::string prefix = "CreateFirstPlayerProfile playerName ";
  std::string used;
  for (const PackTest::LogLine& line : CapturedLog::Lines())
    if (line.source == "PlayerProfiles" && line.message.rfind(prefix, 0) == 0) used = line.message.substr(prefix.size());
  EXPECT_TRUE(texts.count(used)) << "named from \"" << used << "\"";
  const auto* profiles = Project().TryResolve<Player::PlayerProfiles>();
  ASSERT_NE(profiles, nullptr);
  ASSERT_NE(profiles->Current(), nullptr);
  std::string expected = used;
  // Fatal, because replace throws when its position is npos.
  ASSERT_NE(expected.find("{0}"), std::string::npos);
  // Replaces the three characters of "{0}", so a text such as "Player {0}" is expected as the name
  // "Player 1".
  expected.replace(expected.find("{0}"), 3, "1");
  EXPECT_EQ(profiles->Current()->Name(), expected);
}

}  // namespace
