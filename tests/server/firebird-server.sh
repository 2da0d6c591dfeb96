#!/usr/bin/env bash
# Starts a Firebird server on 127.0.0.1 with a configuration of its own (own security database, own
# lock folder, own port), runs the given command with TOVIRA_TEST_SERVER set to "127.0.0.1/PORT",
# TOVIRA_TEST_SERVER_PID and TOVIRA_TEST_SERVER_DATA (a folder the server may create databases in),
# then stops the server by its PID. Nothing system-wide is touched.
#   firebird-server.sh COMMAND [ARGS...]
set -euo pipefail

system_root=${TOVIRA_FIREBIRD_SYSTEM_ROOT:-/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)/firebird/3.0}
server_bin=/usr/sbin/firebird
password=${TOVIRA_TEST_PASSWORD:-quillbank}
port=${TOVIRA_TEST_PORT:-$((30500 + RANDOM % 2000))}

if [ ! -x "$server_bin" ]; then
    echo "firebird-server.sh: $server_bin is missing (package firebird3.0-server)" >&2
    exit 1
fi

work=$(mktemp -d /tmp/tovira-fbserver.XXXXXX)
root="$work/root"
mkdir -p "$root/intl" "$work/lock" "$work/data"
cp "$system_root/intl/libfbintl.so" "$root/intl/"
cp "$(readlink -f "$system_root/intl/fbintl.conf")" "$root/intl/fbintl.conf"
ln -s "$(readlink -f "$system_root/firebird.msg")" "$root/firebird.msg"
ln -s "$(readlink -f "$system_root/plugins.conf")" "$root/plugins.conf"
cat > "$root/firebird.conf" <<CONF
RemoteBindAddress = 127.0.0.1
RemoteServicePort = $port
SecurityDatabase = $root/security3.fdb
AuthServer = Srp
UserManager = Srp
WireCrypt = Enabled
ServerMode = Super
ExternalFileAccess = None
UdfAccess = None
CONF
cat > "$root/databases.conf" <<CONF
CONF

server_pid=""
cleanup() {
    if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
        kill "$server_pid" 2>/dev/null || true
        for _ in $(seq 1 50); do
            kill -0 "$server_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The security database, made with the embedded engine before the server runs.
FIREBIRD="$root" FIREBIRD_LOCK="$work/lock" isql-fb -q -user SYSDBA <<SQL >"$work/isql.log" 2>&1
create database '$root/security3.fdb';
create user SYSDBA password '$password' using plugin Srp;
commit;
quit;
SQL

FIREBIRD="$root" FIREBIRD_LOCK="$work/lock" "$server_bin" >"$work/server.log" 2>&1 &
server_pid=$!

for _ in $(seq 1 100); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
        break
    fi
    if ! kill -0 "$server_pid" 2>/dev/null; then
        echo "firebird-server.sh: the server did not start" >&2
        cat "$work/isql.log" "$work/server.log" >&2 || true
        exit 1
    fi
    sleep 0.1
done

status=0
TOVIRA_TEST_SERVER="127.0.0.1/$port" TOVIRA_TEST_SERVER_PID="$server_pid" TOVIRA_TEST_SERVER_DATA="$work/data" \
    TOVIRA_TEST_PASSWORD="$password" "$@" || status=$?
exit $status
