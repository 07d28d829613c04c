// SPDX-License-Identifier: GPL-3.0-or-later
// What many tests need: a coder with a text encoded, and a temporary
// folder of its own for each test, so that builds running side by side
// never share a file.
#pragma once

#include "coder/Huffman.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

// A fresh coder after codieren of the lines.
inline std::unique_ptr<Tkomprimierung> codiert(const TZeilen& text) {
    auto coder = std::make_unique<Tkomprimierung>();
    TZeilen binaer, ascii;
    coder->codieren(text, binaer, ascii);
    return coder;
}

// A folder named after the process and the running test, removed with
// everything in it at the end of the scope.
class TTestOrdner {
  public:
    TTestOrdner() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "bitwerk_" + std::to_string(::getpid());
        if (test)
            name += std::string("_") + test->test_suite_name() + "_" + test->name();
        for (char& c : name)
            if (c == '/')
                c = '_';
        pfad_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(pfad_);
        std::filesystem::create_directories(pfad_);
    }
    ~TTestOrdner() {
        std::error_code fehler;
        std::filesystem::remove_all(pfad_, fehler);
    }
    TTestOrdner(const TTestOrdner&) = delete;
    TTestOrdner& operator=(const TTestOrdner&) = delete;

    // The path of a file in the folder.
    std::string datei(const std::string& name) const { return (pfad_ / name).string(); }
    const std::filesystem::path& pfad() const { return pfad_; }

  private:
    std::filesystem::path pfad_;
};
