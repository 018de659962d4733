// A problem package: one zip archive with a problem's files and an XML descriptor of them and of its properties.
// These functions turn plain data into an archive and back. They keep no state, so any thread may call them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "modules/core/entities/unProblem.h"

namespace velmarion {

// A file without content is not there. Names are plain text, and are only read: the writer makes its own.
struct TPackageFile {
  std::string Name;
  std::string Content;
};

struct TPackageFigure {
  int Number = 0;
  TPackageFile Ru;
  TPackageFile En;
};

// Tests are written under their positions, whatever their numbers.
struct TPackageTest {
  int Number = 0;
  TPackageFile Input;
  TPackageFile Pattern;
};

struct TPackageSource {
  TSyntaxNumber Syntax = TSyntaxNumber::Cpp;
  TPackageFile File;
};

// Another server knows a contest, a section or a volume only by its names.
struct TPackageCollection {
  std::string NameRu;
  std::string NameEn;
};

// The texts of the properties and of the collections are HTML-escaped, as they are stored.
struct TPackage {
  TProblemRow Properties;
  std::optional<TPackageCollection> Contest;
  std::optional<TPackageCollection> Section;
  std::optional<TPackageCollection> Volume;

  std::string StatementRu;
  std::string StatementEn;
  std::vector<TPackageFigure> Figures;
  std::vector<TPackageTest> Tests;
  std::vector<TPackageSource> Checkers;
  std::vector<TPackageSource> Solutions;

  // Set by the reader when the descriptor speaks of that kind of file, even if it brings none.
  bool ReplacesFigures = false;
  bool ReplacesTests = false;
  bool ReplacesCheckers = false;
};

// Both give nothing when the zip library fails. `siteUrl` goes into the archive's comment.
std::optional<std::string> WritePackage(const TPackage& package, std::string_view siteUrl);
std::optional<std::string> WriteTestsOnlyPackage(const TPackage& package);

// Why an archive is refused.
struct TPackageFault {
  enum class TKind { List, Extraction, Statement };

  TKind Kind = TKind::List;
  std::string FileName;  // plain text from the archive; empty for List

  bool operator==(const TPackageFault&) const = default;
};

// What the descriptor does not set stays as in `current`. An archive without a descriptor is read by the names of its
// files, and its statement is taken to be in `language`.
std::variant<TPackage, TPackageFault> ReadPackage(std::string_view archive, const TProblemRow& current,
                                                  TLanguage language);

}  // namespace velmarion
