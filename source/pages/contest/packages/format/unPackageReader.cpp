/*
 * Unpacks an archive into a TPackage, or gives the first fault met. The list of names comes first,
 * then the descriptor, read or guessed, and its elements decide which files are taken out and
 * where they go. Every extraction passes through Extract, which draws on one budget of bytes and
 * one of attempts and records a failure in Fault. A fault makes the later extractions return empty
 * files, and Read turns it into the result.
 */
#include <algorithm>

#include "modules/core/text/unText.h"
#include "modules/core/unFileNames.h"
#include "pages/contest/packages/format/unPackage.h"
#include "pages/contest/packages/format/unPackageDescriptor.h"
#include "pages/contest/packages/format/unPackageEntries.h"
#include "pages/contest/packages/zip/unZipWork.h"

namespace velmarion {
namespace {

// A small archive can unpack to a great deal, and its descriptor can name one file again and again; each time counts.
constexpr size_t MaxExtractedBytes = size_t{256} << 20;
constexpr int MaxExtractions = 20000;  // several times the entries that fit into an upload
// A tree takes dozens of times the room of its text.
constexpr size_t MaxDescriptorBytes = size_t{1} << 20;

// Whether one has only a Russian picture and the other only an English one.
bool AreHalvesOfOne(const TPackageFigure& left, const TPackageFigure& right) {
  // Tried both ways round, as either half can come first. A figure with both pictures fits neither
  // way, and two Russian pictures with one number stay two figures.
  const auto areHalves = [](const TPackageFigure& ru, const TPackageFigure& en) {
    return ru.En.Content.empty() && en.Ru.Content.empty();
  };
  return left.Number == right.Number && (areHalves(left, right) || areHalves(right, left));
}

// After its first fault it extracts nothing more, so the steps need not look out for one.
class TPackageReader {
 public:
  // The package starts from the current properties, so whatever the descriptor leaves out keeps
  // its value. The archive is only viewed and must outlive the reader.
  TPackageReader(std::string_view archive, const std::vector<std::string>& names, const TProblemRow& current)
      : Archive(archive), Entries(names), Package{.Properties = current} {}

  // Callable on a temporary only, since it moves the package out at the end.
  std::variant<TPackage, TPackageFault> Read(TLanguage language) && {
    const TXMLNode descriptor = ReadDescriptor(language);
    ReadProperties(descriptor, Package);
    Package.StatementRu = ReadStatement(descriptor, "ru");
    Package.StatementEn = ReadStatement(descriptor, "en");
    // These flags follow the elements, not the files: a TestList whose masks match nothing still
    // sets ReplacesTests, with no tests to go with it.
    Package.ReplacesFigures = descriptor.FindChild("Figure") != nullptr;
    Package.ReplacesTests = descriptor.FindChild("TestList") != nullptr;
    Package.ReplacesCheckers = descriptor.FindChild("Judge") != nullptr;

    // Counts every child, not just figures. It numbers a Figure without a usable "n": after two
    // Statements the first Figure gets 3.
    int position = 0;
    for (const TXMLNode& element : descriptor.Children) {
      ++position;
      if (element.Name == "Figure") ReadFigure(element, position);
      if (element.Name == "TestList") ReadTests(element);
      if (element.Name == "Judge") ReadSource(element.FindChild("Checker"), Package.Checkers);
      if (element.Name == "Attempt") ReadSource(element.FindChild("Solver"), Package.Solutions);
      if (Fault) break;
    }
    if (Fault) return *Fault;
    return std::move(Package);
  }

 private:
  // A null entry is no fault here and gives an empty file; the caller decides whether that
  // matters.
  TPackageFile Extract(const TPackageEntry* entry, size_t maxSize = MaxExtractedBytes) {
    if (entry == nullptr || Fault) return {};
    std::optional<std::string> content;
    // The attempt is counted even if it fails. The limit never exceeds BytesLeft, which is
    // unsigned, so the subtraction below cannot wrap as long as ZipExtractEntry keeps to its
    // limit.
    if (ExtractionsLeft-- > 0) content = ZipExtractEntry(Archive, entry->ListedName, std::min(maxSize, BytesLeft));
    if (!content) {
      Fault = {TPackageFault::TKind::Extraction, entry->Name};
      return {};
    }
    BytesLeft -= content->size();
    return {std::string(ZipBaseName(entry->Name)), std::move(*content)};
  }

