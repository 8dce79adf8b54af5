// The SVG writer: two blanks of indent per level outside inline elements.
#include "writers/svg_writer.h"

#include <charconv>
#include <cmath>

namespace tfion {

// Builds an SVG document in one growing string, with a stack of open elements that sets the indent
// and supplies the end tags. The constructor opens the root, Open pushes, Close pops, and Finish
// closes what remains and moves the string out, so it has to be the last call. Attribute values
// and text are escaped on the way in; tag and attribute names are written as given.
std::string SvgNumber(double value, int decimals) {
  if (!std::isfinite(value)) return "0";
  char buffer[64];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  // Zeros are cut only behind a decimal point: "12.500" becomes "12.5" and "100.000" becomes
  // "100", but a "100" written with no decimals keeps its zeros.
  if (text.find('.') != std::string_view::npos) {
    while (text.back() == '0') text.remove_suffix(1);
    if (text.back() == '.') text.remove_suffix(1);
  }
  // A small negative such as -0.0001 is rounded to "-0.000" and trimmed to "-0".
  if (text == "-0") return "0";
  return std::string(text);
}

std::string SvgEscape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

SvgWriter::SvgWriter(double width, double height) {
  text_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  Open("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
               {"width", SvgNumber(width)},
               {"height", SvgNumber(height)},
               {"viewBox", "0 0 " + SvgNumber(width) + " " + SvgNumber(height)}});
}

bool SvgWriter::InInline() const {
  // Looks at the whole stack, since an ordinary element nested in an inline one must stay on the
  // line too.
  for (const auto& element : open_) {
    if (element.second) return true;
  }
  return false;
}

void SvgWriter::NewLine() {
  if (InInline()) return;
  text_ += '\n';
  text_.append(2 * open_.size(), ' ');
}

void SvgWriter::StartTag(std::string_view tag, SvgAttributes attributes) {
  NewLine();
  text_ += '<';
  text_ += tag;
  for (const auto& [name, value] : attributes) {
    text_ += ' ';
    text_ += name;
    text_ += "=\"";
    text_ += SvgEscape(value);
    text_ += '"';
  }
}

void SvgWriter::Open(std::string_view tag, SvgAttributes attributes, bool isInline) {
  StartTag(tag, attributes);
  text_ += '>';
  open_.emplace_back(std::string(tag), isInline);
}

void SvgWriter::Close() {
  if (open_.empty()) return;
  // Copies the entry, because pop_back destroys the original before the tag is written.
  const auto [tag, isInline] = open_.back();
  open_.pop_back();
  // Runs after the pop, so the end tag gets the same indent as its start tag.
  if (!isInline) NewLine();
  text_ += "</" + tag + ">";
}

void SvgWriter::Empty(std::string_view tag, SvgAttributes attributes) {
  StartTag(tag, attributes);
  text_ += "/>";
}

void SvgWriter::Content(std::string_view text) { text_ += SvgEscape(text); }

void SvgWriter::TextElement(std::string_view tag, SvgAttributes attributes, std::string_view text) {
  Open(tag, attributes, true);
  Content(text);
  Close();
}

std::string SvgWriter::Finish() {
  while (!open_.empty()) Close();
  text_ += '\n';
  return std::move(text_);
}

}  // namespace tfion
