/*
 * Collects the body of a side box as HTML and lays it out as a two-row table, heading above body,
 * when Write is called.
 */
#include "modules/web/panels/unSideBox.h"

#include "modules/web/markup/unTable.h"

namespace velmarion {

TSideBox& TSideBox::Add(std::string_view html) {
  Body += html;
  return *this;
}

TSideBox& TSideBox::DeleteItem(std::string_view url, TText caption, TText question, std::string_view storedName) {
  return Item(Page.ConfirmLink(Page.Text(caption), Page.QuestionAbout(question, storedName), url));
}

TSideBox& TSideBox::RefusedItem(TText caption, TText reason) {
  return Item(Page.AlertLink(Page.Text(caption), Page.Text(reason)));
}

// Writing does not empty the box, so a second call would put it on the page again. Both cells name
// their own class, which overrides the row colours of TTable.
void TSideBox::Write(std::string_view bodyClass) const {
  TTable frame(R"( width="100%" cellspacing="1" cellpadding="3" border="0")");
  frame.Header({TCell(Kind == TTitle::Heading ? Tag("h3", Bold(Title)) : Bold(Title)).Class("darkgrad25")});
  frame.Row({TCell(Body).Class(bodyClass).Middle()});
  Page.WriteLine(frame.Html().append(LineBreak));
}

}  // namespace velmarion
