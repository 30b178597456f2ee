// Helpers shared by the core tests: a scratch folder per test and a strict value comparison.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/value.h"

namespace mir::test {

// A fresh folder under the test run's user folder, removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        // Falls back to the system's temporary folder when the variable is unset. The name comes
        // from the running test, so an object must be created inside a test body: outside one
        // current_test_info() is null.
        const char* base = std::getenv("MIRDOLAN_USER_DIR");
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        // Parameterised tests carry slashes in their names, which would otherwise turn one folder
        // into nested ones.
        for (char& c : name)
            if (c == '/') c = '_';
        dir_ = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / name;
        // Clears what an interrupted run left behind. The folder depends only on the test's name,
        // so a second ScratchDir in the same test would wipe the first one's files.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~ScratchDir() {
        std::error_code ec;
        // A test may end early with its folder set read-only, and its entries could then not be
        // removed. The error_code overloads keep the destructor from throwing.
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// Equality that `Value::operator==` does not give: types must match (1 is not 1.0), floats
// compare bit for bit (NaN equals itself, -0.0 differs from 0.0) and dictionaries compare in order.
inline ::testing::AssertionResult exact_same(const Value& a, const Value& b, const std::string& at = "value") {
    auto differ = [&](const std::string& why) {
        return ::testing::AssertionFailure()
               << at << ": " << why << " (" << a.to_string() << " vs " << b.to_string() << ")";
    };
    if (a.type() != b.type())
        return differ(std::string("type ") + Value::type_name(a.type()) + " vs " + Value::type_name(b.type()));
    switch (a.type()) {
        case Value::Type::Float:
            // Comparing the bit patterns tells 0.0 from -0.0 and lets a NaN match the same NaN,
            // which a comparison of doubles would not.
            if (std::bit_cast<uint64_t>(a.as_float()) != std::bit_cast<uint64_t>(b.as_float()))
                return differ("float bits");
            break;
        case Value::Type::Array: {
            const auto& x = a.as_array().items();
            const auto& y = b.as_array().items();
            if (x.size() != y.size()) return differ("array sizes");
            // The recursion extends the place, so a mismatch deep inside reads like
            // value[2]{#0}[1].
            for (size_t i = 0; i < x.size(); ++i)
                if (auto r = exact_same(x[i], y[i], at + "[" + std::to_string(i) + "]"); !r) return r;
            break;
        }
        case Value::Type::Dictionary: {
            const auto& x = a.as_dict().entries();
            const auto& y = b.as_dict().entries();
            if (x.size() != y.size()) return differ("dictionary sizes");
            // Walks both entry lists by position, so equal pairs in another order fail.
            for (size_t i = 0; i < x.size(); ++i) {
                std::string here = at + "{#" + std::to_string(i) + "}";
                if (auto r = exact_same(x[i].first, y[i].first, here + " key"); !r) return r;
                if (auto r = exact_same(x[i].second, y[i].second, here); !r) return r;
            }
            break;
        }
        default:
            if (!(a == b)) return differ("values");
    }
    return ::testing::AssertionSuccess();
}

}  // namespace mir::test
