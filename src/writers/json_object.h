// A writer for the one flat JSON object that `tfion solve --format json`
// prints: keys that are plain identifiers, numbers with 17 significant
// digits of the extended value, null, and one level of nested objects.
#pragma once

#include <string>
#include <vector>

namespace tfion {

class JsonObject {
 public:
  JsonObject();
  // A finite number with `digits` significant digits (17 unless told);
  // infinity or NaN give null.
  JsonObject& Number(const char* key, long double value, int digits = 17);
  JsonObject& Integer(const char* key, long long value);
  JsonObject& Null(const char* key);
  JsonObject& Text(const char* key, const char* value);  // value: printable ASCII, no quotes
  // An array of such texts.
  JsonObject& TextList(const char* key, const std::vector<std::string>& values);
  JsonObject& Begin(const char* key);                     // a nested object
  JsonObject& End();
  // The object, closed, with a final newline.
  std::string Finish();

 private:
  void Key(const char* key);
  std::string text_;
  int depth_ = 1;
  bool first_ = true;
};

}  // namespace tfion
