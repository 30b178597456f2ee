// JSON bridge for content files (scenes, timelines, drawing files).
//
// JSON null, bool, integer, float, string, array and object map to nil, bool, int, float,
// String, Array and Dictionary (object keys keep their order). The other value types are tagged
// one-key objects:
//
//   {"$v2": [x, y]}                      Vector2
//   {"$color": "#rrggbb"}                Color (alpha 1)
//   {"$color": "#rrggbbaa"}              Color
//   {"$color": [r, g, b]} / [r, g, b, a] Color, channels as numbers (1.0 is full)
//
// When the wanted type is known (a property of a registered class), `json_to_typed` also takes
// the plain forms: [x, y] for a Vector2, "#hex" or [r, g, b(, a)] for a Color.
//
// Writing back (`value_to_json`) uses the same tags; a Color is written as hex when that is exact,
// as four numbers otherwise. Node references become null and dictionary keys that are not
// strings are written as their printed form. A dictionary whose only key is "$v2" or "$color"
// reads back as the tagged type.
//
// Nothing here throws: parse and conversion errors come back as messages naming the file, the
// position or the JSON path (/children/0/position) of the problem.
#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/value.h"

namespace mir {

using ordered_json = nlohmann::ordered_json;

// Deepest array/object nesting accepted when parsing or converting.
inline constexpr int kMaxJsonDepth = 256;
// Largest JSON file `parse_json_file` reads.
inline constexpr size_t kMaxJsonFileBytes = size_t(16) << 20;

// Untyped conversion, tags recognised.
bool json_to_value(const ordered_json& j, Value& out, std::string* err = nullptr);
// Conversion to a known type (Value::Type::Nil means any type: same as json_to_value). Numbers
// convert between int and float, but an int only takes a whole number (2.0 gives 2, 2.5 is an
// error). A Node target takes only null.
bool json_to_typed(const ordered_json& j, Value::Type want, Value& out, std::string* err = nullptr);
ordered_json value_to_json(const Value& v);

// Parses JSON text; `name` (a file name) prefixes error messages.
bool parse_json_text(const std::string& text, ordered_json& out, std::string* err = nullptr,
                     const std::string& name = "");
bool parse_json_file(const std::string& path, ordered_json& out, std::string* err = nullptr);
// Writes `j` atomically, indented (negative indent: compact), ending with a newline. Strings that
// are not valid UTF-8 get replacement characters.
bool write_json_file(const std::string& path, const ordered_json& j, std::string* err = nullptr, int indent = 2);

}  // namespace mir
