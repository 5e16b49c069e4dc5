#!/bin/sh
# MariaDB 10.11 for the database tests: its own data folder in a temporary
# folder, listening on 127.0.0.1 on a port the kernel picked as free, with the
# administration socket in that folder; a test login with a password made for
# this run. As root the server runs as the mysql user.
system=mariadb
. "$(dirname "$0")/common.sh"

stop_server() {
    pid=$(state_get PID)
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null
        i=0
        while kill -0 "$pid" 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
        kill -9 "$pid" 2>/dev/null
    fi
    remove_data_and_state
}

case "$action" in
stop)
    stop_server
    exit 0 ;;
start)
    stop_server
    command -v mariadbd >/dev/null 2>&1 || [ -x /usr/sbin/mariadbd ] || cannot_start "mariadb-server is not installed"
    command -v mariadb-install-db >/dev/null 2>&1 || cannot_start "mariadb-install-db is missing"
    dir=$(new_data_dir)
    user=$(id -un)
    if [ "$(id -u)" -eq 0 ]; then user=mysql; chown "$user" "$dir"; fi
    write_state "DATA_DIR=$dir"
    if ! mariadb-install-db --no-defaults --user="$user" --datadir="$dir/data" \
            --auth-root-authentication-method=normal --skip-test-db \
            --skip-name-resolve --tmpdir="$dir" >"$dir/install.log" 2>&1; then
        cat "$dir/install.log" >&2
        stop_server
        cannot_start "mariadb-install-db failed"
    fi
    port=$(free_port)
    /usr/sbin/mariadbd --no-defaults --user="$user" --datadir="$dir/data" \
        --socket="$dir/mysql.sock" --pid-file="$dir/mysql.pid" --tmpdir="$dir" --bind-address=127.0.0.1 --port="$port" \
        --skip-name-resolve --skip-log-bin --innodb-buffer-pool-size=32M \
        --innodb-flush-log-at-trx-commit=0 --character-set-server=utf8mb4 \
        --log-error="$dir/server.log" >/dev/null 2>&1 &
    pid=$!
    write_state "DATA_DIR=$dir" "PID=$pid"
    i=0
    until mariadb-admin --no-defaults --socket="$dir/mysql.sock" -uroot ping >/dev/null 2>&1; do
        i=$((i + 1))
        if [ $i -gt 300 ] || ! kill -0 "$pid" 2>/dev/null; then
            cat "$dir/server.log" >&2
            stop_server
            cannot_start "the server did not start"
        fi
        sleep 0.1
    done
    pw=$(random_password)
    if ! mariadb --no-defaults --socket="$dir/mysql.sock" -uroot >/dev/null <<SQL
CREATE DATABASE quarvo_test CHARACTER SET utf8mb4;
CREATE USER 'quarvo'@'127.0.0.1' IDENTIFIED BY '$pw';
GRANT ALL ON quarvo_test.* TO 'quarvo'@'127.0.0.1';
SQL
    then
        stop_server
        cannot_start "the test database could not be created"
    fi
    write_state "DATA_DIR=$dir" "PID=$pid" \
        "CONNECTION=DriverID=MySQL;Server=127.0.0.1;Port=$port;Database=quarvo_test;User_Name=quarvo;Password=$pw"
    echo "MariaDB test server running on 127.0.0.1:$port (data in $dir)"
    exit 0 ;;
*)
    echo "unknown action $action" >&2
    exit 2 ;;
esac
