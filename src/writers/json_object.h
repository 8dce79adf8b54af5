// A writer for the one flat JSON object that `tfion solve --format json`
// prints: keys that are plain identifiers, numbers with 17 significant
// digits of the extended value (or as many as asked), numbers given as
// text, null, and one level of nested objects; indented over several lines,
// or on one line for JSON Lines.
#pragma once

#include <string>
#include <vector>

namespace tfion {

class JsonObject {
 public:
  // oneLine: the whole object on one line with no blanks, for JSON Lines.
  explicit JsonObject(bool oneLine = false);
  // A finite number with `digits` significant digits (17 unless told);
  // infinity or NaN give null.
  JsonObject& Number(const char* key, long double value, int digits = 17);
  // A number already in JSON's number syntax, written as it is.
  JsonObject& NumberText(const char* key, const std::string& text);
  JsonObject& Integer(const char* key, long long value);
  JsonObject& Null(const char* key);
  JsonObject& Text(const char* key, const char* value);  // value: printable ASCII, no quotes
  // An array of such texts.
  JsonObject& TextList(const char* key, const std::vector<std::string>& values);
  JsonObject& Begin(const char* key);  // a nested object
  JsonObject& End();
  // The object, closed, with a final newline.
  std::string Finish();

 private:
  void Key(const char* key);
  std::string text_;
  int depth_ = 1;
  bool first_ = true;
  bool oneLine_ = false;
};

}  // namespace tfion
