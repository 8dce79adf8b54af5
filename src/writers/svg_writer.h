// A small writer of standalone SVG documents: elements opened and closed in
// order, attribute values and text escaped, numbers in a fixed short form
// that no locale can change. It knows nothing of plots; the plot layout
// decides what to draw.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tfion {

using SvgAttributes = std::initializer_list<std::pair<std::string_view, std::string>>;

// A number for a coordinate or a length: at most `decimals` decimals, with
// trailing zeros and a negative zero dropped ("12.5", "100", "0").
std::string SvgNumber(double value, int decimals = 3);

// Text or an attribute value with &, <, >, " and ' escaped.
std::string SvgEscape(std::string_view text);

class SvgWriter {
 public:
  // Starts the document: the XML declaration and the <svg> element of the
  // given size in pixels, with a matching viewBox.
  SvgWriter(double width, double height);

  // Opens an element; its children go inside until Close. Inside an inline
  // element (such as <text>) children are written on the same line, since
  // line breaks there would be shown as blanks.
  void Open(std::string_view tag, SvgAttributes attributes = {}, bool isInline = false);
  void Close();
  // An element without children.
  void Empty(std::string_view tag, SvgAttributes attributes);
  // Escaped text inside the element open now.
  void Content(std::string_view text);
  // <tag attributes>text</tag> in one go.
  void TextElement(std::string_view tag, SvgAttributes attributes, std::string_view text);

  // Closes what is open, ends the document and returns it.
  std::string Finish();

 private:
  void StartTag(std::string_view tag, SvgAttributes attributes);
  void NewLine();
  bool InInline() const;
  std::string text_;
  std::vector<std::pair<std::string, bool>> open_;  // tag, inline
};

}  // namespace tfion
