// The terms resource (JSON) and the CSV update over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/LanguageSource.h"
#include "testkit/ParamName.h"

namespace {

using Engine::Text::CsvUpdateMode;
using Engine::Text::LanguageInfo;
using Engine::Text::LanguageSource;
using Engine::Text::LocalizationError;

// Checks that LanguageSource reads its terms from JSON and takes CSV text on top of them. Most
// tests start from BaseTerms, which parses kTerms afresh on each call, so an import in one test
// can't show up in another. Bad JSON is expected to throw, while bad CSV is reported in the result
// that ImportCsv returns. The two parameterised suites each run one body over a table of faulty
// inputs and look for a fragment of the error message.
const char* kTerms = R"({
  "languages": [
    { "name": "English", "code": "en-US" },
    { "name": "German", "code": "de", "enabled": true },
    { "name": "Klingon", "code": "tlh", "enabled": false }
  ],
  "terms": {
    "PLAYER_PLAYER": { "type": "Text", "description": "default player name",
                       "translations": { "en-US": "Player {0}", "de": "Spieler {0}" } },
    "EXIT_GAME": { "translations": { "en-US": "Quit?" } },
    "X_OF_Y": { "translations": { "en-US": "{[X]} of {[Y]}", "de": "{[X]} von {[Y]}" } }
  }
})";

LanguageSource BaseTerms() { return LanguageSource::FromJsonText(kTerms, "terms.json"); }

TEST(TermsJson, ReadsLanguagesAndTerms) {
  const LanguageSource s = BaseTerms();
  // Languages keep the order of the document, and translations are addressed by that position:
  // English is 0, German 1, Klingon 2.
  ASSERT_EQ(s.Languages().size(), 3u);
  // The English entry has no "enabled" key, so this also pins the default of true.
  EXPECT_EQ(s.Languages()[0], (LanguageInfo{"English", "en-US", true}));
  EXPECT_FALSE(s.Languages()[2].enabled);
  EXPECT_EQ(s.TermCount(), 3u);
  EXPECT_EQ(s.GetTranslation("PLAYER_PLAYER", 1), "Spieler {0}");
  EXPECT_EQ(s.GetTermData("PLAYER_PLAYER")->description, "default player name");
  // EXIT_GAME gives no "type" in the JSON, so the text comes from the default.
  EXPECT_EQ(s.GetTermData("EXIT_GAME")->type, "Text");
  EXPECT_EQ(s.GetTranslation("EXIT_GAME", 1), std::nullopt);  // no German text
  EXPECT_EQ(s.GetTranslation("MISSING", 0), std::nullopt);
  // An index of -1 must give an empty result just as an unknown key does, not an access outside
  // the list.
  EXPECT_EQ(s.GetTranslation("EXIT_GAME", -1), std::nullopt);
  // The list is sorted by key: the document has PLAYER_PLAYER first, yet EXIT_GAME leads here.
  EXPECT_EQ(s.GetTermsList(), (std::vector<std::string>{"EXIT_GAME", "PLAYER_PLAYER", "X_OF_Y"}));
}

TEST(TermsJson, RoundTrips) {
  const LanguageSource s = BaseTerms();
  const LanguageSource again = LanguageSource::FromJson(s.ToJson(), "copy");
  // A field that ToJson left out would be absent on both sides and still compare equal, so one
  // translation is also read back directly below.
  EXPECT_EQ(again.ToJson(), s.ToJson());
  EXPECT_EQ(again.GetTranslation("X_OF_Y", 1), "{[X]} von {[Y]}");
}

struct BadDoc {
  const char* json;
  const char* message;  // part of the error
};

class BadTermsJson : public ::testing::TestWithParam<BadDoc> {};

TEST_P(BadTermsJson, ThrowsWithFileAndPlace) {
  try {
    LanguageSource::FromJsonText(GetParam().json, "Locale/terms.json");
    // FAIL() records the failure and returns from the test body, so a document that parses doesn't
    // pass unnoticed. An exception of another type isn't caught here and fails the test too.
    FAIL() << "accepted";
  } catch (const LocalizationError& e) {
    const std::string what = e.what();
    // The source name handed to FromJsonText has to reappear in the error, since that is how a
    // reader finds the file at fault.
    EXPECT_NE(what.find("Locale/terms.json"), std::string::npos) << what;
    EXPECT_NE(what.find(GetParam().message), std::string::npos) << what;
  }
}

