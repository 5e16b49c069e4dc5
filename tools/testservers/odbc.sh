#!/bin/sh
# The ODBC path for the database tests: the SQLite ODBC driver through the
# unixODBC driver manager, on a database file in a temporary folder.
system=odbc
. "$(dirname "$0")/common.sh"

stop_server() {
    remove_data_and_state
}

case "$action" in
stop)
    stop_server
    exit 0 ;;
start)
    stop_server
    command -v odbcinst >/dev/null 2>&1 || cannot_start "unixODBC (odbcinst) is not installed"
    odbcinst -q -d -n SQLite3 >/dev/null 2>&1 || cannot_start "the SQLite3 ODBC driver (libsqliteodbc) is not registered"
    dir=$(new_data_dir)
    write_state "DATA_DIR=$dir" "CONNECTION=DriverID=ODBC;ODBCDriver=SQLite3;Database=$dir/quarvo.db"
    echo "ODBC test database $dir/quarvo.db (driver SQLite3)"
    exit 0 ;;
*)
    echo "unknown action $action" >&2
    exit 2 ;;
esac
