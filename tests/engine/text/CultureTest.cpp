#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/text/Culture.h"
#include "testkit/ParamName.h"

namespace {

using Engine::Text::Culture;
using Engine::Text::CultureNotFoundError;
using Engine::Text::NumberFormat;

TEST(Culture, NamesAreCanonical) {
  EXPECT_EQ(Culture("de_DE").Name(), "de-DE");
  EXPECT_EQ(Culture("DE-de").Name(), "de-DE");
  EXPECT_EQ(Culture("en-us").Name(), "en-US");
  EXPECT_EQ(Culture("de").Name(), "de");
  EXPECT_TRUE(Culture("").GetIsInvariant());
  EXPECT_TRUE(Culture().GetIsInvariant());
  EXPECT_FALSE(Culture("de").GetIsInvariant());
  EXPECT_EQ(Culture().Name(), "");
}

TEST(Culture, MalformedNamesThrow) {
  for (const char* name : {"!!", "en US", "e", "de-", "abcdefghi"})
    EXPECT_THROW(Culture{name}, CultureNotFoundError) << name;
}

TEST(Culture, DataIsBuiltOncePerName) {
  EXPECT_EQ(&Culture("de-DE").GetData(), &Culture("de_DE").GetData());
  EXPECT_NE(&Culture("de-DE").GetData(), &Culture("de-AT").GetData());
}

TEST(Culture, NamesAndNumberConventions) {
  const Culture de("de-DE");
  EXPECT_EQ(de.EnglishName(), "German (Germany)");
  EXPECT_EQ(de.NativeName(), "Deutsch (Deutschland)");
  EXPECT_EQ(de.TwoLetterLanguageName(), "de");
  EXPECT_EQ(de.GetNumberFormat().groupSeparator, ".");
  EXPECT_EQ(de.GetNumberFormat().decimalSeparator, ",");
  EXPECT_EQ(de.GetNumberFormat().percentPositivePattern, "#\u00A0%");
  EXPECT_EQ(Culture("en-US").GetNumberFormat().percentPositivePattern, "#%");
  EXPECT_EQ(Culture().GetNumberFormat(), NumberFormat{});
  EXPECT_EQ(Culture().TwoLetterLanguageName(), "iv");
  // Digits are always Latin, whatever the locale's default numbering system.
  EXPECT_EQ(Culture("ar-EG").GetNumberFormat().decimalSeparator, ".");
}

TEST(Culture, NumberFormatIsACopy) {
  const Culture de("de-DE");
  NumberFormat nf = de.GetNumberFormat();
  nf.groupSeparator = "'";
  EXPECT_EQ(de.GetNumberFormat().groupSeparator, ".");
  EXPECT_EQ(Culture("de-DE").GetNumberFormat().groupSeparator, ".");
}

TEST(Culture, DateConventions) {
  const auto& de = Culture("de-DE").GetDateTimeFormat();
  EXPECT_EQ(de.shortDatePattern, "dd.MM.yyyy");
  EXPECT_EQ(de.longDatePattern, "dddd, d. MMMM yyyy");
  EXPECT_EQ(de.shortTimePattern, "HH:mm");
  EXPECT_EQ(de.dateSeparator, ".");
  EXPECT_EQ(de.dayNames[0], "Sonntag");
  const auto& en = Culture("en-US").GetDateTimeFormat();
  EXPECT_EQ(en.shortDatePattern, "M/d/yyyy");
  EXPECT_EQ(en.longDatePattern, "dddd, MMMM d, yyyy");
  EXPECT_EQ(en.dateSeparator, "/");
  EXPECT_EQ(en.timeSeparator, ":");
  EXPECT_EQ(en.pmDesignator, "PM");
}

struct PosixCase {
  const char* value;
  const char* expected;
};

class PosixLocales : public ::testing::TestWithParam<PosixCase> {};

TEST_P(PosixLocales, MapToCultures) {
  EXPECT_EQ(Culture::FromPosixLocale(GetParam().value).Name(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PosixLocales,
                         ::testing::Values(PosixCase{"de_DE.UTF-8", "de-DE"}, PosixCase{"en_US", "en-US"},
                                           PosixCase{"fr_FR@euro", "fr-FR"}, PosixCase{"pt_BR.utf8@x", "pt-BR"},
                                           PosixCase{"C", ""}, PosixCase{"C.UTF-8", ""}, PosixCase{"POSIX", ""},
                                           PosixCase{"", ""}, PosixCase{"not a locale!", ""}),
                         Testkit::NameBy([](const PosixCase& c) { return std::string(c.value); }));

// Restores an environment variable when the test ends.
class EnvVar {
 public:
  explicit EnvVar(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) saved_ = v;
  }
  ~EnvVar() {
    if (saved_)
      setenv(name_, saved_->c_str(), 1);
    else
      unsetenv(name_);
  }
  void Set(const char* value) { setenv(name_, value, 1); }
  void Unset() { unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(Culture, FromEnvironmentPrefersLcAll) {
  EnvVar all("LC_ALL"), lang("LANG");
  all.Set("de_DE.UTF-8");
  lang.Set("en_US.UTF-8");
  EXPECT_EQ(Culture::FromEnvironment().Name(), "de-DE");
  all.Unset();
  EXPECT_EQ(Culture::FromEnvironment().Name(), "en-US");
  lang.Set("C");
  EXPECT_TRUE(Culture::FromEnvironment().GetIsInvariant());
  lang.Unset();
  EXPECT_TRUE(Culture::FromEnvironment().GetIsInvariant());
}

TEST(Culture, SetCurrentReplacesTheOsCulture) {
  const Culture saved = Culture::Current();
  Culture::SetCurrent(Culture("fr-FR"));
  EXPECT_EQ(Culture::Current().Name(), "fr-FR");
  Culture::SetCurrent(Culture::Invariant());
  EXPECT_TRUE(Culture::Current().GetIsInvariant());
  Culture::SetCurrent(saved);
}

}  // namespace
