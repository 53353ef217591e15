#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

// Statements run on a save by hand, as another program or another version of the game would.
inline void RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    char* fault = nullptr;
    const int result = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &fault);
    EXPECT_EQ(result, SQLITE_OK) << (fault ? fault : "");
    sqlite3_free(fault);
    sqlite3_close(database);
}

// The rows that a query gives, each value followed by "|"; empty where the file cannot be read.
inline std::string Query(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    std::string answer;
    sqlite3_exec(
        database, sql.c_str(),
        [](void* into, int columns, char** values, char**) {
            for (int column = 0; column < columns; ++column)
                *static_cast<std::string*>(into) += std::string(values[column] ? values[column] : "NULL") + "|";
            return 0;
        },
        &answer, nullptr);
    sqlite3_close(database);
    return answer;
}
