#!/bin/sh
# PostgreSQL 15 for the database tests: its own cluster in a temporary folder,
# reachable only through a unix socket in that folder (no TCP port that could
# clash), password logins (scram) with a password made for this run. As root
# the server runs as the postgres user, which PostgreSQL requires.
system=postgresql
. "$(dirname "$0")/common.sh"

bindir=/usr/lib/postgresql/15/bin

as_owner() {
    if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

# The cluster of the data folder started with the suites' options.
start_cluster() {
    as_owner "$bindir/pg_ctl" -D "$1/data" -w -t 60 -l "$1/server.log" \
        -o "-c listen_addresses='' -k $1 -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c shared_buffers=16MB -c max_connections=30" \
        start >/dev/null 2>&1
}

stop_server() {
    dir=$(state_get DATA_DIR)
    if [ -n "$dir" ] && [ -d "$dir" ]; then
        as_owner "$bindir/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1
    fi
    remove_data_and_state
}

case "$action" in
stop)
    stop_server
    exit 0 ;;
start)
    stop_server
    [ -x "$bindir/postgres" ] || cannot_start "postgresql-15 is not installed"
    if [ "$(id -u)" -eq 0 ] && ! id postgres >/dev/null 2>&1; then
        cannot_start "the postgres user does not exist"
    fi
    dir=$(new_data_dir)
    superpw=$(random_password)
    pw=$(random_password)
    printf '%s\n' "$superpw" > "$dir/pwfile"
    if [ "$(id -u)" -eq 0 ]; then chown -R postgres "$dir"; fi
    # The state is written first, so that stop finds the folder even when the
    # start fails half-way.
    write_state "DATA_DIR=$dir"
    if ! as_owner "$bindir/initdb" -D "$dir/data" -U postgres --pwfile="$dir/pwfile" \
            --auth=scram-sha-256 -E UTF8 --locale=C --no-sync >"$dir/initdb.log" 2>&1; then
        cat "$dir/initdb.log" >&2
        stop_server
        cannot_start "initdb failed"
    fi
    rm -f "$dir/pwfile"
    if ! start_cluster "$dir"; then
        cat "$dir/server.log" >&2
        stop_server
        cannot_start "the server did not start"
    fi
    if ! PGPASSWORD=$superpw "$bindir/psql" -q -h "$dir" -U postgres -d postgres -v ON_ERROR_STOP=1 >/dev/null <<SQL
CREATE ROLE quarvo LOGIN PASSWORD '$pw';
CREATE DATABASE quarvo_test OWNER quarvo ENCODING 'UTF8';
SQL
    then
        stop_server
        cannot_start "the test database could not be created"
    fi
    write_state "DATA_DIR=$dir" \
        "CONNECTION=DriverID=PG;Server=$dir;Database=quarvo_test;User_Name=quarvo;Password=$pw"
    echo "PostgreSQL test server running on the socket in $dir"
    exit 0 ;;
halt)
    # A server gone while its clients stay connected (the lost-connection
    # test): stopped, its data and state kept for resume.
    dir=$(state_get DATA_DIR)
    [ -n "$dir" ] && [ -d "$dir/data" ] || { echo "no server to halt" >&2; exit 1; }
    as_owner "$bindir/pg_ctl" -D "$dir/data" -m fast -w -t 30 stop >/dev/null 2>&1
    exit $? ;;
resume)
    dir=$(state_get DATA_DIR)
    [ -n "$dir" ] && [ -d "$dir/data" ] || { echo "no server to resume" >&2; exit 1; }
    if ! start_cluster "$dir"; then
        cat "$dir/server.log" >&2
        exit 1
    fi
    exit 0 ;;
*)
    echo "unknown action $action" >&2
    exit 2 ;;
esac
