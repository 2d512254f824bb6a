# Sourced by the session scripts that play against the game server.
# start_game_server PROGRAM WORK [OPTION]...: starts the server on a free port with its store in
# WORK/server.sqlite (plus the options) and sets `server` (its pid) and `url`. The server's first
# line names its address, so reading that line waits for exactly the start, however long it
# takes; the rest goes to WORK/server.out. A server that ends before it listens fails the script.
start_game_server() {
    sgs_program=$1 sgs_work=$2
    shift 2
    rm -f "$sgs_work/server.fifo"
    mkfifo "$sgs_work/server.fifo"
    "$sgs_program" --port 0 --db "$sgs_work/server.sqlite" "$@" >"$sgs_work/server.fifo" 2>"$sgs_work/server.err" &
    server=$!
    exec 9<"$sgs_work/server.fifo"
    IFS= read -r sgs_line <&9 || sgs_line=
    # The rest is drained, so the server never blocks on a full pipe.
    cat <&9 >"$sgs_work/server.out" &
    exec 9<&-
    rm -f "$sgs_work/server.fifo"
    url=${sgs_line#listening on }
    [ -n "$sgs_line" ] && [ "$url" != "$sgs_line" ] || { echo "the server did not start:"; cat "$sgs_work/server.err"; exit 1; }
}
