#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# From the click on "Risultati" to the results table drawn, in the real
# program, over 100 000 answers of 25 players, as a teacher meets it: the
# program started afresh each time on a private 1920x1080 Xvfb, the start
# button clicked, and two seconds later (the first frame's background work
# done) the main menu's "Risultati" clicked with xdotool. The wall-clock
# time taken just before the click is compared with the time the screen
# logs when its table is first drawn (contalandia.results).
#   bench/results_open.sh [BUILD_DIR] [runs]
# Where the two commands are is asked once of the accessibility tree, in a
# run of its own; the timed runs have accessibility off. Prints one time per
# run and the median, in milliseconds. With RESULTS_OPEN_PERF=FILE the first
# timed run is recorded by perf (call graphs) into FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(realpath "${1:-build}")"
runs=${2:-7}

if [ -z "${CONTALANDIA_IN_SESSION:-}" ]; then
    session="$(mktemp -d)"
    mkdir -m 700 "$session/run"
    status=0
    CONTALANDIA_IN_SESSION=1 HOME="$session" XDG_RUNTIME_DIR="$session/run" \
        dbus-run-session -- "$0" "$build" "$runs" || status=$?
    rm -rf "$session"
    exit $status
fi

home="$(mktemp -d)"
display=":$(( 90 + RANDOM % 400 ))"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
export DISPLAY="$display" QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
mkdir -p "$home/run" && chmod 700 "$home/run"

start_program() {
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" \
        QT_LOGGING_RULES="contalandia.results.info=true" "$build/contalandia" >"$home/program.log" 2>&1 &
    app=$!
    until xdotool search --onlyvisible --pid "$app" >/dev/null 2>&1; do sleep 0.05; done
    sleep 1
}
stop_program() {
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    app=""
}

# The results file, made by the program, then filled: 100 000 answers over
# the last 120 days (the database's triggers keep the summaries).
start_program
stop_program
db="$home/data/contalandia/results.sqlite"
now=$(( $(date +%s) * 1000 ))
sqlite3 "$db" <<SQL
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99999)
INSERT INTO answers (id, at_ms, player, player_key, computer, screen, mode, title, family, problem, answer, is_right)
SELECT printf('%08x-0000-4000-8000-%012x', i, i), $now - i * 103680, 'Giocatore ' || (i % 25),
       'giocatore ' || (i % 25), 'pc' || (i % 5), 'Form' || (i % 35), i % 21, 'Esercizio ' || (i % 35),
       CASE i % 6 WHEN 0 THEN 'written' WHEN 1 THEN 'columns' WHEN 2 THEN 'abacus' WHEN 3 THEN 'blocks'
                  WHEN 4 THEN 'tables' ELSE 'numberlines' END,
       (i % 990) || ' + 10 = ', i % 1000, CASE WHEN i % 3 = 0 THEN 0 ELSE 1 END
FROM n;
COMMIT;
SQL

# Where the start button and "Risultati" are, from the accessibility tree.
where() {
    /usr/bin/python3 - "$1" <<'PY'
import sys, time
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
def walk(n):
    yield n
    for i in range(n.get_child_count()):
        c = n.get_child_at_index(i)
        if c is not None:
            yield from walk(c)
end = time.time() + 20
while time.time() < end:
    d = Atspi.get_desktop(0)
    for i in range(d.get_child_count()):
        a = d.get_child_at_index(i)
        if a and (a.get_name() or "").lower() == "contalandia":
            for n in walk(a):
                if (n.get_name() or "").strip() == sys.argv[1] and n.get_state_set().contains(Atspi.StateType.SHOWING):
                    e = n.get_extents(Atspi.CoordType.SCREEN)
                    print(e.x + e.width // 2, e.y + e.height // 2)
                    sys.exit(0)
    time.sleep(0.2)
sys.exit("never saw " + sys.argv[1])
PY
}
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program
read -r startX startY < <(where "Avvio")
xdotool mousemove "$startX" "$startY" click 1
read -r resultsX resultsY < <(where "Risultati")
stop_program

times=()
for ((i = 0; i < runs; i++)); do
    start_program
    xdotool mousemove "$startX" "$startY" click 1
    sleep 2
    perf=""
    if [ -n "${RESULTS_OPEN_PERF:-}" ] && [ "$i" = 0 ]; then
        perf record -g -o "$RESULTS_OPEN_PERF" -p "$app" -- sleep 4 >/dev/null 2>&1 &
        perf=$!
        sleep 0.5
    fi
    clicked=$(date +%s%3N)
    xdotool mousemove "$resultsX" "$resultsY" click 1
    for _ in $(seq 200); do grep -q 'table of' "$home/program.log" && break; sleep 0.05; done
    drawn=$(sed -n 's/.*at \([0-9]*\) ms since 1970.*/\1/p' "$home/program.log" | head -1)
    grep 'table of' "$home/program.log" >&2 || true
    times+=($(( drawn - clicked )))
    [ -n "$perf" ] && wait "$perf" || true
    stop_program
done
printf '%s\n' "${times[@]}"
echo "median: $(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}') ms"