  TPackageFile ExtractSourceOf(const TXMLNode* element) {
    return element == nullptr ? TPackageFile{} : Extract(Entries.FindByName(element->Attributes.Value("src")));
  }

  // Text that does not load as XML leads to a guess from the names. If the extraction itself
  // failed, a guess is made too, but Fault is already set and Read returns that instead.
  TXMLNode ReadDescriptor(TLanguage language) {
    const TPackageFile file = Extract(Entries.FindByExtension({".xml"}), MaxDescriptorBytes);
    std::optional<TXMLNode> descriptor = LoadXMLNode(file.Content);
    return descriptor ? std::move(*descriptor) : Entries.GuessDescriptor(language);
  }

  std::string ReadStatement(const TXMLNode& descriptor, std::string_view language) {
    const TXMLNode* element = descriptor.FindChildByAttribute("Statement", "lang", language);
    TPackageFile file = ExtractSourceOf(element);
    // An absent element means that the package has no such statement; an element whose file is
    // missing or empty is a fault. The test of Fault keeps an extraction fault from being
    // overwritten with this one.
    if (element != nullptr && file.Content.empty() && !Fault) {
      Fault = {TPackageFault::TKind::Statement, std::string(element->Attributes.Value("src"))};
    }
    return std::move(file.Content);
  }

  void ReadFigure(const TXMLNode& element, int position) {
    const auto image = [&](std::string_view lang) { return element.FindChildByAttribute("Image", "lang", lang); };
    TPackageFigure figure{.Number = TextToIntDef(element.Attributes.Value("n"), position),
                          .Ru = ExtractSourceOf(image("ru") != nullptr ? image("ru") : image("")),
                          .En = ExtractSourceOf(image("en"))};
    if (figure.Ru.Content.empty() && figure.En.Content.empty()) return;

    // The writer gives each picture an element of its own.
    const auto half =
        std::ranges::find_if(Package.Figures, [&](const auto& other) { return AreHalvesOfOne(other, figure); });
    // Say the descriptor has a Figure 2 with a Russian image, then a Figure 2 with an English one:
    // the first is pushed, and the second only fills its En.
    if (half == Package.Figures.end()) {
      Package.Figures.push_back(std::move(figure));
    } else if (figure.Ru.Content.empty()) {
      half->En = std::move(figure.En);
    } else {
      half->Ru = std::move(figure.Ru);
    }
  }

  void ReadTests(const TXMLNode& element) {
    // Not const, because the lookup by number below inserts a null for a missing pattern; Extract
    // turns that into an empty file, so the input is kept without a pattern.
    auto patterns = Entries.FindByMask(element.Attributes.Value("patternmask"));
    for (const auto& [number, input] : Entries.FindByMask(element.Attributes.Value("inputmask"))) {
      TPackageTest test{number, Extract(input), Extract(patterns[number])};
      // The map runs by ascending number, and gaps stay: inputs 1 and 3 give tests 1 and 3. An
      // empty input drops the whole test, though its pattern has already been charged to the
      // budget.
      if (test.Input.Content.empty()) continue;
      for (TPackageFile* file : {&test.Input, &test.Pattern}) file->Content = NormalizeLineBreaks(file->Content);
      Package.Tests.push_back(std::move(test));
    }
  }

  void ReadSource(const TXMLNode* element, std::vector<TPackageSource>& sources) {
    TPackageFile file = ExtractSourceOf(element);
    // A braced list is evaluated from left to right, so the name is read before the file is moved
    // away.
    if (!file.Content.empty()) sources.push_back({SyntaxFromFileName(file.Name), std::move(file)});
  }

  const std::string_view Archive;
  const TPackageEntries Entries;
  TPackage Package;
  std::optional<TPackageFault> Fault;
  size_t BytesLeft = MaxExtractedBytes;
  int ExtractionsLeft = MaxExtractions;
};

}  // namespace

std::variant<TPackage, TPackageFault> ReadPackage(std::string_view archive, const TProblemRow& current,
                                                  TLanguage language) {
  const std::optional<std::vector<std::string>> names = ZipListEntries(archive);
  // A fault of this kind carries no file name, as no entry is involved.
  if (!names) return TPackageFault{TPackageFault::TKind::List};
  return TPackageReader(archive, *names, current).Read(language);
}

}  // namespace velmarion
