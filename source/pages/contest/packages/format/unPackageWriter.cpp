/*
 * Builds a zip archive in memory from a TPackage, either whole with a descriptor or with the tests
 * alone. Each Add method forms a name from the slug, stores the file under it and puts the same
 * name into the descriptor, so the two cannot drift apart. The descriptor is therefore saved last,
 * once all its elements exist. A failed addition clears Sound, which skips the remaining ones and
 * makes Finish return nothing.
 */
#include <fmt/core.h>

#include "modules/core/text/unEscape.h"
#include "modules/core/text/unNames.h"
#include "modules/core/text/unText.h"
#include "modules/core/unFileNames.h"
#include "pages/contest/packages/format/unPackage.h"
#include "pages/contest/packages/format/unPackageDescriptor.h"
#include "pages/contest/packages/zip/unZipWork.h"

namespace velmarion {
namespace {

// Spelling out a long Russian name can give more than the reader takes for an entry's name.
constexpr size_t MaxSlugLength = 200;

// Entities are decoded first, or their letters would end up in the file names.
std::string MakeSlug(const TProblemRow& problem) {
  const std::string_view name = ChooseText(problem.FNAMERU, problem.FNAMEEN, TLanguage::English);
  return MakeNameSlug(HtmlDecode(name)).substr(0, MaxSlugLength);
}

// Counts from 1, and is as wide as the family's last number.
std::string RunningNumber(size_t index, size_t count) {
  // Index 2 of 12 gives "03", of 9 gives "3", so names sort in the order of their numbers. Counts
  // up to 9999 give at most three leading zeros, as many as the reader's mask search accepts.
  return fmt::format("{:0{}}", index + 1, std::to_string(count).size());
}

// A note without a name is dropped; a name without a note gets no ". " after it.
std::string CommentLine(std::string_view name, std::string_view note) {
  if (name.empty()) return {};
  return fmt::format("{}{}{}{}", HtmlDecode(name), TextIf(!note.empty(), ". "), HtmlDecode(note), CrLf);
}

std::string MakeComment(const TProblemRow& problem, std::string_view siteUrl) {
  const std::string address = siteUrl.empty() ? "" : fmt::format(" ({})", siteUrl);
  return fmt::format("Problem to upload into Velmarion{0}{1}Задача для загрузки в Velmarion{0}{1}", address, CrLf) +
         CommentLine(problem.FNAMEEN, problem.FNOTEEN) + CommentLine(problem.FNAMERU, problem.FNOTERU);
}

// Adds each file to the archive and its element to the descriptor.
class TPackageWriter {
 public:
  // Keeps a reference, so the package must outlive the writer.
  explicit TPackageWriter(const TPackage& package) : Package(package), Slug(MakeSlug(package.Properties)) {}

  std::optional<std::string> WriteAll(std::string_view siteUrl) && {
    WriteProperties(Package, Descriptor);
    AddStatement("ru", Package.StatementRu);
    AddStatement("en", Package.StatementEn);
    AddFigures();
    AddTests("tests/");
    AddSources(Package.Checkers, "Judge", "Checker");
    AddSources(Package.Solutions, "Attempt", "Solver");

    std::string text;
    Descriptor.SaveToStream(text);
    // The descriptor's entry also carries the comment about the problem, for people who open the
    // archive.
    AddFile(Slug + ".xml", text, MakeComment(Package.Properties, siteUrl));
    return Finish();
  }

  std::optional<std::string> WriteTests() && {
    AddTests("");
    return Finish();
  }

 private:
  void AddFile(const std::string& name, std::string_view content, const std::string& comment = {}) {
    // Empty content adds no entry and is no failure. After a failure Sound stays false, since
    // nothing is tried again.
    if (Sound && !content.empty()) Sound = ZipAddEntry(Archive, name, content, comment);
  }

  std::optional<std::string> Finish() {
    if (!Sound) return std::nullopt;
    return std::move(Archive);
  }

  void AddStatement(std::string_view language, std::string_view statement) {
    // No element may be written for an empty statement: the reader treats an element without
    // content behind it as a fault.
    if (statement.empty()) return;
    const std::string name = fmt::format("{}_{}.htm", Slug, language);
    AddFile(name, statement);
    AddElement(Descriptor, "Statement", {{"lang", language}, {"src", name}});
  }

  void AddFigures() {
    for (size_t index = 0; index < Package.Figures.size(); ++index) {
      AddPicture(index, "ru", Package.Figures[index].Ru.Content);
      AddPicture(index, "en", Package.Figures[index].En.Content);
    }
  }

  void AddPicture(size_t index, std::string_view language, std::string_view picture) {
    if (picture.empty()) return;
    // The file is numbered by its place in the list, which keeps names distinct even if two
    // figures share a number. The figure's own number goes into "n", and by it the reader joins
    // the two languages again.
    const std::string name = fmt::format("{}_image_{}_{}{}", Slug, language,
                                         RunningNumber(index, Package.Figures.size()), GetImageExtension(picture));
    AddFile(name, picture);
    TXMLNode& figure = AddElement(Descriptor, "Figure", {{"n", std::to_string(Package.Figures[index].Number)}});
    AddElement(figure, "Image", {{"lang", language}, {"src", name}});
  }

  void AddTests(std::string_view folder) {
    if (Package.Tests.empty()) return;
    // One mask serves both for naming the files and for the descriptor: with 12 tests and folder
    // "tests/", the third input is "tests/", the slug and "_03_input.txt".
    const std::string inputMask = fmt::format("{}{}_*_input.txt", folder, Slug);
    const std::string patternMask = fmt::format("{}{}_*_pattern.txt", folder, Slug);
    for (size_t index = 0; index < Package.Tests.size(); ++index) {
      // Tests are numbered by position, and their Number is not used: tests 2 and 5 come out as 1
      // and 2.
      const std::string number = RunningNumber(index, Package.Tests.size());
      AddFile(FillNumberMask(inputMask, number), Package.Tests[index].Input.Content);
      AddFile(FillNumberMask(patternMask, number), Package.Tests[index].Pattern.Content);
    }
    // In a package of tests alone this element is added too, but that descriptor is never saved.
    AddElement(Descriptor, "TestList", {{"inputmask", inputMask}, {"patternmask", patternMask}});
  }

  void AddSources(const std::vector<TPackageSource>& sources, std::string_view element, std::string_view role) {
    for (size_t index = 0; index < sources.size(); ++index) {
      const auto& [syntax, file] = sources[index];
      // A source without content still uses up its number: if the second of three is empty, the
      // files are 1 and 3.
      if (file.Content.empty()) continue;
      const std::string name = fmt::format("{}_{}_{}{}", Slug, LowerCaseText(role),
                                           RunningNumber(index, sources.size()), SyntaxToExtension(syntax));
      AddFile(name, file.Content);
      AddElement(AddElement(Descriptor, element), role, {{"src", name}});
    }
  }

  const TPackage& Package;
  const std::string Slug;
  TXMLNode Descriptor = NewDescriptor();
  std::string Archive;
  bool Sound = true;
};

}  // namespace

std::optional<std::string> WritePackage(const TPackage& package, std::string_view siteUrl) {
  return TPackageWriter(package).WriteAll(siteUrl);
}

std::optional<std::string> WriteTestsOnlyPackage(const TPackage& package) {
  return TPackageWriter(package).WriteTests();
}

}  // namespace velmarion
