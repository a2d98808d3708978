#pragma once

#include <clocale>
#include <string>

// While it lives, the C library works in the locale `name` for `category` (LC_ALL, LC_NUMERIC),
// as a Qt program on Unix does in the user's. Locales other than C are made under the build
// folder by CTest, which sets LOCPATH.
class CLibraryLocale {
public:
    CLibraryLocale(int category, const char* name)
        : category_(category), before_(std::setlocale(category, nullptr)) {
        ok_ = std::setlocale(category, name) != nullptr;
    }
    ~CLibraryLocale() { std::setlocale(category_, before_.c_str()); }
    CLibraryLocale(const CLibraryLocale&) = delete;
    CLibraryLocale& operator=(const CLibraryLocale&) = delete;

    bool ok() const { return ok_; }

private:
    int category_;
    std::string before_;
    bool ok_ = false;
};
