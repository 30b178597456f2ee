/*
 * Guards what enters the variable table and turns what leaves it into text or numbers. `set` tests
 * the path, then the value, so it stores only text, integers and finite floats. Reads look the
 * path up and pass the result to the static converters, where nil stands for unset. `substitute`
 * applies the same path test and text conversion to names found inside a line.
 */
#include "engine/dialog/variables.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace mir {

bool DialogVariables::is_valid_path(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    if (path.find("//") != std::string::npos) return false;
    // Bytes are read as unsigned so that UTF-8 letters (0x80 and up) pass; as signed values they
    // would fall below 0x20 and be refused.
    for (unsigned char ch : path)
        if (ch <= 0x20 || ch == 0x7f || ch == '{' || ch == '}') return false;
    return true;
}

std::optional<Value> DialogVariables::normalise(const Value& v) {
    switch (v.type()) {
        case Value::Type::String:
        case Value::Type::Int: return v;
        case Value::Type::Float:
            if (!std::isfinite(v.as_float())) return std::nullopt;
            return v;
        case Value::Type::Bool: return Value(int64_t(v.as_bool() ? 1 : 0));
        default: return std::nullopt;
    }
}

bool DialogVariables::set(const std::string& path, const Value& v) {
    if (!is_valid_path(path)) return false;
    // Nil is handled before `normalise`, which would refuse it.
    if (v.is_nil()) {
        values_.erase(path);
        return true;
    }
    auto n = normalise(v);
    if (!n) return false;
    values_.set(path, *n);
    return true;
}

std::string DialogVariables::value_text(const Value& v) {
    if (v.is_nil()) return "";
    if (v.is_string()) return v.str_ref();
    if (v.is_float()) return format_float(v.as_float());
    return v.to_string();
}

std::optional<double> DialogVariables::value_number(const Value& v) {
    if (v.is_nil()) return 0.0;
    if (v.is_number()) return v.as_float();
    if (!v.is_string()) return std::nullopt;
    const std::string& s = v.str_ref();
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return 0.0;  // empty or blank text reads as nothing, like unset
    size_t e = s.find_last_not_of(" \t");
    std::string core = s.substr(b, e - b + 1);
    // Plain decimal notation only: no hex, no "inf", no "nan".
    for (char ch : core)
        if (!(std::isdigit(static_cast<unsigned char>(ch)) || ch == '-' || ch == '+' || ch == '.' || ch == 'e' ||
              ch == 'E'))
            return std::nullopt;
    errno = 0;
    char* end = nullptr;
    double d = std::strtod(core.c_str(), &end);
    // `strtod` stops at the first character it cannot use, so "1-2" ends early and is refused;
    // "1e999" overflows and sets ERANGE.
    if (end != core.c_str() + core.size() || errno == ERANGE || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::string DialogVariables::text(const std::string& path) const { return value_text(get(path)); }

std::optional<double> DialogVariables::number(const std::string& path) const { return value_number(get(path)); }

std::string DialogVariables::substitute(const std::string& s) const {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size() && out.size() < kMaxSubstitutedBytes; ++i) {
        char ch = s[i];
        if (ch != '{') {
            out += ch;
            continue;
        }
        if (i + 1 < s.size() && s[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t close = s.find('}', i + 1);
        // An unclosed brace gives an empty path, which the check below refuses. Only the brace is
        // then copied and the scan resumes just after it, so in "{a {B}" the name B is still
        // replaced.
        std::string path = close == std::string::npos ? std::string() : s.substr(i + 1, close - i - 1);
        if (!is_valid_path(path)) {
            out += ch;
            continue;
        }
        const Value* v = values_.find(path);
        // The loop condition keeps `out` under the cap here, so the subtraction cannot wrap.
        if (v && v->is_string()) out.append(v->str_ref(), 0, kMaxSubstitutedBytes - out.size());
        else if (v) out += value_text(*v);
        i = close;
    }
    if (out.size() >= kMaxSubstitutedBytes) {
        // Cut at the cap, then drop a letter whose UTF-8 sequence the cut left incomplete.
        out.resize(kMaxSubstitutedBytes);
        // Steps back over continuation bytes to the lead byte. If the cut leaves E2 82, the lead
        // asks for 3 bytes and only 2 remain, so both go.
        size_t lead = out.size() - 1;
        while (lead > 0 && (static_cast<unsigned char>(out[lead]) & 0xC0) == 0x80) --lead;
        unsigned char c = static_cast<unsigned char>(out[lead]);
        size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (out.size() - lead < len) out.resize(lead);
    }
    return out;
}

}  // namespace mir
