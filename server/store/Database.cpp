/*
 * Keeps the saved records in one SQLite table, a row for each owner and key. `open` makes the file
 * private, connects and runs the set-up, so a `Database` that it returns has its table. `loadAll`
 * reads the whole table, and `save` writes a batch between BEGIN and COMMIT. When either fails,
 * `fail` has kept SQLite's message for `lastError`.
 */
#include "server/store/Database.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace server {
namespace {

// The locking mode comes first: set before the first access in WAL mode, it lets SQLite do without
// shared memory. With NORMAL, a commit survives the death of the process, but a power cut may undo
// the latest ones.
constexpr const char* kSetUp = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS records (
        owner INTEGER NOT NULL,
        key   TEXT    NOT NULL,
        json  TEXT    NOT NULL,
        PRIMARY KEY (owner, key)
    ) WITHOUT ROWID;
)";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* handle, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

std::string columnText(const Statement& row, int column)
{
    const unsigned char* text = sqlite3_column_text(row.get(), column);
    return {text, text + sqlite3_column_bytes(row.get(), column)};
}

void bindText(const Statement& statement, int index, const std::string& text)
{
    // The null destructor tells SQLite not to copy the text, so `text` must live unchanged until
    // the statement has been stepped.
    sqlite3_bind_text(statement.get(), index, text.data(), static_cast<int>(text.size()), nullptr);
}

/// The file holds e-mail addresses and password hashes. SQLite gives its log the mode of the database, so the
/// database is made private before SQLite opens it; a log left by an earlier version is made private too.
bool makePrivate(const std::filesystem::path& file)
{
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // The mode given to `open` counts only for a file that it creates; this covers one that
    // existed.
    const bool made = descriptor >= 0 && fchmod(descriptor, S_IRUSR | S_IWUSR) == 0;
    if (descriptor >= 0)
        close(descriptor);
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        chmod((file.string() + suffix).c_str(), S_IRUSR | S_IWUSR);  // Most of them do not exist.
    return made;
}

}  // namespace

void Database::Closer::operator()(sqlite3* handle) const
{
    sqlite3_close(handle);
}

std::unique_ptr<Database> Database::open(const std::filesystem::path& file, std::string& error)
{
    if (!makePrivate(file)) {
        error = file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    auto database = std::make_unique<Database>();
    sqlite3* handle = nullptr;
    const bool opened = sqlite3_open(file.c_str(), &handle) == SQLITE_OK;
    // SQLite usually hands out a handle even when opening fails, and that one must be closed too,
    // so it is owned before the result is looked at.
    database->m_handle.reset(handle);
    if (opened && database->execute(kSetUp))
        return database;

    const bool taken = sqlite3_errcode(handle) == SQLITE_BUSY;
    error = file.string() + ": " + (taken ? "another server is using it" : sqlite3_errmsg(handle));
    return nullptr;
}

std::optional<std::vector<StoredRecord>> Database::loadAll()
{
    const Statement row = prepare(m_handle.get(), "SELECT owner, key, json FROM records");
    std::vector<StoredRecord> records;
    // Stays an error if `prepare` failed and the loop never runs; an empty table ends in
    // SQLITE_DONE and gives an empty vector.
    int status = SQLITE_ERROR;
    while (row && (status = sqlite3_step(row.get())) == SQLITE_ROW)
        records.push_back({sqlite3_column_int64(row.get(), 0), columnText(row, 1), columnText(row, 2)});
    if (status == SQLITE_DONE)
        return records;
    fail();
    return std::nullopt;
}

bool Database::save(std::span<const StoredRecord> records)
{
    if (execute("BEGIN") && insert(records) && execute("COMMIT"))
        return true;
    // Not through `execute`, which could replace the message of the first failure in
    // `m_lastError`.
    sqlite3_exec(m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool Database::insert(std::span<const StoredRecord> records)
{
    const Statement statement = prepare(m_handle.get(), "INSERT OR REPLACE INTO records VALUES (?, ?, ?)");
    if (!statement)
        return fail();
    for (const StoredRecord& record : records) {
        sqlite3_bind_int64(statement.get(), 1, record.owner);
        bindText(statement, 2, record.key);
        bindText(statement, 3, record.json);
        if (sqlite3_step(statement.get()) != SQLITE_DONE)
            return fail();
        // Without a reset SQLite refuses to bind the next record's values.
        sqlite3_reset(statement.get());
    }
    return true;
}

bool Database::execute(const char* sql)
{
    return sqlite3_exec(m_handle.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK || fail();
}

bool Database::fail()
{
    m_lastError = sqlite3_errmsg(m_handle.get());
    return false;
}

}  // namespace server
