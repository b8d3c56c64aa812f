/*
 * Gives a test a private current directory: the constructor saves the old one, then makes and
 * enters the new one, and the destructor goes back before deleting it.
 */
#include "tests/support/temp_workdir.h"

#include <unistd.h>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

std::filesystem::path DataDir() {
    return fs::path(ORVANE_DATA_DIR);
}

TempWorkdir::TempWorkdir(DataLink link) : previous_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "orvane-test-XXXXXX").string();
    // mkdtemp replaces the X characters in the buffer itself, so pattern holds the real directory
    // name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary working directory");
    }
    path_ = pattern;
    if (link == DataLink::Linked) {
        fs::create_directory_symlink(DataDir(), path_ / "Data");
    }
    fs::current_path(path_);
}

TempWorkdir::~TempWorkdir() {
    // The error_code overloads do not throw on file system errors; an exception leaving a
    // destructor would end the process.
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    // remove_all does not follow the Data link, so the generated art stays.
    fs::remove_all(path_, ignored);
}
