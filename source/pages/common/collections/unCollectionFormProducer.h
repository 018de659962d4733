#pragma once

#include <optional>
#include <string>

#include "modules/web/producers/unPageProducer.h"
#include "pages/common/collections/unCollectionTable.h"

namespace velmarion {

// The administrator's form that creates a collection or changes one: names and descriptions, and for a contest what
// its form adds.
class TCollectionFormProducer : public TFormedPageProducer {
 public:
  enum class TPurpose { Create, Change };

  TCollectionFormProducer(const TPageCall& call, const TCollectionTable& table, TPurpose purpose);

 protected:
  struct TComplaint {
    std::string Field;
    TText Message;
  };

  // Fills Edited from the posted fields, and says what is wrong with the first that is.
  virtual std::optional<TComplaint> ReadFields();
  [[nodiscard]] virtual bool Store();
  virtual void AddRows(TForm& form);

  void WriteTitle() override;
  void WriteSideBox() override;
  virtual TText ListCaption() const { return Table.Kind.ListTitle; }

  // What the form shows: the stored row until something is posted.
  const TCollection& Shown() const { return IsPost() ? Edited : Stored; }
  std::string Heading() const { return Text(IsNew ? Table.Texts.Create : Table.Texts.Properties); }

  const TCollectionTable& Table;
  const bool IsNew;
  TCollection& Stored;
  TCollection& Edited;

 private:
  void Serve() final;
  void WriteCapBox() final;
  void WriteForm() final;

  std::string Field(std::string_view name) const;
  std::string NameField() const { return Field(Text({"nameru", "nameen"})); }
};

}  // namespace velmarion
