#!/bin/sh
# Firebird 3 for the database tests: the embedded engine of the client library
# on a database file in a temporary folder, with its own lock folder; no
# server process and no port. The suite gets the lock folder through the
# state file.
system=firebird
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
    command -v isql-fb >/dev/null 2>&1 || cannot_start "firebird3.0-utils is not installed"
    [ -n "$(find /usr/lib -name libEngine12.so 2>/dev/null | head -n 1)" ] \
        || cannot_start "firebird3.0-server-core (the embedded engine) is not installed"
    dir=$(new_data_dir)
    mkdir -p "$dir/lock"
    write_state "DATA_DIR=$dir"
    if ! echo "CREATE DATABASE '$dir/quarvo.fdb' USER 'SYSDBA' DEFAULT CHARACTER SET UTF8;" \
            | FIREBIRD_LOCK="$dir/lock" FIREBIRD_TMP="$dir" isql-fb -q >"$dir/create.log" 2>&1; then
        cat "$dir/create.log" >&2
        stop_server
        cannot_start "the embedded database could not be created"
    fi
    write_state "DATA_DIR=$dir" "ENV_FIREBIRD_LOCK=$dir/lock" "ENV_FIREBIRD_TMP=$dir" \
        "CONNECTION=DriverID=FB;Database=$dir/quarvo.fdb;User_Name=SYSDBA"
    echo "Firebird embedded test database $dir/quarvo.fdb"
    exit 0 ;;
*)
    echo "unknown action $action" >&2
    exit 2 ;;
esac
