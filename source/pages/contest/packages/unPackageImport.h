// Puts a package that was read into a problem. For the thread of the page that is passed in, whose steps these are.
#pragma once

#include "modules/web/producers/unProducer.h"
#include "pages/contest/packages/format/unPackage.h"

namespace velmarion {

class TPackageImport {
 public:
  // `problem` is loaded with its figures, tests and checkers, and with the watch of the administrator, who becomes
  // the author of the sources.
  TPackageImport(TProducer& page, TProblem& problem, const TPackage& package)
      : Page(page), Problem(problem), Package(package) {}

  // Writes nothing until all that can refuse the package has been looked up.
  [[nodiscard]] bool Run();

  bool CreatedContest = false;

 private:
  bool FindCollections();
  bool StoreProperties();
  bool StoreStatements();
  bool StoreFigures();
  bool StoreTests();
  bool StoreCheckers();
  bool StoreSolutions();
  void FillSource(TJudgedSource& row, const TPackageSource& source) const;

  TProducer& Page;
  TProblem& Problem;
  const TPackage& Package;
  TExecutor& Executor = Page.Executor;
  TContest Contest{Page.Recycle};
  TSection Section{Page.Recycle};
  TVolume Volume{Page.Recycle};
};

}  // namespace velmarion
