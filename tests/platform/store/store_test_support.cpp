/*
 * Gives the store tests a temporary folder, a view of the save file that bypasses the store, and a
 * record of reported lines. readSaveFile goes through its own read-only SQLite connection, so it
 * finds committed data and not what the store holds in memory. The reported lines sit in one
 * static list shared by the whole process, which fills only after clearLog() has installed the
 * reporter.
 */
#include "store_test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/store/current_store.h"

namespace storetest {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gw-store-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so pattern holds the real folder name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // The error_code overloads report failure here instead of throwing, which would terminate the
    // program from a destructor.
    std::error_code ignored;
    // A test may have made parts read-only; removal must still succeed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

Values readSaveFile(const std::string& path) {
    Values values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db);
        // SQLite usually hands out a handle even when opening fails, and it must still be closed.
        sqlite3_close(db);
        return values;
    }
    sqlite3_stmt* select = nullptr;
    // With no table yet the prepare fails, and the result stays empty without failing the test.
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &select, nullptr) ==
        SQLITE_OK) {
        int rc;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            const std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                                  sqlite3_column_bytes(select, 0));
            if (sqlite3_column_type(select, 1) == SQLITE_INTEGER) {
                values[key] = sqlite3_column_int(select, 1);
            } else {
                const char* text = static_cast<const char*>(sqlite3_column_blob(select, 1));
                // SQLite returns a null pointer for a zero-length blob, hence the empty fallback.
                values[key] = std::string(text ? text : "", sqlite3_column_bytes(select, 1));
            }
        }
        if (rc != SQLITE_DONE) ADD_FAILURE() << "reading " << path << ": " << sqlite3_errmsg(db);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return values;
}

std::string readBytes(const std::string& path) {
    if (!std::filesystem::is_regular_file(path)) return {};
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

namespace {

std::vector<std::string>& reportedLines() {
    static std::vector<std::string> lines;
    return lines;
}

}  // namespace

std::vector<std::string> loggedLines() {
    return reportedLines();
}

void clearLog() {
    reportedLines().clear();
    storage::setReporter([](const std::string& line) { reportedLines().push_back(line); });
}

}  // namespace storetest