// The rows go down through the document: root, language list, single language, terms,
// translations. "de" next to "DE" counts as listed twice, so codes are compared without regard to
// case. The last row is broken syntax, and there the message must continue the file name with the
// line number, as in "terms.json:1:".
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTermsJson,
    ::testing::Values(
        BadDoc{"[]", "must be an object"}, BadDoc{"{}", "\"languages\" must be an array"},
        BadDoc{R"({"languages": [ 5 ]})", "languages[0]"},
        BadDoc{R"({"languages": [ {"code": "de"} ]})", "needs a \"name\""},
        BadDoc{R"({"languages": [ {"name": "German", "code": 7} ]})", "'code' must be a string"},
        BadDoc{R"({"languages": [ {"name": "A", "code": "de"}, {"name": "B", "code": "DE"} ]})", "listed twice"},
        BadDoc{R"({"languages": [ {"name": "A", "code": "de", "enabled": "yes"} ]})", "'enabled'"},
        BadDoc{R"({"languages": [], "terms": []})", "\"terms\" must be an object"},
        BadDoc{R"({"languages": [], "terms": {"K": "text"}})", "term 'K'"},
        BadDoc{R"({"languages": [{"name": "A", "code": "de"}], "terms": {"K": {"translations": {"fr": "x"}}}})",
               "'fr' that is not in the list"},
        BadDoc{R"({"languages": [{"name": "A", "code": "de"}], "terms": {"K": {"translations": {"de": 1}}}})",
               "must be a string"},
        BadDoc{"{ \"languages\": [ }", "terms.json:1:"}),
    Testkit::NameBy([](const BadDoc& c) { return std::string(c.message); }));

// An update as the streaming-assets file carries it: quoted texts with commas, quotes and line
// breaks, a column for a language the base does not have, and one broken line.
const char* kUpdate =
    "Key,Type,Desc,English [en-US],German,fr\r\n"
    "PLAYER_PLAYER,Text,,Player {0},\"Spieler {0}\",Joueur {0}\r\n"
    "EXIT_GAME,Text,asked on quit,\"Quit, really?\",\"Wirklich \"\"beenden\"\"?\",\r\n"
    "BROKEN,Text,,\"fine\"oops,x,y\r\n"
    "HELP_TEXT,Text,,\"Line one\nLine two\",\"Zeile eins\nZeile zwei\",\r\n"
    "\r\n"
    "NEW_TERM,Text,,New,,Nouveau\r\n";

TEST(CsvImport, AddsAndReplacesTranslations) {
  LanguageSource s = BaseTerms();
  // Line numbers in kUpdate count physical lines: the header is 1, PLAYER_PLAYER 2, EXIT_GAME 3
  // and BROKEN 4. HELP_TEXT has line breaks inside its quotes and so covers 5 and 6, the blank
  // line is 7 and NEW_TERM is 8. The blank line is not counted as skipped.
  const auto r = s.ImportCsv(kUpdate, CsvUpdateMode::Replace);
  EXPECT_EQ(r.termsAdded, 2);    // HELP_TEXT, NEW_TERM
  EXPECT_EQ(r.termsUpdated, 2);  // EXIT_GAME, and PLAYER_PLAYER gains French
  EXPECT_EQ(r.languagesAdded, 1);
  EXPECT_EQ(r.linesSkipped, 1);
  ASSERT_TRUE(r.firstError.has_value());
  EXPECT_EQ(r.firstError->line, 4);
  // One skipped line is enough to make the result not ok, although the rows before and after it
  // have been applied.
  EXPECT_FALSE(r.GetIsOk());

  const int fr = s.FindLanguageByCode("fr");
  // The check has to stop the test on a negative index, because the cast to size_t below would
  // turn -1 into a huge subscript.
  ASSERT_GE(fr, 0);
  // The header holds just "fr", so the display name was looked up from the code.
  EXPECT_EQ(s.Languages()[static_cast<std::size_t>(fr)].name, "French");
  EXPECT_EQ(s.GetTranslation("EXIT_GAME", 0), "Quit, really?");
  EXPECT_EQ(s.GetTranslation("EXIT_GAME", 1), "Wirklich \"beenden\"?");
  EXPECT_EQ(s.GetTermData("EXIT_GAME")->description, "asked on quit");
  EXPECT_EQ(s.GetTranslation("HELP_TEXT", 1), "Zeile eins\nZeile zwei");
  EXPECT_EQ(s.GetTranslation("PLAYER_PLAYER", fr), "Joueur {0}");
  EXPECT_EQ(s.GetTranslation("NEW_TERM", fr), "Nouveau");
  // Text after a closing quote, as in "fine"oops, spoils the whole row: its key isn't added even
  // though other cells are readable.
  EXPECT_FALSE(s.GetHasTerm("BROKEN"));
  // An empty cell keeps what the base had.
  EXPECT_EQ(s.GetTranslation("X_OF_Y", 1), "{[X]} von {[Y]}");
}

