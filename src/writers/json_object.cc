// The JSON text, two spaces of indent per level or all on one line. Keys
// and texts are the program's own constants, so no escaping beyond the
// quotes is needed.
#include "writers/json_object.h"

#include <cmath>

#include "writers/number_text.h"

namespace tfion {

// Builds a JSON object by appending to one string, so members appear in call order. The
// constructor writes the opening brace, the calls that add a member go through Key for comma and
// indent, and Finish adds the last brace. Each Begin needs its End before Finish. first_ tells
// whether the open object still awaits its first key, and depth_ sets the indent.
JsonObject::JsonObject(bool oneLine) : text_("{"), oneLine_(oneLine) {}

void JsonObject::Key(const char* key) {
  if (!first_) text_ += ',';
  first_ = false;
  if (!oneLine_) {
    text_ += '\n';
    text_.append(static_cast<std::size_t>(2 * depth_), ' ');
  }
  text_ += '"';
  text_ += key;
  text_ += oneLine_ ? "\":" : "\": ";
}

JsonObject& JsonObject::Number(const char* key, long double value, int digits) {
  // Tested before Key is called, since Null writes the key itself.
  if (!std::isfinite(value)) return Null(key);
  Key(key);
  text_ += SignificantText(value, digits, false);
  return *this;
}

JsonObject& JsonObject::NumberText(const char* key, const std::string& text) {
  Key(key);
  text_ += text;
  return *this;
}

JsonObject& JsonObject::Integer(const char* key, long long value) {
  Key(key);
  text_ += std::to_string(value);
  return *this;
}

JsonObject& JsonObject::Null(const char* key) {
  Key(key);
  text_ += "null";
  return *this;
}

JsonObject& JsonObject::Text(const char* key, const char* value) {
  Key(key);
  text_ += '"';
  text_ += value;
  text_ += '"';
  return *this;
}

JsonObject& JsonObject::TextList(const char* key, const std::vector<std::string>& values) {
  Key(key);
  text_ += '[';
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (k > 0) text_ += oneLine_ ? "," : ", ";
    text_ += '"';
    text_ += values[k];
    text_ += '"';
  }
  text_ += ']';
  return *this;
}

JsonObject& JsonObject::Begin(const char* key) {
  Key(key);
  text_ += "{";
  ++depth_;
  // Without this the nested object would start with a comma.
  first_ = true;
  return *this;
}

JsonObject& JsonObject::End() {
  // Lowered first, so the closing brace lines up with the key that opened the object.
  --depth_;
  if (!oneLine_) {
    text_ += "\n";
    text_.append(static_cast<std::size_t>(2 * depth_), ' ');
  }
  text_ += "}";
  // The closed object is itself a member, so the parent's next key needs a comma, even if the
  // nested object was empty.
  first_ = false;
  return *this;
}

std::string JsonObject::Finish() {
  // Each call appends another brace, so call it once.
  text_ += oneLine_ ? "}\n" : "\n}\n";
  return text_;
}

}  // namespace tfion
