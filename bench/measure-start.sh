#!/usr/bin/env bash
# bench/measure-start.sh [BIN] [RUNS]: how long the program takes from its start to a visible main window with the
# sample open, against an empty QMainWindow (tools/bare-window) started in the same run, and how much memory both
# then hold; then how much processor time each uses over 30 s of idling. Needs an X server in $DISPLAY and xdotool.
# An Xvfb needs -noreset: it resets whenever its last client goes, and a program started meanwhile finds no display.
# BIN is the folder of both programs, build/bin by default. Each start gets a fresh home folder that holds only the
# chosen language, so that no first-start question comes up. A window counts by its title, since the program shows
# its splash picture, a window of its own, long before the main window.
set -euo pipefail
bin=${1:-build/bin}
runs=${2:-5}
idle_seconds=30
bare_title='^bare-window$'
main_title='^Vintora - ' # the program's name, then the project's
ticks=$(getconf CLK_TCK)

start_program() { # HOME-FOLDER COMMAND...: starts it and sets $pid
    local home=$1
    shift
    mkdir -p "$home/.config/Vintora"
    printf '[Options]\nLanguage=1033\nCountry=US\n' >"$home/.config/Vintora/config.ini"
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share "$@" >/dev/null 2>&1 &
    pid=$!
}

wait_for_window() { # TITLE: polls for a visible window of $pid whose title matches the pattern
    until xdotool search --all --onlyvisible --pid "$pid" --name "$1" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "the program ended before it showed a window" >&2; exit 1; }
        sleep 0.005
    done
}

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

stop_program() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

measure_start() { # NAME TITLE COMMAND...: prints NAME, milliseconds to the window, resident kB 3 s later
    local name=$1 title=$2 home
    shift 2
    home=$(mktemp -d)
    local begin end
    begin=$(date +%s%N)
    start_program "$home" "$@"
    wait_for_window "$title"
    end=$(date +%s%N)
    sleep 3
    echo "$name start_ms=$(((end - begin) / 1000000)) rss_kb=$(rss_kb)"
    stop_program
    rm -rf "$home"
}

measure_idle() { # NAME TITLE COMMAND...: processor time over the idle seconds, after 5 s to settle
    local name=$1 title=$2 home
    shift 2
    home=$(mktemp -d)
    start_program "$home" "$@"
    wait_for_window "$title"
    sleep 5
    local before after
    before=$(cpu_ticks)
    sleep "$idle_seconds"
    after=$(cpu_ticks)
    echo "$name idle_cpu_ms_in_${idle_seconds}s=$(((after - before) * 1000 / ticks))"
    stop_program
    rm -rf "$home"
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((run = 1; run <= runs; ++run)); do
    measure_start bare "$bare_title" "$bin/bare-window"
    measure_start vintora "$main_title" "$bin/vintora" "$bin/samples/Sample.vnp"
done
measure_idle bare "$bare_title" "$bin/bare-window"
measure_idle vintora "$main_title" "$bin/vintora" "$bin/samples/Sample.vnp"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
