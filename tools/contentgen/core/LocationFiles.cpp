/*
 * Turns a location's description and its level set into a LocationRecipe, then turns that recipe
 * into the texts of the generated files. Reading is strict: a value that breaks a rule goes to
 * Fields::Fail, and the code after such a call counts on Fail not returning. Between the two steps
 * PlacePieces must have run on the recipe's pieces, because the layout copies their positions,
 * rotations and drawing orders as they stand. Scenery and clutter draw from one seeded Dice, so
 * the order of the reads is part of the result. The stamp and the state badge are drawn here too,
 * from an emblem, a colour and an optional state shape.
 */
#include "tools/contentgen/core/LocationFiles.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "tools/contentgen/core/Emoji.h"
#include "tools/contentgen/core/Error.h"
#include "tools/contentgen/core/Shapes.h"

namespace ContentGen {
namespace {

using Json = nlohmann::ordered_json;

// The characters of the level set, by the part of the name the game reads.
const std::pair<const char*, const char*> kCharacters[] = {{"ninja", "🥷"}, {"bear", "🐻"}, {"zubbo", "🐈"}};
constexpr const char* kShieldGlyph = "🛡️";
constexpr const char* kRobotGlyph = "🤖";

// An empty string is refused just like a value of another type, so callers can use the result
// without checking it again. The words in what only go into the message.
std::string Text(const Fields& f, const Json& value, const std::string& what) {
  if (!value.is_string() || value.get<std::string>().empty()) f.Fail(what + " must be a text");
  return value.get<std::string>();
}

// A text in every language: one string for all, or {"en-US": ..., "de": ...}.
std::map<std::string, std::string> ByLanguage(const Fields& f, const Json& value, const std::vector<std::string>& languages,
                                              const std::string& what) {
  // The result has an entry for every listed language, which later lookups with at() depend on.
  // With languages en-US and de, "Frog" is stored twice, while {"en-US": "Frog"} fails for want of
  // a de text. Languages in the object that are not listed are ignored.
  std::map<std::string, std::string> out;
  for (const std::string& language : languages) {
    if (value.is_string()) out[language] = Text(f, value, what);
    else if (value.is_object() && value.contains(language)) out[language] = Text(f, value[language], what + " " + language);
    else f.Fail(what + " has no " + language + " text");
  }
  return out;
}

// Names become parts of file paths, object paths and text keys, so the set of characters is
// narrow. "old_boot2" passes; "Old-Boot" fails at its first letter. The check goes byte by byte,
// so a letter outside ASCII fails as well.
std::string Clean(const std::string& name, const Fields& f) {
  if (name.empty()) f.Fail("a name must not be empty");
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) f.Fail("\"" + name + "\": names are a-z, 0-9 and _");
  return name;
}

// The check has to come before the lookup: operator[] on a const object must not be given a key
// that is absent. The result refers into object, so it is valid only as long as object lives.
const Json& Member(const Fields& f, const Json& object, const char* key) {
  if (!object.is_object() || !object.contains(key)) f.Fail(std::string("missing \"") + key + "\"");
  return object[key];
}

Json Vec3(float x, float y, float z) { return Json::array({x, y, z}); }

float Number(const Fields& f, const Json& value, const std::string& what, float low, float high) {
  if (!value.is_number()) f.Fail(what + " must be a number");
  const double number = value.get<double>();
  // Written as a negated "inside" test so that a NaN, for which both comparisons are false, is
  // refused too.
  if (!(number >= low && number <= high)) f.Fail(what + " must be " + std::to_string(static_cast<int>(low)) + " to " +
                                                 std::to_string(static_cast<int>(high)));
  return static_cast<float>(number);
}

// [left, top, width, height] in pixels from the top left.
Area AreaOf(const Fields& f, const Json& value, const std::string& what) {
  if (!value.is_array() || value.size() != 4) f.Fail(what + " must be [x, y, width, height]");
  const float x = Number(f, value[0], what, -10000, 10000), y = Number(f, value[1], what, -10000, 10000);
  // Width and height become right and bottom: [220, 360, 2120, 765] gives the area 220, 360, 2340,
  // 1125. Both are at least 1, so the area is not empty and ReadProps can divide by its height.
  return {x, y, x + Number(f, value[2], what, 1, 10000), y + Number(f, value[3], what, 1, 10000)};
}

// The emoji as the font sees it: the emoji presentation selector draws nothing of its own.
std::string GlyphKey(const std::string& glyph) {
  std::string out = glyph;
  // Each pass removes one selector of three bytes, so the loop ends when none is left. Two
  // spellings of an emoji that differ only by the selector then have the same key, and the test
  // against the findable pictures catches both.
  for (size_t at = out.find("\xEF\xB8\x8F"); at != std::string::npos; at = out.find("\xEF\xB8\x8F")) out.erase(at, 3);
  return out;
}

// A null value means the description has no light, and the defaults of SceneLight stand. Otherwise
// each field that is absent keeps its default, so a description may set just a colour.
SceneLight ReadLight(const Fields& owner, const Json& value) {
  SceneLight light;
  if (value.is_null()) return light;
  Fields f(value, owner.Origin() + " light");
  light.color = f.ColorOf("color", light.color);
  light.strength = static_cast<float>(f.Number("strength", 0.25, 0.0, 1.0));
  light.shade = static_cast<float>(f.Number("shade", 0.3, 0.0, 1.0));
  if (f.Has("toward")) {
    const Json& toward = f.Raw("toward");
    if (!toward.is_array() || toward.size() != 2) f.Fail("\"toward\" must be [x, y], the light's direction on the screen (y down)");
    const float x = Number(f, toward[0], "\"toward\"", -1, 1), y = Number(f, toward[1], "\"toward\"", -1, 1);
    // The direction is stored with length 1: [1, 1] has length 1.41 and becomes about 0.71, 0.71.
    // Something close to [0, 0] has no direction to scale and would divide by nearly zero, hence
    // the lower bound.
    const float length = std::hypot(x, y);
    if (length < 0.01f) f.Fail("\"toward\" needs a direction");
    light.towardX = x / length;
    light.towardY = y / length;
  }
  light.haze = f.ColorOf("haze", light.haze);
  if (f.Has("hazeRange")) {
    const Json& range = f.Raw("hazeRange");
    if (!range.is_array() || range.size() != 2) f.Fail("\"hazeRange\" must be [full at y, gone at y]");
    light.hazeFar = Number(f, range[0], "\"hazeRange\"", -10000, 10000);
    light.hazeNear = Number(f, range[1], "\"hazeRange\"", -10000, 10000);
  }
  // Stays last, after each field this function knows has been read; a new field must be read above
  // it.
  f.CheckAllRead();
  return light;
}

// One group of scenery or clutter: pictures set where the description says ("at"), or "count" of
// them spread over an "area", sized from "size" at the area's top to "size" at its bottom (nearer
// is larger), turned by up to "turn" degrees, mirrored at random where "flip" allows.
std::vector<Prop> ReadProps(const Fields& owner, const Json& value, const std::string& what, Dice& dice,
                            const std::set<std::string>& findable, float defaultTurn, std::vector<std::string>* glyphs) {
  // The messages name the group by its place in the description, such as "clutter[2]", which the
  // caller passes in what.
  Fields f(value, owner.Origin() + " " + what);
  std::vector<std::string> chars;
  if (f.Has("char")) chars.push_back(Text(f, f.Raw("char"), "\"char\""));
  if (f.Has("chars"))
    for (const Json& c : f.Raw("chars")) chars.push_back(Text(f, c, "\"chars\""));
  if (chars.empty()) f.Fail("needs \"char\" or \"chars\"");
  for (const std::string& c : chars)
    if (findable.count(GlyphKey(c))) f.Fail("\"" + c + "\" is a findable object's picture: a copy of it would be a false find");
  // far is the size at the top of the area and near the size at its bottom. A single number sets
  // both, which turns the growth towards the viewer off.
  float far = 100.0f, near = 100.0f;
  if (f.Has("size")) {
    const Json& size = f.Raw("size");
    if (size.is_array() && size.size() == 2) {
      far = Number(f, size[0], "\"size\"", 8, 1600);
      near = Number(f, size[1], "\"size\"", 8, 1600);
    } else {
      far = near = Number(f, size, "\"size\"", 8, 1600);
    }
  }
  const float turn = static_cast<float>(f.Number("turn", defaultTurn, 0.0, 180.0));
  const bool flip = f.Bool("flip", true);
  const bool shadow = f.Bool("shadow", true);
  std::vector<Prop> props;
  // Draws in a fixed order: size, turn, then the mirroring. The mirroring takes a number from the
  // dice only when flip is true, so changing "flip" in one group also changes every prop drawn
  // after it.
  const auto make = [&](const std::string& glyph, float x, float y, float t) {
    Prop p;
    p.glyph = glyph;
    p.x = x;
    p.y = y;
    // t runs from 0 at the area's top to 1 at its bottom. With "size" [60, 140] and t 0.5 the base
    // is 100, and the random factor makes it about 88 to 112. The result is held at 8 or more.
    p.size = std::max(8, static_cast<int>(std::lround((far + (near - far) * t) * dice.Range(0.88f, 1.12f))));
    p.rotation = std::round(dice.Range(-turn, turn));
    p.flip = flip && dice.Unit() < 0.5f;
    p.shadow = shadow;
    return p;
  };
  if (f.Has("at")) {
    const Json& at = f.Raw("at");
    if (!at.is_array() || at.empty()) f.Fail("\"at\" must be a list of [x, y]");
    for (size_t i = 0; i < at.size(); ++i) {
      if (!at[i].is_array() || at[i].size() != 2) f.Fail("\"at\" must be a list of [x, y]");
      // The chars are taken in turn, not at random: with two chars, the third spot gets the first
      // one again.
      Prop p = make(chars[i % chars.size()], Number(f, at[i][0], "\"at\"", -1000, 4000), Number(f, at[i][1], "\"at\"", -1000, 3000), 1.0f);
      // A picture set by hand gets the exact near size, in place of the varied one from make. The
      // size draw inside make still happens, so the dice advance as they do for a spread prop.
      p.size = static_cast<int>(std::lround(near));
      props.push_back(p);
    }
  } else {
    const int count = f.Int("count", 0, 1, 2000);
    const Area area = AreaOf(f, f.Raw("area"), "\"area\"");
    // Spread evenly: a spot too close to one already taken is drawn again, a few times.
    for (int i = 0; i < count; ++i) {
      Prop best;
      for (int attempt = 0; attempt < 24; ++attempt) {
        // For each attempt the dice give x, y, the char and then what make draws. Changing this
        // order, or the number of attempts, gives other scenery for the same seed.
        const float x = dice.Range(area.left, area.right), y = dice.Range(area.top, area.bottom);
        best = make(chars[static_cast<size_t>(dice.Int(0, static_cast<int>(chars.size()) - 1))], x, y,
                    (y - area.top) / (area.bottom - area.top));
        // Pictures may overlap somewhat: two of size 100 count as crowded only when their centres
        // are less than 60 pixels apart. Only props of the same group are compared, so groups may
        // lie over one another.
        const bool crowded = std::any_of(props.begin(), props.end(), [&](const Prop& q) {
          return std::hypot(q.x - best.x, q.y - best.y) < (q.size + best.size) * 0.3f;
        });
        if (!crowded) break;
      }
      // When all 24 attempts are crowded the last one is kept, so the group has its full count
      // even in a small area.
      props.push_back(best);
    }
  }
  // Clutter passes a list to collect its chars; scenery passes null and leaves no trace there. A
  // char named twice in a group is added twice.
  if (glyphs)
    for (const std::string& c : chars) glyphs->push_back(c);
  f.CheckAllRead();
  return props;
}

// One layout unit is 100 pixels, so two decimals put a position on a whole pixel.
float Round2(float v) { return std::round(v * 100.0f) / 100.0f; }

}  // namespace

