// The SVG writer: the exact text of a small document, escaping, inline
// text elements and the short number form.
#include "writers/svg_writer.h"

#include <gtest/gtest.h>

#include <limits>

namespace tfion {
namespace {

// Drives SvgWriter through whole documents and compares the text that Finish returns, then checks
// SvgNumber by itself. Open and Close must pair up, as Close takes no name and ends the innermost
// open element; Finish adds the closing svg tag. Passing true to Open keeps content, child
// elements and the end tag on one line, so no stray whitespace enters the text.
TEST(SvgWriterTest, WritesNestedElementsIndentedAndTextOnOneLine) {
  SvgWriter svg(200, 100.5);
  svg.Open("g", {{"id", "a"}});
  svg.Empty("line", {{"x1", "0"}, {"y1", "1"}});
  svg.Open("text", {{"x", "3"}}, true);
  svg.Content("φ(x) ");
  svg.TextElement("tspan", {{"baseline-shift", "super"}}, "2");
  svg.Close();
  svg.Close();
  svg.TextElement("title", {}, "R&D <\"plots\"> 'n' more");
  EXPECT_EQ(svg.Finish(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100.5\" "
            "viewBox=\"0 0 200 100.5\">\n"
            "  <g id=\"a\">\n"
            "    <line x1=\"0\" y1=\"1\"/>\n"
            "    <text x=\"3\">φ(x) <tspan baseline-shift=\"super\">2</tspan></text>\n"
            "  </g>\n"
            "  <title>R&amp;D &lt;&quot;plots&quot;&gt; &apos;n&apos; more</title>\n"
            "</svg>\n");
}

TEST(SvgWriterTest, EscapesAttributeValues) {
  SvgWriter svg(1, 1);
  // The ampersand in the value must be escaped once only, leaving those of the new entities alone.
  svg.Empty("a", {{"title", "x<y & \"z\""}});
  const std::string text = svg.Finish();
  EXPECT_NE(text.find("<a title=\"x&lt;y &amp; &quot;z&quot;\"/>"), std::string::npos) << text;
}

TEST(SvgWriterTest, NumbersAreShortAndLocaleFree) {
  // Three decimals by default, with trailing zeros and exponents left out. A value that rounds to
  // zero loses its minus sign, as -0.0001 does; 0.0005 goes up because its nearest double lies
  // just above the half.
  const std::vector<std::pair<double, std::string>> rows = {
      {0, "0"},         {-0.0, "0"},    {12.5, "12.5"},    {100, "100"},     {1.23456, "1.235"},
      {-3.25, "-3.25"}, {-0.0001, "0"}, {0.0005, "0.001"}, {1e6, "1000000"}, {2.0 / 3, "0.667"},
  };
  for (const auto& [value, expected] : rows) EXPECT_EQ(SvgNumber(value), expected) << value;
  // Infinity becomes "0", which keeps the output a valid number.
  EXPECT_EQ(SvgNumber(std::numeric_limits<double>::infinity()), "0");
  EXPECT_EQ(SvgNumber(2.25, 1), "2.2");  // ties to even, as to_chars rounds
}

}  // namespace
}  // namespace tfion
