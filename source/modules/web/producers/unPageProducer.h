#pragma once

#include <initializer_list>
#include <string_view>

#include "modules/web/markup/unForm.h"
#include "modules/web/markup/unTable.h"
#include "modules/web/producers/unProducer.h"
#include "modules/web/resources/unResources.h"

namespace velmarion {

constexpr std::string_view HtmlContentType = "text/html; charset=windows-1251";

// A page that answers with a template, whose slots its writers fill.
class TPageProducer : public TProducer {
 public:
  using TProducer::TProducer;
  using TProducer::Write;

  // Each is followed by a line break.
  void Write(const TTable& table);
  void Write(const TForm& form);
  // One page of a long list, between two pagers when there are other pages.
  void WritePaged(const TTable& table, std::string_view urlPattern, int page, int pageCount);
  // Followed by a blank line.
  void WriteParagraph(std::string_view html);

 protected:
  void Render(const TTemplate& skeleton, TTab tab = TTab::None, std::string_view contentType = HtmlContentType);
  // For what browsers may keep for a year.
  void RenderCached(const TTemplate& resource, std::string_view contentType, TDateTime lastModified);

  // A template with a slot for a title, a heading or content that the page does not write is a programming error.
  virtual void WriteTitle();
  virtual void WriteBodyTag();
  virtual void WriteCapBox();
  virtual void WriteSideBox() {}
  virtual void WriteMainBox();

  // For WriteTitle: the name, then the site's.
  void WriteSiteTitle(std::string_view name);
  // For WriteCapBox: the links that lead here, perhaps a word for what this is, and the heading.
  void WriteHeading(std::string_view heading, std::initializer_list<std::string_view> trail = {},
                    std::string_view kind = {});

 private:
  void WriteSlot(const TTemplatePart& part, TTab tab);
};

// A page with a form, which it may show again with a message or replace by one.
class TFormedPageProducer : public TPageProducer, protected TFormState {
 public:
  using TPageProducer::TPageProducer;

 protected:
  // The form with the focus in `focusField`, and the message under that field.
  void RenderForm(const TTemplate& skeleton, TTab tab, std::string_view focusField, std::string message = {});
  // The message in place of the form.
  void RenderMessage(const TTemplate& skeleton, TTab tab, std::string message);

  void WriteBodyTag() override;
  // A message that belongs to no field, then the form if it is shown.
  void WriteMainBox() override;
  virtual void WriteForm();

  TForm NewForm(std::string action, TForm::TEncoding encoding = TForm::TEncoding::Plain) const {
    return {*this, *this, std::move(action), encoding};
  }
};

}  // namespace velmarion
