// SQLite without its memory statistics: with them each allocation of every
// connection in the process takes one global mutex, which threads that read
// dictionaries at once wait on. Each module that uses SQLite does this while
// it loads; only a call before SQLite starts counts, a later one is refused
// and changes nothing.
#pragma once

#include <sqlite3.h>

namespace platform {

inline int StopSqliteMemoryStatus() { return sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); }

}  // namespace platform
