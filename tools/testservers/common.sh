# Shared part of the test-server scripts: the state file and the rule for a
# server that cannot be started (SKIPPED locally, a failure under CI=true).
#
# Usage of every server script: <script> start|stop <state folder>
# (postgresql.sh also halt|resume: the running server stopped and started
# again on the same data, for the lost-connection test)
# The state folder (in the build tree) holds only "<system>.env": the data
# folder in the temporary directory, the connection string the suite uses and
# what is needed to stop the server again. The data itself never lives there.
set -u

action=${1:-}
state_dir=${2:-}
if [ -z "$action" ] || [ -z "$state_dir" ]; then
    echo "usage: $0 start|stop|halt|resume <state folder>" >&2
    exit 2
fi
mkdir -p "$state_dir"
state_file="$state_dir/$system.env"

# Reads one KEY=VALUE entry of the state file.
state_get() {
    [ -f "$state_file" ] || return 0
    sed -n "s/^$1=//p" "$state_file" | head -n 1
}

# Not startable: a visible SKIPPED line, and under CI a failure, because CI
# must run every server suite.
cannot_start() {
    rm -f "$state_file"
    if [ "${CI:-}" = "true" ]; then
        echo "FAILED: $system test server cannot be started: $1" >&2
        exit 1
    fi
    echo "SKIPPED: $system test server cannot be started: $1"
    exit 0
}

# A free TCP port on the loopback interface, chosen by the kernel.
free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# A random password for the test logins of one run.
random_password() {
    python3 -c 'import secrets; print("Qv" + secrets.token_hex(12))'
}

# The data folder lives in memory where the machine has a memory file system
# (/dev/shm, QUARVO_TEST_SERVER_TMP to choose another): on a disk every
# commit and table change of the suites waits for the disk, which took half
# of the Firebird suites' time. Otherwise the temporary folder.
data_parent() {
    for d in "${QUARVO_TEST_SERVER_TMP:-}" /dev/shm; do
        if [ -n "$d" ] && [ -d "$d" ] && [ -w "$d" ]; then echo "$d"; return; fi
    done
    echo "${TMPDIR:-/tmp}"
}

new_data_dir() {
    d=$(mktemp -d "$(data_parent)/quarvo-$system.XXXXXX") || cannot_start "no temporary folder"
    chmod 700 "$d"
    echo "$d"
}

write_state() {
    umask 077
    printf '%s\n' "$@" > "$state_file"
}

# Removes the data folder of the last start and the state file.
remove_data_and_state() {
    d=$(state_get DATA_DIR)
    if [ -n "$d" ] && [ -d "$d" ]; then rm -rf "$d"; fi
    rm -f "$state_file"
}
