// What stands between a text that somebody typed and a page. Control characters without a meaning are dropped.
// The Max forms stop before the first replacement that would not fit whole. Any thread may call them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmarion {

// Where the forms without a limit of their own stop.
constexpr size_t MaxEscapedLength = 0xFFFFFF;

// The only markup that users may write.
constexpr std::array<std::string_view, 8> UserTags = {"<code>", "</code>", "<sup>", "</sup>",
                                                      "<sub>",  "</sub>",  "<i>",   "</i>"};

// Page text, and the form in which typed texts are stored: keeps UserTags and turns line ends into "<br />".
std::string HtmlEncodeMax(std::string_view text, size_t maxLength);
inline std::string HtmlEncode(std::string_view text) { return HtmlEncodeMax(text, MaxEscapedLength); }

// A listing: no markup, blanks kept, the whole inside <nobr>.
std::string HtmlEncodeNobrMax(std::string_view text, size_t maxLength);
inline std::string HtmlEncodeNobr(std::string_view text) { return HtmlEncodeNobrMax(text, MaxEscapedLength); }

// The column of line numbers that stands beside the listing of `text`.
std::string MakeLineNumbersMax(std::string_view text, size_t maxLength);
inline std::string MakeLineNumbers(std::string_view text) { return MakeLineNumbersMax(text, MaxEscapedLength); }

// An attribute's value or a text area's content.
std::string AttrEncodeMax(std::string_view text, size_t maxLength);
inline std::string AttrEncode(std::string_view text) { return AttrEncodeMax(text, MaxEscapedLength); }

// The inside of a JavaScript string; safe in a script element and in an attribute alike.
std::string JsEncodeMax(std::string_view text, size_t maxLength);
inline std::string JsEncode(std::string_view text) { return JsEncodeMax(text, MaxEscapedLength); }

// Undoes HtmlEncode. A bare &, ", < or >, which HtmlEncode never writes, is dropped.
std::string HtmlDecodeMax(std::string_view text, size_t maxLength);
inline std::string HtmlDecode(std::string_view text) { return HtmlDecodeMax(text, MaxEscapedLength); }

}  // namespace velmarion
