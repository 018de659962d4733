/*
 * Turns a template into a response. Render empties the content, walks the template's parts in
 * order and has WriteSlot copy literal text or call the virtual writer of the slot; Send then sets
 * the status and the headers. Derived pages supply the writers, and the base versions for the
 * title, the heading and the main content throw. A page with a form keeps its focus field, message
 * and form flag as state that must be set before rendering, because the writers read it while
 * Render runs.
 */
#include "modules/web/producers/unPageProducer.h"

#include <stdexcept>

#include "modules/core/text/unDates.h"
#include "modules/core/text/unPager.h"
#include "modules/core/unConfiguration.h"
#include "modules/web/markup/unTabBar.h"

namespace velmarion {
namespace {

[[noreturn]] void ThrowMissingWriter(std::string_view name) {
  throw std::logic_error(fmt::format("The page has no {}", name));
}

}  // namespace

void TPageProducer::Write(const TTable& table) { WriteLine(table.Html().append(LineBreak)); }

void TPageProducer::Write(const TForm& form) { WriteLine(form.Html().append(LineBreak)); }

void TPageProducer::WritePaged(const TTable& table, std::string_view urlPattern, int page, int pageCount) {
  // A count of 0 or 1 needs no pager, so the table stands alone.
  if (pageCount < 2) return Write(table);
  const std::string pager = FormatPager(urlPattern, page, pageCount, 0, false, Language);
  WriteParagraph(pager);
  Write(table);
  WriteParagraph(pager);
}

void TPageProducer::WriteParagraph(std::string_view html) {
  Write(html);
  WriteLine(BlankLine);
}

void TPageProducer::Render(const TTemplate& skeleton, TTab tab, std::string_view contentType) {
  // Anything written before Render is lost, so pages must produce their output from the writers.
  Response.Content.clear();
  Response.Content.reserve(skeleton.OutputSize);
  // An exception from a writer leaves before Send, with the content half filled and the headers
  // not yet set.
  for (const TTemplatePart& part : skeleton.Parts) WriteSlot(part, tab);
  Send(contentType);
}

void TPageProducer::RenderCached(const TTemplate& resource, std::string_view contentType, TDateTime lastModified) {
  Render(resource, TTab::None, contentType);
  // These lines must follow Render, which ends in Send: Send dates the answer as expired a year
  // ago and forbids caching, and each of those headers is replaced or emptied here.
  Response.Expires = CreatedAt.PlusYears(1);
  Response.LastModified = lastModified;
  Response.Pragma.clear();
  Response.CacheControl.clear();
  Response.ETag = MakeTimeKey(lastModified);
}

void TPageProducer::WriteSlot(const TTemplatePart& part, TTab tab) {
  switch (part.Kind) {
    case TSlot::Literal: return Write(part.Content);
    case TSlot::Title: return WriteTitle();
    case TSlot::ImageDir: return Write(ImageDirUrl(Language));
    case TSlot::StyleTag:
      return Write(
          fmt::format(R"(<link rel="stylesheet" href="{}screen.css" type="text/css" />)", StyleDirUrl(Language)));
    case TSlot::ScriptTag:
      return Write(fmt::format(R"(<script language="javascript" src="{}common.js" type="text/javascript"></script>)",
                               ScriptDirUrl(Language)));
    case TSlot::BodyTag: return WriteBodyTag();
    case TSlot::CapBox:
      Write(TabBarOpening(tab, Language));
      WriteCapBox();
      return Write(TabBarClosing);
    // The empty footer span is written even when the page has nothing for the side box.
    case TSlot::SideBox: WriteSideBox(); return WriteLine(Span("", Id("sft_footer")));
    case TSlot::MainBox: return WriteMainBox();
    case TSlot::BottomBox:
      if (!Configuration.SiteUrl.empty()) Write(OutsideLink(Configuration.SiteUrl).append(LineBreak));
      return;
    // Templates may contain these two slots, but they add nothing to the output.
    case TSlot::HeaderBox:
    case TSlot::FloorBox: return;
  }
}

void TPageProducer::WriteTitle() { ThrowMissingWriter("WriteTitle"); }

void TPageProducer::WriteBodyTag() { Write(R"(<body class="back">)"); }

void TPageProducer::WriteCapBox() { ThrowMissingWriter("WriteCapBox"); }

void TPageProducer::WriteMainBox() { ThrowMissingWriter("WriteMainBox"); }

void TPageProducer::WriteSiteTitle(std::string_view name) { Write(fmt::format("<title>{} - Velmarion</title>", name)); }

void TPageProducer::WriteHeading(std::string_view heading, std::initializer_list<std::string_view> trail,
                                 std::string_view kind) {
  // With the trail A, B and the kind K, the small heading reads "A > B > K" above the main one.
  // Without a trail the kind is not shown.
  if (!std::empty(trail)) {
    const std::string links = Join("&nbsp;&gt;&nbsp;", trail) + "&nbsp;&gt;";
    WriteLine(Tag("h2", Join("&nbsp;", {links, kind})).append(LineBreak));
  }
  WriteLine(Tag("h1", heading));
}

void TFormedPageProducer::RenderForm(const TTemplate& skeleton, TTab tab, std::string_view focusField,
                                     std::string message) {
  FocusField = focusField;
  Message = std::move(message);
  Render(skeleton, tab);
}

void TFormedPageProducer::RenderMessage(const TTemplate& skeleton, TTab tab, std::string message) {
  // The empty focus field passed on below makes WriteMainBox print the message itself and gives
  // the page the plain body tag.
  ShowForm = false;
  RenderForm(skeleton, tab, {}, std::move(message));
}

void TFormedPageProducer::WriteBodyTag() {
  if (FocusField.empty()) return TPageProducer::WriteBodyTag();
  // Doubled braces are how the format string yields single ones in the script.
  Write(fmt::format(R"(<body class="back" onLoad="if (!alreadyFocused) {{setFocus('{}');}};">)", FieldId(FocusField)));
}

void TFormedPageProducer::WriteMainBox() {
  // When a field has the focus, the message is left to the form, which receives this object as its
  // state through NewForm.
  if (!Message.empty() && FocusField.empty()) WriteParagraph(Message);
  if (ShowForm) WriteForm();
}

void TFormedPageProducer::WriteForm() { ThrowMissingWriter("WriteForm"); }

}  // namespace velmarion
