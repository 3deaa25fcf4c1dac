# Real cloud servers for tests, each in a scratch folder and on free loopback ports. To be sourced:
#
#     source "$(dirname "$0")/../support/cloud.sh"
#     start_cloud "$bin" postgres           # or sqlite; further arguments go to the server
#     operator seed                         # any of the server's commands, on that database
#     "$bin/heartkeep-drive" --cloud "$CLOUD_URL" script.drive
#
# start_cloud also sets CLOUD_DIR (for scratch files), CLOUD_PID and DAYTIME_PORT, and takes over the EXIT
# trap to clean up. It serves once in a script.

# Runs one of PostgreSQL's programs, which refuse to run as root.
postgres_tool() {
    local tool
    tool=$(printf '%s\n' /usr/lib/postgresql/*/bin/"$1" | sort -V | tail -1)
    [ -x "$tool" ] || tool=$1
    shift
    if [ "$(id -u)" = 0 ]; then (cd / && runuser -u postgres -- "$tool" "$@"); else "$tool" "$@"; fi
}

# Starts PostgreSQL in the empty folder $1, or again in one that it was stopped in, and prints its URL.
# It listens only on a socket in that folder.
start_postgres() {
    if [ ! -d "$1/postgres" ]; then
        [ "$(id -u)" != 0 ] || chown postgres "$1"
        postgres_tool initdb -D "$1/postgres" -U postgres -A trust -E UTF8 --no-locale --no-sync >/dev/null || return
    fi
    postgres_tool pg_ctl start -s -w -D "$1/postgres" -l "$1/postgres/log" -o "-h '' -k $1" >/dev/null || return
    echo "postgresql:///postgres?user=postgres&host=$1"
}

stop_postgres() {
    [ ! -f "$1/postgres/postmaster.pid" ] || postgres_tool pg_ctl stop -s -w -m immediate -D "$1/postgres"
}

start_cloud() {
    CLOUD_SERVER=$1/heartkeep-server
    CLOUD_DIR=$(mktemp -d)
    CLOUD_DATABASE=$CLOUD_DIR/cloud.sqlite
    trap stop_cloud EXIT
    if [ "$2" = postgres ]; then CLOUD_DATABASE=$(start_postgres "$CLOUD_DIR") || return; fi
    shift 2

    mkfifo "$CLOUD_DIR/ready"
    "$CLOUD_SERVER" --database "$CLOUD_DATABASE" --port 0 --daytime-port 0 "$@" >"$CLOUD_DIR/ready" &
    CLOUD_PID=$!
    read -r -t 60 _ CLOUD_URL _ DAYTIME_PORT _ <"$CLOUD_DIR/ready"
}

operator() {
    "$CLOUD_SERVER" --database "$CLOUD_DATABASE" "$@"
}

stop_cloud() {
    if [ -n "${CLOUD_PID:-}" ] && kill -KILL "$CLOUD_PID" 2>/dev/null; then wait "$CLOUD_PID" 2>/dev/null || true; fi
    stop_postgres "$CLOUD_DIR"
    rm -rf "$CLOUD_DIR"
}
