// Dialog variables: named values shared by every timeline and by the game's code.
//
// A variable is named by a path ("Mecanique/DialogueEnCours", "P3", "Nom_Joueur") and holds
// text or a number (whole or not). An unset variable is distinct from one holding empty text:
// `get` answers nil for the first and "" for the second. Variables keep the order in which they
// were first set, so an exported state reads the same from run to run.
#pragma once

#include <optional>
#include <string>

#include "engine/core/value.h"

namespace mir {

class DialogVariables {
public:
    // A usable path: non-empty, no empty segment ("a//b", "/a", "a/"), no space, brace or control
    // character.
    static bool is_valid_path(const std::string& path);
    // Values a variable may hold: text, whole numbers and numbers; booleans are stored as 1 / 0.
    // Anything else (and nil) gives nullopt.
    static std::optional<Value> normalise(const Value& v);

    bool has(const std::string& path) const { return values_.has(path); }
    // nil when unset.
    Value get(const std::string& path) const { return values_.get(path); }
    // Returns false (and changes nothing) for a bad path or a value of another kind. A nil value
    // unsets the variable.
    bool set(const std::string& path, const Value& v);
    void erase(const std::string& path) { values_.erase(path); }
    void clear() { values_.clear(); }
    size_t size() const { return values_.size(); }
    const Dictionary& all() const { return values_; }
    // A deep copy, for exports and save slots.
    Dictionary snapshot() const { return values_.duplicate(true); }

    // The variable as text: text as is, numbers in their printed form, unset as "".
    std::string text(const std::string& path) const;
    // The variable as a number: numbers as they are, text that is a whole number or decimal
    // (surrounding spaces allowed), unset and empty text as 0. Other text gives nullopt.
    std::optional<double> number(const std::string& path) const;

    // Replaces every "{Path}" in `s` by the variable's text; "{{" writes "{". A brace that
    // does not close, or encloses no valid path, is kept as written. The result is cut at
    // kMaxSubstitutedBytes (a line naming a long variable many times cannot eat the memory).
    std::string substitute(const std::string& s) const;
    static constexpr size_t kMaxSubstitutedBytes = 64 * 1024;

    static std::string value_text(const Value& v);
    static std::optional<double> value_number(const Value& v);

private:
    Dictionary values_;
};

}  // namespace mir
