// Golden pictures: a frame compared pixel for pixel with a checked-in PNG.
//
// MIRDOLAN_UPDATE_GOLDENS=1 rewrites the golden files instead of comparing (after a deliberate
// change of the pictures); a failed comparison writes the frame beside the build as
// <name>.actual.png so it can be looked at.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/image.h"

namespace mir::test {

inline ::testing::AssertionResult matches_golden_file(const Image& img, const std::string& path,
                                                      const std::string& name) {
    if (const char* u = std::getenv("MIRDOLAN_UPDATE_GOLDENS"); u && *u && *u != '0') {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::string err;
        if (!img.save_png(path, &err)) return ::testing::AssertionFailure() << "cannot write " << path << ": " << err;
        return ::testing::AssertionSuccess();
    }
    Image want;
    std::string err;
    if (!want.load_file(path, &err))
        return ::testing::AssertionFailure()
               << "no golden " << path << " (" << err << "); run with MIRDOLAN_UPDATE_GOLDENS=1 to make it";
    if (want.width != img.width || want.height != img.height)
        return ::testing::AssertionFailure() << name << ": size " << img.width << "x" << img.height << ", golden "
                                             << want.width << "x" << want.height;
    size_t diff = 0;
    int fx = -1, fy = -1;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.raw(x, y) != want.raw(x, y)) {
                if (diff++ == 0) fx = x, fy = y;
            }
    if (diff == 0) return ::testing::AssertionSuccess();
    std::string actual = (std::filesystem::current_path() / (name + ".actual.png")).string();
    img.save_png(actual);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%08x vs %08x", img.raw(fx, fy), want.raw(fx, fy));
    return ::testing::AssertionFailure() << name << ": " << diff << " pixels differ, first at (" << fx << ", " << fy
                                         << ") " << buf << "; frame written to " << actual;
}

}  // namespace mir::test
