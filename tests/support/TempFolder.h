#pragma once
// A fresh, empty folder for each test, removed after it.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace pairlet::test {

class TempFolder : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // A file in the folder: the settings file unless named.
    std::string path(const std::string& name = "pairlet.ini") const { return dir.path().toStdString() + "/" + name; }
    // The names in the folder, sorted.
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path().toStdString()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace pairlet::test
