// Shared helpers of the animation tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/json_value.h"
#include "engine/core/value.h"

namespace mir::test {

// Failures are reported with EXPECT, which does not stop the test, so as_dict() still runs on
// whatever value is left.
inline Dictionary json_dict(const std::string& text) {
    ordered_json j;
    std::string err;
    EXPECT_TRUE(parse_json_text(text, j, &err)) << err;
    Value v;
    EXPECT_TRUE(json_to_value(j, v, &err)) << err;
    return v.as_dict();
}

}  // namespace mir::test
