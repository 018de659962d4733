#pragma once

#include "pages/common/unProblemProducer.h"

namespace velmarion {

// The form that replaces a problem's statement in one language by a typed text or by a file.
class TStatementProducer : public TProblemProducer {
 public:
  TStatementProducer(const TPageCall& call, TLanguage edited);

 private:
  void Serve() final;
  void Store();
  void WriteTitle() final;
  void WriteCapBox() final;
  void WriteForm() final;

  std::string& Statement() { return IsRussian ? StatementRu : StatementEn; }
  // With the edited language in brackets.
  std::string Marked(TText text) const;

  const bool IsRussian;
  const std::string TextField;
  const std::string FileField;
  std::string StatementRu;
  std::string StatementEn;
};

}  // namespace velmarion
