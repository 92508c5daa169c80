#pragma once
#include <set>
#include <string>

#include "support/FakeProbe.h"

namespace pairlet::test {

// FakeProbe, with folders other users may change, as told.
struct SharedFolderProbe : FakeProbe {
    std::set<std::string> shared;
    bool othersMayChange(const std::string& p) const override { return shared.count(p) > 0; }
};

}  // namespace pairlet::test
