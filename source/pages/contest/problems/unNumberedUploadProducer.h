#pragma once

#include "pages/common/unProblemProducer.h"

namespace velmarion {

// The page that adds a test pair or a figure to a problem: two files, of which the first must be there, and a number.
// Those that the problem has are listed under the form.
class TNumberedUploadProducer : public TProblemProducer {
 public:
  struct TKind {
    TContextUrl<TProblem> Page;
    TContextUrl<TProblem> List;
    std::string_view ListId;
    std::string_view NumberField;
    std::string_view FirstField;
    std::string_view SecondField;
    TText Purpose;  // see RenderUncheckReady
  };

  TNumberedUploadProducer(const TPageCall& call, const TKind& kind) : TProblemProducer(call), Upload(kind) {}

 protected:
  static constexpr int FormColumns = 3;

  virtual TStatus Store(int number, const TFormPart& first, const TFormPart& second) = 0;

 private:
  void Serve() final;
  void WriteMainBox() final;

  const TKind& Upload;
};

}  // namespace velmarion
