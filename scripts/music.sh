#!/usr/bin/env bash
# Measures what the background music costs: the game on its idle menu under
# Xvfb, beside the floor, with the music on and with it off, each playing into
# a PulseAudio server of this script's own (a null sink, so nothing is heard
# and nothing of the user's session is touched). Prints medians of the share
# of one core over 10 s and of the context switches in that time.
# Usage: scripts/music.sh [runs, default 5] [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
build=${2:-build}
game=$build/program/tarovin
floor=$build/tools/floor/floor_app
work=$(mktemp -d)
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export PULSE_SERVER=unix:$work/pulse PULSE_RUNTIME_PATH=$work PULSE_STATE_PATH=$work HOME=$work
printf 'load-module module-native-protocol-unix socket=%s auth-anonymous=1\nload-module module-null-sink sink_name=music rate=48000 channels=2\nset-default-sink music\n' \
    "$work/pulse" >"$work/server.pa"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --realtime=no --log-level=error -F "$work/server.pa" &
pulse=$!
trap 'kill $xvfb $pulse 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 1 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
hz=$(getconf CLK_TCK)

# CPU ticks and context switches of every thread of a process.
usage() {
    local ticks=0 switches=0 t
    for t in /proc/"$1"/task/*; do
        ticks=$((ticks + $(awk '{print $14 + $15}' "$t/stat")))
        switches=$((switches + $(awk '/ctxt_switches/ {s += $2} END {print s}' "$t/status")))
    done
    echo "$ticks $switches"
}
# Runs a program for 3 s and measures the next 10: "share-of-a-core switches".
measure() {
    "$@" >/dev/null 2>&1 &
    local pid=$! a b
    sleep 3
    read -r -a a < <(usage "$pid")
    sleep 10
    read -r -a b < <(usage "$pid")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    awk -v t=$((b[0] - a[0])) -v s=$((b[1] - a[1])) -v hz="$hz" 'BEGIN { printf "%.2f %d\n", 100 * t / hz / 10, s }'
}
median() { sort -g | awk '{v[NR] = $1} END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for _ in $(seq 1 "$runs"); do
    measure "$floor" >>"$work/floor"
    for music in 2 1; do
        export XDG_CONFIG_HOME=$work/config-$music
        mkdir -p "$XDG_CONFIG_HOME/TAROVIN"
        printf '[SETTINGS]\nSOUNDOPT=2\nMUSIC=%s\n' "$music" >"$XDG_CONFIG_HOME/TAROVIN/TAROVIN.ini"
        measure "$game" >>"$work/game-$music"
    done
done

col() { awk "{print \$$2}" "$work/$1" | median; }
printf '| idle menu, 10 s (median of %s runs) | floor | music off | music on |\n|---|---|---|---|\n' "$runs"
printf '| share of one core (%%) | %s | %s | %s |\n' "$(col floor 1)" "$(col game-1 1)" "$(col game-2 1)"
printf '| context switches | %s | %s | %s |\n' "$(col floor 2)" "$(col game-1 2)" "$(col game-2 2)"
