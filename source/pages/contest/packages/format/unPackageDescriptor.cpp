#include "pages/contest/packages/format/unPackageDescriptor.h"

#include <vector>

#include "modules/core/text/unEscape.h"
#include "modules/core/text/unText.h"
#include "modules/core/unConfiguration.h"
#include "modules/core/unVerdict.h"
#include "modules/web/producers/unProducer.h"

namespace velmarion {
namespace {

// One element for each language.
struct TTextProperty {
  std::string_view Element;
  std::string TProblemRow::*Ru;
  std::string TProblemRow::*En;
};

constexpr TTextProperty NameProperty{"Name", &TProblemRow::FNAMERU, &TProblemRow::FNAMEEN};
constexpr TTextProperty HintProperty{"Hint", &TProblemRow::FHINTRU, &TProblemRow::FHINTEN};
constexpr TTextProperty NoteProperty{"Note", &TProblemRow::FNOTERU, &TProblemRow::FNOTEEN};

// The old names are still read. Prefixes were only Russian then.
struct TCollectionProperty {
  std::string_view Element;
  std::optional<TPackageCollection> TPackage::*Collection;
  TTextProperty Prefix;
  std::string_view OldElement;
  std::string_view OldPrefix;
};

constexpr TCollectionProperty CollectionProperties[] = {
    {"Contest",
     &TPackage::Contest,
     {"PreContest", &TProblemRow::FPRECONTESTRU, &TProblemRow::FPRECONTESTEN},
     "Match",
     "PreMatch"},
    {"Section", &TPackage::Section, {"PreSection", &TProblemRow::FPRESECTIONRU, &TProblemRow::FPRESECTIONEN}},
    {"Volume",
     &TPackage::Volume,
     {"PreVolume", &TProblemRow::FPREVOLUMERU, &TProblemRow::FPREVOLUMEEN},
     "Book",
     "PreBook"}};

// One element for each platform.
struct TLimitProperty {
  std::string_view Element;
  int TProblemRow::*TLimitColumns::*Column;
  int TLimitColumns::*Default;  // for a text that is not a number
};

constexpr TLimitProperty LimitProperties[] = {{"TimeLimit", &TLimitColumns::Time, &TLimitColumns::DefaultTime},
                                              {"MemoryLimit", &TLimitColumns::Memory, &TLimitColumns::DefaultMemory}};

// The only entity that descriptors know.
constexpr std::string_view LessThan = "&lt;";

// In a stored text every "<" begins one of the users' tags or a line break.
bool AreTagsPaired(std::string_view stored) {
  std::vector<std::string_view> open;
  for (size_t start = stored.find('<'); start != std::string_view::npos; start = stored.find('<', start + 1)) {
    const std::string_view tag = stored.substr(start + 1, stored.find('>', start) - start - 1);
    if (tag.ends_with('/')) continue;
    if (!tag.starts_with('/')) {
      open.push_back(tag);
    } else if (!open.empty() && open.back() == tag.substr(1)) {
      open.pop_back();
    } else {
      return false;
    }
  }
  return open.empty();
}

// A "<" that opens nothing, like a tag that is never closed, would swallow the rest of the descriptor.
std::string ToDescriptorText(std::string_view stored) {
  if (!AreTagsPaired(stored)) return ReplaceAll(HtmlDecode(stored), "<", LessThan);
  return HtmlDecode(ReplaceAll(stored, LessThan, "&amp;lt;"));
}

std::string ToStoredText(std::string_view text) {
  return HtmlEncodeMax(Trim(ReplaceAll(text, LessThan, "<")), ShortTextLimit);
}

void WriteTexts(TXMLNode& parent, std::string_view element, TText stored) {
  if (!stored.Ru.empty()) AddElement(parent, element, {{"lang", "ru"}}).Text = ToDescriptorText(stored.Ru);
  if (!stored.En.empty()) AddElement(parent, element, {{"lang", "en"}}).Text = ToDescriptorText(stored.En);
}

void WriteTexts(TXMLNode& parent, const TTextProperty& property, const TProblemRow& problem) {
  WriteTexts(parent, property.Element, {problem.*property.Ru, problem.*property.En});
}

void ReadText(const TXMLNode& parent, std::string_view element, std::string_view language, std::string& stored) {
  if (const TXMLNode* node = parent.FindChildByAttribute(element, "lang", language)) stored = ToStoredText(node->Text);
}

void ReadTexts(const TXMLNode& parent, const TTextProperty& property, TProblemRow& problem) {
  ReadText(parent, property.Element, "ru", problem.*property.Ru);
  ReadText(parent, property.Element, "en", problem.*property.En);
}

void ReadCollection(const TXMLNode& descriptor, const TCollectionProperty& property, TPackage& package) {
  const TXMLNode* node = descriptor.FindChild(property.Element);
  if (!property.OldElement.empty()) {
    if (node == nullptr) node = descriptor.FindChild(property.OldElement);
    ReadText(descriptor, property.OldPrefix, "ru", package.Properties.*property.Prefix.Ru);
  }
  ReadTexts(descriptor, property.Prefix, package.Properties);
  if (node == nullptr) return;

  TPackageCollection& collection = (package.*property.Collection).emplace();
  ReadText(*node, "Name", "ru", collection.NameRu);
  ReadText(*node, "Name", "en", collection.NameEn);
}

}  // namespace

TXMLNode NewDescriptor() {
  TXMLNode root{.Name = "Problem"};
  root.Attributes.Add("generator", std::string("Velmarion ").append(ProgramVersion));
  return root;
}

TXMLNode& AddElement(TXMLNode& parent, std::string_view name, TAttributeList attributes) {
  TXMLNode& element = parent.Children.emplace_back();
  element.Name = name;
  for (const auto& [attribute, value] : attributes) element.Attributes.Add(attribute, value);
  return element;
}

void WriteProperties(const TPackage& package, TXMLNode& descriptor) {
  const TProblemRow& problem = package.Properties;
  WriteTexts(descriptor, NameProperty, problem);
  for (const TCollectionProperty& property : CollectionProperties) {
    const std::optional<TPackageCollection>& collection = package.*property.Collection;
    if (!collection) continue;
    WriteTexts(AddElement(descriptor, property.Element), "Name", {collection->NameRu, collection->NameEn});
    WriteTexts(descriptor, property.Prefix, problem);
  }
  WriteTexts(descriptor, HintProperty, problem);
  WriteTexts(descriptor, NoteProperty, problem);

  if (problem.FDIFFICULTY != 0) AddElement(descriptor, "Difficulty").Text = std::to_string(problem.FDIFFICULTY);
  for (const auto& [element, column, fallback] : LimitProperties) {
    for (const TLimitColumns& limits : LimitColumns) {
      AddElement(descriptor, element, {{"platform", limits.Platform}}).Text = std::to_string(problem.*(limits.*column));
    }
  }
  AddElement(descriptor, "AutoLimits").Text = std::to_string(problem.FAUTOLIMITS);
}

void ReadProperties(const TXMLNode& descriptor, TPackage& package) {
  TProblemRow& problem = package.Properties;
  for (const TTextProperty& text : {NameProperty, HintProperty, NoteProperty}) ReadTexts(descriptor, text, problem);
  for (const TCollectionProperty& property : CollectionProperties) ReadCollection(descriptor, property, package);

  if (const TXMLNode* node = descriptor.FindChild("Difficulty")) {
    const int difficulty = TextToIntDef(node->Text, 0);
    problem.FDIFFICULTY = IsDifficulty(difficulty) ? difficulty : 0;
  }
  for (const auto& [element, column, fallback] : LimitProperties) {
    for (const TLimitColumns& limits : LimitColumns) {
      const TXMLNode* node = descriptor.FindChildByAttribute(element, "platform", limits.Platform);
      if (node != nullptr) problem.*(limits.*column) = TextToIntDef(node->Text, limits.*fallback);
    }
  }
  if (const TXMLNode* node = descriptor.FindChild("AutoLimits")) problem.FAUTOLIMITS = TextToIntDef(node->Text, 0);
}

}  // namespace velmarion