// In Merge mode a cell is used only where the source has no text yet. EXIT_GAME has English, so
// "Leave?" is dropped, but no German, so "Beenden?" goes in, and that one cell counts the term as
// updated. NEW has an empty type cell and ends up with the default "Text".
TEST(CsvImport, MergeOnlyFillsWhatIsMissing) {
  LanguageSource s = BaseTerms();
  const auto r = s.ImportCsv("Key,Type,Desc,en-US,de\nEXIT_GAME,Text,,Leave?,Beenden?\nNEW,,,Fresh,\n",
                             CsvUpdateMode::Merge);
  EXPECT_TRUE(r.GetIsOk());
  EXPECT_EQ(s.GetTranslation("EXIT_GAME", 0), "Quit?");     // kept
  EXPECT_EQ(s.GetTranslation("EXIT_GAME", 1), "Beenden?");  // filled
  EXPECT_EQ(s.GetTranslation("NEW", 0), "Fresh");
  EXPECT_EQ(s.GetTermData("NEW")->type, "Text");
  EXPECT_EQ(r.termsUpdated, 1);
  EXPECT_EQ(r.termsAdded, 1);
}

// A language column may be headed by a name, a code or "Name [code]", and the half not given is
// filled in where it is known. "Elvish" is unknown, so it keeps an empty code, yet it still
// becomes language 3 and its column is imported. The languages take their indices from the column
// order.
TEST(CsvImport, LanguageColumnsByCodeNameOrBoth) {
  LanguageSource s;
  const auto r = s.ImportCsv("Key,Type,Desc,German,pt-BR,Dutch [nl],Elvish\nK,Text,,de,pt,nl,elv\n",
                             CsvUpdateMode::Replace);
  EXPECT_TRUE(r.GetIsOk());
  EXPECT_EQ(r.languagesAdded, 4);
  ASSERT_EQ(s.Languages().size(), 4u);
  EXPECT_EQ(s.Languages()[0], (LanguageInfo{"German", "de", true}));
  EXPECT_EQ(s.Languages()[1], (LanguageInfo{"Portuguese (Brazil)", "pt-BR", true}));
  EXPECT_EQ(s.Languages()[2], (LanguageInfo{"Dutch", "nl", true}));
  EXPECT_EQ(s.Languages()[3], (LanguageInfo{"Elvish", "", true}));
  EXPECT_EQ(s.GetTranslation("K", 3), "elv");
}

struct BadCsv {
  const char* csv;
  int line;
  const char* message;
};

class BadCsvImport : public ::testing::TestWithParam<BadCsv> {};

TEST_P(BadCsvImport, SkipsAndReports) {
  LanguageSource s = BaseTerms();
  // Comparing the whole JSON before and after would also reveal a language added from a header
  // whose rows then failed.
  const auto before = s.ToJson();
  const auto r = s.ImportCsv(GetParam().csv, CsvUpdateMode::Replace);
  ASSERT_TRUE(r.firstError.has_value());
  EXPECT_EQ(r.firstError->line, GetParam().line);
  EXPECT_NE(r.firstError->message.find(GetParam().message), std::string::npos) << r.firstError->message;
  EXPECT_EQ(s.ToJson(), before);  // nothing half-imported
}

INSTANTIATE_TEST_SUITE_P(Cases, BadCsvImport,
                         ::testing::Values(BadCsv{"", 1, "no header"}, BadCsv{"\n\n", 1, "no header"},
                                           BadCsv{"Name,Text\nA,b\n", 1, "'Key'"},
                                           BadCsv{"Key,\"en-US\nA,b\n", 1, "header"},
                                           BadCsv{"Key,Type,Desc,en-US\nA,Text,,a,extra\n", 2, "more fields"},
                                           BadCsv{"Key,Type,Desc,en-US\n,Text,,orphan\n", 2, "no key"},
                                           BadCsv{"Key,Type,Desc,en-US\nA,Text,,\"open\n", 2, "not closed"}),
                         Testkit::NameBy([](const BadCsv& c) { return std::string(c.message); }));

TEST(CsvImport, WithoutAHeaderEveryLineIsSkipped) {
  LanguageSource s;
  const auto r = s.ImportCsv("Name,Text\nA,b\n\nC,d\n", CsvUpdateMode::Replace);
  // The three are "Name,Text", "A,b" and "C,d": the unusable header counts as skipped too, the
  // blank line doesn't.
  EXPECT_EQ(r.linesSkipped, 3);
  EXPECT_EQ(r.termsAdded, 0);
  EXPECT_EQ(s.TermCount(), 0u);
}

TEST(CsvImport, ShortRowsAndBlankLinesAreFine) {
  LanguageSource s = BaseTerms();
  // The EXIT_GAME row stops after two of five columns. Cells that aren't there act like empty
  // ones, so even Replace leaves "Quit?" in place.
  const auto r = s.ImportCsv("Key,Type,Desc,en-US,de\n\nEXIT_GAME,Text\n\n", CsvUpdateMode::Replace);
  EXPECT_TRUE(r.GetIsOk());
  EXPECT_EQ(r.linesSkipped, 0);
  EXPECT_EQ(s.GetTranslation("EXIT_GAME", 0), "Quit?");
}

}  // namespace