// Changes ASCII letters only; the bytes of other UTF-8 characters, digits and spaces pass through
// as they are.
std::string Upper(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// The order of the steps matters. The languages come first because every text is checked against
// them; the findable pieces come before the covers, scenery and clutter, which may not show the
// same pictures. Sizes, positions and drawing orders are not set here.
LocationRecipe ReadLocation(Fields& f, const std::string& name, const Json& levelSet) {
  LocationRecipe recipe;
  recipe.name = Clean(name, f);
  recipe.levelsFolder = levelSet.value("levelset", "");
  for (const Json& language : Member(f, levelSet, "languages")) recipe.languages.push_back(Text(f, language, "a language"));
  recipe.levels = Member(f, levelSet, "levels");
  const int shields = Member(f, levelSet, "maxSpecialItemsInScene").get<int>();
  const int robots = Member(f, levelSet, "maxBonusItemsInScene").get<int>();
  const int characters = Member(f, levelSet, "maxHiddenItemsInScene").get<int>();
  // kCharacters is indexed by the character's number further down, so a fourth would read past its
  // end.
  if (characters > 3) f.Fail("there are three hidden characters");

  // The result is not kept in the recipe; the call is made for what it does to f alone.
  f.Int("order", 0, 0, 1000);
  recipe.place.seed = static_cast<uint32_t>(f.Int("seed", 1, 0, 1 << 30));
  recipe.title = ByLanguage(f, f.Raw("title"), recipe.languages, "\"title\"");

  const Json& state = f.Raw("state");
  recipe.stateName = Text(f, Member(f, state, "name"), "the state's name");
  // Without a "title" the state's plain name serves as its title, which then has to satisfy
  // ByLanguage too.
  recipe.stateTitle = ByLanguage(f, state.contains("title") ? state["title"] : state["name"], recipe.languages, "the state's title");
  recipe.motto = Text(f, Member(f, state, "motto"), "the motto");
  recipe.capital = ByLanguage(f, Member(f, state, "capital"), recipe.languages, "the capital");
  recipe.largestCity = ByLanguage(f, Member(f, state, "largestCity"), recipe.languages, "the largest city");
  recipe.admitted = ByLanguage(f, Member(f, state, "admitted"), recipe.languages, "the admission date");
  recipe.capitalName = recipe.capital.begin()->second;
  recipe.largestCityName = recipe.largestCity.begin()->second;
  recipe.admittedText = recipe.admitted.at(recipe.languages.front());
  recipe.emblem = Text(f, Member(f, state, "emblem"), "the emblem");
  recipe.color = ParseColor(Text(f, Member(f, state, "color"), "the colour"));

  auto& texts = recipe.texts;
  const auto addText = [&](const std::string& key, const std::map<std::string, std::string>& byLanguage) {
    for (const auto& [language, text] : byLanguage) {
      // Guards against clashes that the piece names do not show. An item "star1" and a triple
      // "star" have the distinct pieces star1 and star_1, yet the triple also makes the key
      // "star1" for its count text, which is caught here.
      if (texts[language].count(key)) f.Fail("the text key \"" + key + "\" is made twice");
      texts[language][key] = text;
    }
  };
  // Takes the texts by value, so the caller's map keeps its wording and can be used for the next
  // suffix. Both maps must cover the same languages, as at() throws on a missing one.
  const auto withSuffix = [](std::map<std::string, std::string> texts, const std::map<std::string, std::string>& suffix) {
    for (auto& [language, text] : texts) text += suffix.at(language);
    return texts;
  };
  const auto piece = [&](const std::string& pieceName, const std::string& glyph, PieceKind kind) {
    for (const Piece& p : recipe.pieces)
      if (p.name == pieceName) f.Fail("two objects are named \"" + pieceName + "\"");
    // Only name, glyph and kind are given. The size stays 0, which tells PlacePieces to draw one.
    recipe.pieces.push_back(Piece{pieceName, glyph, kind});
  };

  for (const Json& item : f.Raw("items")) {
    const std::string id = Clean(Text(f, Member(f, item, "name"), "an item's name"), f);
    piece(id, Text(f, Member(f, item, "char"), "an item's char"), PieceKind::Item);
    std::map<std::string, std::string> label;
    // Unlike the riddle, the label has no short form with one string for all: the item must have a
    // key for each language.
    for (const std::string& language : recipe.languages) label[language] = Text(f, Member(f, item, language.c_str()), id);
    addText(id, label);
    addText(id + "Alt", ByLanguage(f, Member(f, item, "riddle"), recipe.languages, id + " riddle"));
    // A single item is a set of one, under the item's own id, so the level code deals in sets
    // throughout.
    recipe.sets.push_back({id, false, {id}});
  }
  for (const Json& triple : f.Has("triples") ? f.Raw("triples") : Json::array()) {
    const std::string id = Clean(Text(f, Member(f, triple, "name"), "a set's name"), f);
    const std::string glyph = Text(f, Member(f, triple, "char"), "a set's char");
    const auto riddle = ByLanguage(f, Member(f, triple, "riddle"), recipe.languages, id + " riddle");
    LocationSet group{id, false, {}};
    std::map<std::string, std::string> one, many;
    for (const std::string& language : recipe.languages) {
      const Json& forms = Member(f, triple, language.c_str());
      if (!forms.is_array() || forms.size() != 2) f.Fail(id + ": " + language + " is [singular, plural]");
      one[language] = Text(f, forms[0], id);
      many[language] = Text(f, forms[1], id);
    }
    // For a triple "leaf" with the forms ["leaf", "leaves"], step 2 makes the piece leaf_2 with
    // the text "leaf", and the count text leaf2 "2 leaves". The key leaf2Alt is the riddle
    // followed by " (2)".
    for (int i = 1; i <= 3; ++i) {
      const std::string member = id + "_" + std::to_string(i);
      piece(member, glyph, PieceKind::Item);
      group.items.push_back(member);
      // A set split into single items lists each under its own name.
      addText(member, one);
      addText(member + "Alt", riddle);
      std::map<std::string, std::string> count;
      for (const std::string& language : recipe.languages)
        count[language] = std::to_string(i) + " " + (i == 1 ? one : many).at(language);
      addText(id + std::to_string(i), count);
      std::map<std::string, std::string> left;
      for (const std::string& language : recipe.languages) left[language] = " (" + std::to_string(i) + ")";
      addText(id + std::to_string(i) + "Alt", withSuffix(riddle, left));
    }
    // The group is moved into the recipe, so it must not be used after this line.
    recipe.sets.push_back(std::move(group));
  }
  if (f.Has("drag")) {
    const Json& drag = f.Raw("drag");
    const std::string id = Clean(Text(f, Member(f, drag, "name"), "the drag item's name"), f);
    const std::string target = Clean(Text(f, Member(f, drag, "target"), "the drop target's name"), f);
    piece(id, Text(f, Member(f, drag, "char"), "the drag item's char"), PieceKind::DragStart);
    piece(target, Text(f, Member(f, drag, "targetChar"), "the drop target's char"), PieceKind::DropTarget);
    // The set's id joins both names, such as "key_lock", and its texts are stored under that id
    // rather than under either piece.
    const std::string setId = id + "_" + target;
    std::map<std::string, std::string> label;
    for (const std::string& language : recipe.languages) label[language] = Text(f, Member(f, drag, language.c_str()), setId);
    addText(setId, label);
    addText(setId + "Alt", ByLanguage(f, Member(f, drag, "riddle"), recipe.languages, setId + " riddle"));
    // The set lists the dragged piece alone. The target is tied to it in LayoutTemplate, through
    // endItemId.
    recipe.sets.push_back({setId, true, {id}});
  }
  // Shields and robots are numbered from 1, while the characters are taken from the start of
  // kCharacters: a maximum of 2 gives ninja and bear. A maximum of 0 adds none.
  for (int i = 1; i <= shields; ++i) piece("sc_" + recipe.name + "_specialitem" + std::to_string(i), kShieldGlyph, PieceKind::Special);
  for (int i = 1; i <= robots; ++i) piece("sc_" + recipe.name + "_bonusitem" + std::to_string(i), kRobotGlyph, PieceKind::Bonus);
  for (int i = 0; i < characters; ++i)
    piece("sc_" + recipe.name + "_" + kCharacters[i].first, kCharacters[i].second, PieceKind::Hidden);
  // Collected once the last findable piece is in, shields, robots and characters included. Built
  // any earlier, it would let a cover or a decoy show one of the pictures still to come.
  std::set<std::string> findable;
  for (const Piece& p : recipe.pieces) findable.insert(GlyphKey(p.glyph));
  int coverIndex = 0;
  for (const Json& cover : f.Has("covers") ? f.Raw("covers") : Json::array()) {
    Piece p{"cover" + std::to_string(++coverIndex), Text(f, Member(f, cover, "char"), "a cover's char"), PieceKind::Cover};
    p.covers = Text(f, Member(f, cover, "over"), "the item a cover hides");
    if (findable.count(GlyphKey(p.glyph))) f.Fail("the cover \"" + p.glyph + "\" is a findable object's picture");
    recipe.pieces.push_back(p);
  }

  // Where the findable objects go: the same for every location, as the display is.
  if (levelSet.contains("findArea")) recipe.place.findArea = AreaOf(f, levelSet["findArea"], "the level set's \"findArea\"");
  // A level set without "findCuts" has no cuts, and one without "findArea" keeps the default area
  // of PlaceOptions.
  for (const Json& cut : levelSet.value("findCuts", Json::array())) recipe.place.findCuts.push_back(AreaOf(f, cut, "a \"findCuts\" entry"));

  recipe.light = ReadLight(f, f.Has("light") ? f.Raw("light") : Json());
  // The seed is mixed with a constant so that the props do not repeat the number sequence
  // PlacePieces draws from the plain seed. All groups share these dice: editing one group changes
  // the random draws of the groups after it.
  Dice dice(recipe.place.seed ^ 0x5ce9e5u);
  if (f.Has("scenery")) {
    const Json& groups = f.Raw("scenery");
    if (!groups.is_array()) f.Fail("\"scenery\" must be a list of groups");
    for (size_t i = 0; i < groups.size(); ++i) {
      // Scenery stands upright unless its group asks for a turn, whereas clutter is turned by up
      // to 35 degrees by default.
      std::vector<Prop> group = ReadProps(f, groups[i], "scenery[" + std::to_string(i) + "]", dice, findable, 0.0f, nullptr);
      recipe.props.insert(recipe.props.end(), group.begin(), group.end());
    }
  }
  if (!f.Has("clutter")) f.Fail("missing \"clutter\": the decoys among which the items are hidden");
  const Json& clutter = f.Raw("clutter");
  if (!clutter.is_array() || clutter.empty()) f.Fail("\"clutter\" must be a list of groups");
  for (size_t i = 0; i < clutter.size(); ++i) {
    std::vector<Prop> group = ReadProps(f, clutter[i], "clutter[" + std::to_string(i) + "]", dice, findable, 35.0f, &recipe.coverGlyphs);
    // Only clutter counts as decoys, so more scenery does not help a scene reach kMinDecoys.
    recipe.decoys += static_cast<int>(group.size());
    recipe.props.insert(recipe.props.end(), group.begin(), group.end());
  }
  if (recipe.decoys < kMinDecoys)
    f.Fail("\"clutter\" has " + std::to_string(recipe.decoys) + " decoys; a scene needs at least " + std::to_string(kMinDecoys));
  recipe.coverShare = static_cast<float>(f.Number("coverShare", 0.0, 0.0, 1.0));
  return recipe;
}

namespace {

// The default is for plain items. Covers do not come this far, as LayoutTemplate handles them
// before it asks for a component.
const char* ComponentOf(PieceKind kind) {
  switch (kind) {
    case PieceKind::Special: return "Game.SpecialItem";
    case PieceKind::Bonus: return "Game.BonusItem";
    case PieceKind::Hidden: return "Game.HiddenItem";
    case PieceKind::DragStart: return "Game.InteractiveStartItem";
    case PieceKind::DropTarget: return "Game.InteractiveEndItem";
    default: return "Game.Item";
  }
}

// Needs the pieces already placed; one that was not would have its centre at the picture's top
// left corner with drawing order 0. The $ref paths below spell out the object names used here, so
// "Items" and "Outline" must be renamed in both places together.
Json LayoutTemplate(const LocationRecipe& recipe) {
  const std::string folder = "Locations/" + recipe.name + "/";
  const float w = static_cast<float>(recipe.place.width), h = static_cast<float>(recipe.place.height);
  Json items = Json::array(), covers = Json::array();
  std::string dropTarget;
  // There is at most one drop target, since a description has one "drag" entry. It is looked up
  // first because the dragged piece, which comes before it in the list, has to name it.
  for (const Piece& p : recipe.pieces)
    if (p.kind == PieceKind::DropTarget) dropTarget = p.name;
  for (const Piece& p : recipe.pieces) {
    // Pixels from the top left, y down, become units of 100 pixels from the centre, y up. In a
    // picture of 2560 by 1600, the pixel (1480, 600) becomes (2, 2).
    Json transform = {{"type", "Transform"}, {"position", Vec3(Round2((p.x - w / 2) / 100), Round2((h / 2 - p.y) / 100), 0)}};
    if (p.rotation != 0) transform["rotation"] = p.rotation;
    Json sprite = {{"type", "SpriteRenderer"}, {"sprite", folder + p.name}, {"sortingOrder", p.order}};
    if (p.kind == PieceKind::Cover) {
      // A cover gets a place and a picture but no collider and no item component, so it is only
      // something to look at.
      covers.push_back({{"name", p.name}, {"components", Json::array({transform, sprite})}});
      continue;
    }
    Json item = {{"type", ComponentOf(p.kind)},
                 {"outline", {{"$ref", "Items/" + p.name + "/Outline"}}},
                 {"outlineSettings", "Game/outline_settings"},
                 {"silhouetteSprites", Json::array({folder + p.name + "_silhouette"})}};
    if (p.kind == PieceKind::DragStart) item["endItemId"] = dropTarget;
    // An explicit Json::array keeps a list an array: the library reads a braced list made up
    // entirely of string and value pairs as an object.
    Json components = Json::array({transform, sprite, {{"type", "PolygonCollider2D"}},
                                   {{"type", "Animator"}, {"clips", Json::array({"Animations/item_found"})}},
                                   {{"type", "Game.ItemBase"}, {"sortingOrder", 500}}, item});
    Json outline = {{"name", "Outline"},
                    {"active", false},
                    {"components", Json::array({{{"type", "Transform"}},
                                                {{"type", "SpriteRenderer"}, {"sprite", folder + p.name + "_outline"}}})}};
    items.push_back({{"name", p.name}, {"components", components}, {"children", Json::array({outline})}});
  }
  Json sets = Json::array();
  for (const LocationSet& set : recipe.sets) {
    Json entry = {{"id", set.id}, {"itemsById", set.items}};
    // The entry is written anew rather than extended because ordered_json keeps keys in the order
    // they were added, and this puts "type" first.
    if (set.interactive) entry = {{"type", "InteractiveSet"}, {"id", set.id}, {"itemsById", set.items}, {"isSequenceStep", false}};
    sets.push_back(entry);
  }
  // The sorting order of -100 lies below the 10 from which PlacePieces starts to number the
  // pieces.
  Json background = {{"name", "Background"},
                     {"components", Json::array({{{"type", "Transform"}, {"position", Vec3(0, 0, 1)}},
                                                 {{"type", "SpriteRenderer"}, {"sprite", folder + "background"}, {"sortingOrder", -100}}})}};
  Json root = {{"name", recipe.name},
               {"components", Json::array({{{"type", "Transform"}}, {{"type", "Game.Scene"}, {"sets", sets}}})},
               {"children", Json::array({background, {{"name", "Items"}, {"children", items}}, {{"name", "Covers"}, {"children", covers}}})}};
  return {{"$template", root}};
}

// Each setting a plan leaves out gets its default here: a plan with a mode alone asks for 8 sets
// in a time limit of 300. LevelRecord and SceneController both go through this function, so the
// same plan gives the same settings in either file.
Json ModeInfo(const Json& plan) {
  return {{"totalSets", plan.value("sets", 8)}, {"altWeighting", plan.value("alt", 0.0)},
          {"splitWeighting", plan.value("split", 0.3)}, {"scrambleAmount", plan.value("scramble", 0.5)},
          {"timeLimit", plan.value("time", 300)}, {"specialItem", plan.value("special", false)},
          {"hiddenItem", plan.value("hidden", false)}, {"bonusItem", plan.value("bonus", false)}};
}

// The scene controller with the location's first level as its own mode and settings, which a
// location opened on its own plays.
Json SceneController(const LocationRecipe& recipe) {
  // Half the picture's height in units of 100 pixels, 8 for 1600. It must agree with the layout's
  // scale and with the camera in EngineScene.
  Json controller = {{"type", "Controllers.Scene"},
                     {"sequenceTimings", "Help/sequence_timings"},
                     {"defaultOrthographicSize", recipe.place.height / 200.0},
                     {"hintTimer", 20}, {"superHintTimer", 30}, {"inactiveTimer", 30}, {"missClickTimer", 1},
                     {"specialTolerance", 0.9}, {"clipTolerance", 0.8}, {"exclusionTolerance", 0.3},
                     {"itemScore", 100}, {"hintBonusScore", 1000}, {"timeBonusScore", 10}, {"specialItemScore", 500},
                     {"hiddenItemScore", 500}, {"bonusItemScore", 500}, {"accuracyBonusScore", 500},
                     {"missClickPenalty", 50}, {"speedBonusTime", 2}, {"speedBonusInc", 50}, {"speedBonusMax", 200},
                     {"isInteractiveInFirstGroup", true},
                     {"hud", {{"$ref", "Canvas/HudScene"}, {"component", "Game.HudSceneVariants"}}}};
  // The effects each help, find and miss shows (Resources/Game/Effects). A shield flies to its
  // icon without a trail: the flight draws none, so the template is none on purpose.
  for (const auto& [field, effect] : {std::pair{"hintEffect", "hint"}, {"superHintEffect", "superhint"},
                                      {"itemFoundEffect", "itemfound"}, {"specialItemFoundEffect", "shieldfound"},
                                      {"bonusItemFoundEffect", "robotfound"}, {"hiddenItemFoundEffect", "characterfound"},
                                      {"missClickEffect", "missclick"}})
    controller[field] = std::string("Game/Effects/") + effect;
  controller["trailTemplate"] = nullptr;
  // Without levels, gameMode and sceneModeInfo are left out altogether instead of being written
  // empty.
  if (!recipe.levels.empty()) {
    const Json& first = recipe.levels.front();
    controller["gameMode"] = "GameModes/" + first.at("mode").get<std::string>();
    controller["sceneModeInfo"] = ModeInfo(first);
  }
  return {{"name", "Scene Controller"}, {"components", Json::array({{{"type", "Transform"}}, controller})}};
}

// The screen's canvas: the heads-up display, and over it the dialog stack (the play side's help,
// menu, notices and results); with the scene context that binds the stack.
Json DialogCanvas() {
  // Anchors from 0 to 1 with no extra size stretch the dialog layer over the whole canvas.
  Json full = {{"type", "LayoutRect"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
  Json dialogManager = {{"name", "DialogManager"},
                        {"ui", true},
                        {"components", Json::array({full,
                                                    {{"type", "UI.DialogManager"},
                                                     {"blurPanel", {{"$ref", "Canvas/DialogManager/Blur"}, {"component", "UI.BlurPanel"}}},
                                                     {"blurDuration", 0.3},
                                                     {"blurRadius", 1}}})},
                        {"children", Json::array({{{"name", "Blur"}, {"template", "UI/Framework/BlurPanel"}}})}};
  // The names Canvas, HudScene, DialogManager and Blur are also written out in $ref paths here, in
  // SceneContext and in SceneController. Renaming one means changing those paths as well.
  return {{"name", "Canvas"},
          {"ui", true},
          {"components", Json::array({{{"type", "Canvas"}, {"scaleMode", "ScaleWithScreenSize"},
                                       {"referenceResolution", {2560, 1600}}, {"matchWidthOrHeight", 1}},
                                      {{"type", "UI.UICanvas"}}})},
          {"children", Json::array({{{"template", "UI/Hud/HudScene"}, {"name", "HudScene"}}, dialogManager})}};
}

Json SceneContext() {
  return {{"name", "SceneContext"},
          {"components",
           Json::array({{{"type", "SceneContext"}},
                        {{"type", "Installers.UserInterfaceInstaller"},
                         {"dialogManager", {{"$ref", "Canvas/DialogManager"}, {"component", "UI.DialogManager"}}},
                         {"uiCanvas", {{"$ref", "Canvas"}, {"component", "UI.UICanvas"}}}},
                        {{"type", "AssetInstallers"}, {"installers", Json::array({"Installers/DialogInstaller"})}}})}};
}

// The template's name matches the layout file that LocationFiles puts under Resources/Scenes, so
// the two are renamed together.
Json EngineScene(const LocationRecipe& recipe) {
  Json camera = {{"name", "Main Camera"},
                 {"components", Json::array({{{"type", "Transform"}, {"position", Vec3(0, 0, -10)}},
                                             {{"type", "Camera"}, {"orthographicSize", recipe.place.height / 200.0},
                                              {"tag", "MainCamera"}, {"backgroundColor", "#000000"}}})}};
  return {{"objects", Json::array({camera, {{"template", "Scenes/" + recipe.name}}, DialogCanvas(), SceneContext(),
                                   SceneController(recipe)})}};
}

// A plan entry with "at" is one location level placed at that position among the list's levels of
// its kind, main or unlimited (after the entries without one; past their end it comes after the
// last of them), for every location or, with "locations", only those; the others play in every
// location in plan order. The game finds a main level by its index from the list's start and an
// unlimited one from the first unlimited level, so the kinds must not mix.
bool GetIsForLocation(const Json& plan, const std::string& location) {
  // No "locations" key means everywhere, but an empty list means nowhere. Entries that are not
  // strings are passed over.
  if (!plan.contains("locations")) return true;
  for (const Json& name : plan.at("locations"))
    if (name.is_string() && name.get<std::string>() == location) return true;
  return false;
}

// A plan must have a "mode"; at() throws without one. The keys "at" and "locations" steer the list
// only and are not copied into the record.
Json LevelRecord(const Json& plan) {
  return {{"gameMode", "GameModes/" + plan.at("mode").get<std::string>()},
          {"isUnlimited", plan.value("unlimited", false)},
          {"isEnabled", true},
          {"sceneModeInfo", ModeInfo(plan)}};
}

Json LevelList(const LocationRecipe& recipe) {
  Json levels = Json::array();
  // The levels without "at" go in first, in plan order, because the positions of the others are
  // counted in the list as it then stands.
  for (const Json& plan : recipe.levels)
    if (!plan.contains("at") && GetIsForLocation(plan, recipe.name)) levels.push_back(LevelRecord(plan));
  for (const Json& plan : recipe.levels) {
    if (!plan.contains("at") || !GetIsForLocation(plan, recipe.name)) continue;
    const Json record = LevelRecord(plan);
    const bool unlimited = record.at("isUnlimited").get<bool>();
    // Collects where the levels of the same kind are now. It is built anew for each entry, so a
    // level inserted earlier counts when the next one is placed.
    std::vector<std::size_t> ofKind;
    for (std::size_t i = 0; i < levels.size(); ++i)
      if (levels[i].at("isUnlimited").get<bool>() == unlimited) ofKind.push_back(i);
    // Positions count from 0, and a negative one is taken as 0. With the main levels A and B and
    // an unlimited U, a main C at 1 gives A, C, B, U; at 5 it goes behind the last main level and
    // gives A, B, C, U.
    const auto wanted = static_cast<std::size_t>(std::max(0, plan.at("at").get<int>()));
    // Used when the list has no level of this kind yet: a main level then goes to the very front,
    // an unlimited one to the end.
    std::size_t at = unlimited ? levels.size() : 0;
    if (wanted < ofKind.size()) at = ofKind[wanted];
    else if (!ofKind.empty()) at = ofKind.back() + 1;
    levels.insert(levels.begin() + static_cast<std::ptrdiff_t>(at), record);
  }
  const std::string folder = "Locations/" + recipe.name + "/";
  Json state = {{"stateName", recipe.stateName}, {"moto", recipe.motto}, {"stateCapital", recipe.capitalName},
                {"largestCity", recipe.largestCityName}, {"adminDate", recipe.admittedText},
                {"miniGameBackground", folder + "background"}, {"stateSprite", folder + "state"},
                {"stampSprite", folder + "stamp"}};
  return {{"$type", "Game.SceneLevels"}, {"levelInfos", levels}, {"stateInfo", state}};
}

// Holds only the location's title and the state's texts; the item texts go to the locale tables.
// All the state's keys share one stem: the name Ohio gives STATE_OHIO and, for the date,
// STATE_OHIO_ADMIN_DATE.
Json Terms(const LocationRecipe& recipe) {
  Json languages = Json::array();
  for (const std::string& language : recipe.languages)
    languages.push_back({{"name", language == "de" ? "German" : "English"}, {"code", language}});
  Json terms = Json::object();
  const auto term = [&](const std::string& key, const std::string& description, const std::map<std::string, std::string>& texts) {
    Json translations = Json::object();
    for (const auto& [language, text] : texts) translations[language] = text;
    // A key used twice would silently replace the earlier term here, unlike addText, which fails.
    terms[key] = {{"description", description}, {"translations", translations}};
  };
  const std::string state = "STATE_" + Upper(recipe.stateName);
  term("LOCATION_" + Upper(recipe.name), "title of a location", recipe.title);
  term(state, "name of a location's state", recipe.stateTitle);
  term(state + "_STATE_CAPITAL", "the state's capital", recipe.capital);
  term(state + "_LARGEST_CITY", "the state's largest city", recipe.largestCity);
  term(state + "_ADMIN_DATE", "the day the state joined the union", recipe.admitted);
  return {{"languages", languages}, {"terms", terms}};
}

}  // namespace

// Returns pairs of relative path and text and writes nothing itself. There are four fixed files
// and one locale table for each language that has texts. Call it after PlacePieces, since the
// layout is made from the finished pieces.
std::vector<std::pair<std::string, std::string>> LocationFiles(const LocationRecipe& recipe) {
  std::vector<std::pair<std::string, std::string>> files;
  files.emplace_back("Resources/Scenes/" + recipe.name + ".json", LayoutTemplate(recipe).dump(1) + "\n");
  files.emplace_back("Scenes/" + recipe.name + ".json", EngineScene(recipe).dump(1) + "\n");
  files.emplace_back("Resources/" + recipe.levelsFolder + "/Scenes/" + recipe.name + "_levels.json", LevelList(recipe).dump(1) + "\n");
  for (const auto& [language, texts] : recipe.texts) {
    Json table = Json::object();
    for (const auto& [key, text] : texts) table[key] = text;
    files.emplace_back("Resources/Locale/" + language + "." + recipe.name + ".json", table.dump(1) + "\n");
  }
  files.emplace_back("Resources/Terms/Location_" + recipe.name + ".json", Terms(recipe).dump(1) + "\n");
  return files;
}

// shape may be null, in which case the emblem alone fills the stamp.
Image MakeStamp(const Image& emblem, const Color& color, const StateShape* shape) {
  ShapeStyle style;
  // The same colour at top and bottom gives flat paper with no gradient.
  style.fill = style.fillBottom = Color{0.99f, 0.97f, 0.91f, 1.0f};
  style.radius = 10.0f;
  style.border = Stroke{6.0f, color};
  Image stamp = MakePanel(200, 240, style).image;
  // Perforations: bites out of the edge every 20 pixels.
  for (int i = 0; i < stamp.Width(); ++i)
    for (int j = 0; j < stamp.Height(); ++j) {
      // The bites are 6 pixels deep, as wide as the border. Along an edge, pixels 0 to 9 stay, 10
      // to 19 are cleared, 20 to 29 stay, and so on.
      const bool edgeX = i < 6 || i >= stamp.Width() - 6;
      const bool edgeY = j < 6 || j >= stamp.Height() - 6;
      if ((edgeY && (i / 10) % 2 == 1) || (edgeX && (j / 10) % 2 == 1)) stamp.At(i, j) = Pixel{};
    }
  if (!shape) {
    // Centred on a panel of 200 by 240: (200 - 140) / 2 is 30 and (240 - 140) / 2 is 50.
    DrawAt(stamp, FitSquare(emblem, 140, 6), 30, 50);
    return stamp;
  }
  // The shape fills the upper part; the emblem sits in the lower right, over its edge.
  Image face = Silhouette(shape->mask, color);
  // The inner lines are added at full size, while both pictures share the same origin, so the
  // scaling below shrinks them together and they stay aligned.
  DrawAt(face, Silhouette(shape->inner, Shade(color, 0.55f)), 0, 0);
  DrawAt(stamp, Resample(face, 156, 156), 22, 22);
  DrawAt(stamp, FitSquare(emblem, 72, 4), 112, 150);
  return stamp;
}

// Without a shape the badge is a disc in the state's colour with the emblem in its middle. With
// one it takes the size of the shape's mask and is built from the back to the front: shadow, face,
// inner lines, outline, emblem.
Image MakeStateBadge(const Image& emblem, const Color& color, const StateShape* shape) {
  if (!shape) {
    ShapeStyle style;
    style.fill = color;
    style.fillBottom = Color{color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, 1.0f};
    style.border = Stroke{8.0f, Color{1, 1, 1, 1}};
    Image badge = MakeCircle(256, style).image;
    DrawAt(badge, FitSquare(emblem, 160, 8), (badge.Width() - 160) / 2, (badge.Height() - 160) / 2);
    return badge;
  }
  const Image& mask = shape->mask;
  Image picture(mask.Width(), mask.Height());
  // The shadow has a layer of its own so that the blur softens it alone; it lies 10 pixels lower
  // than the face.
  Image dark(mask.Width(), mask.Height());
  DrawAt(dark, Silhouette(mask, Color{0.1f, 0.06f, 0.02f, 0.35f}), 0, 10);
  DrawAt(picture, Blur(dark, 8), 0, 0);
  // Lit from above: the colour darkens towards the bottom.
  Image face = Silhouette(mask, color);
  for (int y = 0; y < face.Height(); ++y) {
    // Falls from 1.1 in the top row to about 0.8 in the bottom one.
    const float shade = 1.1f - 0.3f * static_cast<float>(y) / static_cast<float>(face.Height());
    for (int x = 0; x < face.Width(); ++x) {
      Pixel& p = face.At(x, y);
      // A channel may not exceed the pixel's alpha, as premultiplied colour requires. At the top,
      // a red of 0.5 with alpha 0.5 would become 0.55 and is held at 0.5.
      p.r = std::min(p.a, p.r * shade);
      p.g = std::min(p.a, p.g * shade);
      p.b = std::min(p.a, p.b * shade);
    }
  }
  DrawAt(picture, face, 0, 0);
  DrawAt(picture, shape->inner, 0, 0);
  DrawAt(picture, Silhouette(shape->outer, Shade(color, 0.45f)), 0, 0);
  const int size = mask.Width() / 4;
  // Centres the emblem on the label point but keeps it inside the picture. With a mask 512 wide
  // the size is 128: a label at x 40 would start at -24 and is moved to 0, one at 500 is moved
  // from 436 to 384. std::clamp needs its upper limit not below 0, so the mask's height must be at
  // least a quarter of its width.
  const int x = std::clamp(static_cast<int>(shape->label.x) - size / 2, 0, mask.Width() - size);
  const int y = std::clamp(static_cast<int>(shape->label.y) - size / 2, 0, mask.Height() - size);
  DrawAt(picture, FitSquare(emblem, size, size / 20), x, y);
  return picture;
}

}  // namespace ContentGen
