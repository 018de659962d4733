#include "pages/contest/packages/format/unPackageEntries.h"

#include <algorithm>
#include <utility>

#include "modules/core/text/unText.h"
#include "modules/core/unFileNames.h"
#include "pages/contest/packages/format/unPackageDescriptor.h"
#include "pages/contest/packages/zip/unZipWork.h"
#include "platform/unCodePage.h"

namespace velmarion {
namespace {

// "0007" is still a number, "00007" is not.
constexpr size_t MaxLeadingZeros = 3;

const TPackageEntry* FindFirst(const std::vector<TPackageEntry>& entries, auto matches) {
  const auto found = std::ranges::find_if(entries, matches);
  return found == entries.end() ? nullptr : &*found;
}

// 0 unless the name is `head`, a number and `tail`.
int NumberBetween(std::string_view name, std::string_view head, std::string_view tail) {
  // The size test demands at least one character in the middle and keeps head and tail from
  // sharing characters: "aba" does not match "ab" and "ba".
  if (name.size() <= head.size() + tail.size() || !name.starts_with(head) || !name.ends_with(tail)) return 0;
  const std::string_view digits = name.substr(head.size(), name.size() - head.size() - tail.size());
  // For "000" the search for a non-zero gives npos, which exceeds the limit, so a number of zeros
  // alone is refused too.
  const bool plain = digits.find_first_not_of(DecimalDigits) == std::string_view::npos &&
                     digits.find_first_not_of('0') <= MaxLeadingZeros;
  return plain ? TextToIntDef(digits, 0) : 0;
}

}  // namespace

TPackageEntries::TPackageEntries(const std::vector<std::string>& listedNames) {
  for (const std::string& listedName : listedNames) {
    const std::string name = FileNameToText(listedName);
    Entries.push_back({listedName, name, LowerCaseText(name)});
  }
  // FindFirst stops at the first match, so this order decides which entry wins.
  std::ranges::sort(Entries, [](const TPackageEntry& left, const TPackageEntry& right) {
    return std::is_lt(CompareCollated(left.Name, right.Name));
  });
}

const TPackageEntry* TPackageEntries::FindByName(std::string_view name) const {
  const std::string lowerName = LowerCaseText(name);
  return FindFirst(Entries, [&](const TPackageEntry& entry) { return entry.LowerName == lowerName; });
}

const TPackageEntry* TPackageEntries::FindByExtension(TWords extensions) const {
  return FindFirst(Entries, [&](const TPackageEntry& entry) {
    return std::ranges::any_of(extensions, [&](std::string_view end) { return entry.LowerName.ends_with(end); });
  });
}

std::map<int, const TPackageEntry*> TPackageEntries::FindByMask(std::string_view mask) const {
  std::map<int, const TPackageEntry*> found;
  const size_t star = mask.find('*');
  // Without a star nothing is found, which also covers the empty mask of a list that has no
  // patterns. A second star would be an ordinary character of the tail.
  if (star == std::string_view::npos) return found;

  const std::string head = LowerCaseText(mask.substr(0, star));
  const std::string tail = LowerCaseText(mask.substr(star + 1));
  for (const TPackageEntry& entry : Entries) {
    const int number = NumberBetween(entry.LowerName, head, tail);
    // With 10 entries, number 11 is ignored. When "1" and "01" both fit, try_emplace keeps the one
    // that sorts first.
    if (number > 0 && std::cmp_less_equal(number, Entries.size())) found.try_emplace(number, &entry);
  }
  return found;
}

// From the name of the first test's file; empty when no name has any of the signs.
std::string TPackageEntries::GuessMask(TWords clearSigns, TWords faintSigns) const {
  // All entries are tried with the clear signs before any faint one counts: "input1.txt" wins by
  // "inp" although "admin1.txt" sorts earlier and contains "in".
  for (const TWords signs : {clearSigns, faintSigns}) {
    const TPackageEntry* first = FindFirst(Entries, [&](const TPackageEntry& entry) {
      const std::string_view base = ZipBaseName(entry.LowerName);
      const auto isInBase = [&](std::string_view sign) { return base.find(sign) != std::string_view::npos; };
      return ExtractLastNumber(entry.Name) == 1 && std::ranges::any_of(signs, isInBase);
    });
    if (first != nullptr) return MaskLastNumber(first->Name);
  }
  return {};
}

TXMLNode TPackageEntries::GuessDescriptor(TLanguage language) const {
  TXMLNode descriptor = NewDescriptor();
  if (const auto* statement = FindByExtension({".htm", ".html"})) {
    AddElement(descriptor, "Statement", {{"lang", LanguageKey(language)}, {"src", statement->Name}});
  }
  if (const auto* picture = FindByExtension({".png", ".gif", ".jpg", ".jpeg", ".bmp", ".tif", ".tiff", ".raw"})) {
    // There is no "lang" here; the reader takes such an image for the Russian one.
    AddElement(AddElement(descriptor, "Figure", {{"n", "1"}}), "Image", {{"src", picture->Name}});
  }
  const std::string inputMask = GuessMask({"inp", "tst", "dat"}, {"in", "ts", "da"});
  const std::string patternMask = GuessMask({"out", "ans", "pat"}, {"ou", "an", "pa"});
  // Tests need only an input mask. With an empty pattern mask they are read with empty patterns.
  if (!inputMask.empty()) AddElement(descriptor, "TestList", {{"inputmask", inputMask}, {"patternmask", patternMask}});
  if (const auto* checker = FindByExtension({".cpp", ".c", ".dpr", ".java", ".cs", ".js", ".vb"})) {
    AddElement(AddElement(descriptor, "Judge"), "Checker", {{"src", checker->Name}});
  }
  return descriptor;
}

}  // namespace velmarion
