#!/usr/bin/env bash
# CPU time and wake-ups of the program at rest in its window, under Xvfb:
#   bench/at-rest.sh BUILD_DIR SECONDS [toka options...]
# (@HOME@ in an option stands for the scratch home.)
# Starts toka on a scratch copy of data/, lets start-up settle for 10 s, then
# reads the user + system ticks and the context switches (voluntary and
# not, all threads) from /proc over SECONDS and prints both per second.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${2:-60}
shift 2 || true
home=$(mktemp -d)
trap 'kill "$pid" "$xvfb" 2>/dev/null || true; rm -rf "$home"' EXIT
cp -r data/. "$home/"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
args=()
for a in "$@"; do args+=("${a//@HOME@/$home}"); done
DISPLAY=$display SDL_AUDIODRIVER=dummy "$build/toka" --home "$home" "${args[@]}" >/dev/null 2>&1 &
pid=$!
sleep 10
sample() {
  local ticks switches=0
  ticks=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  for t in /proc/"$pid"/task/*/status; do
    switches=$((switches + $(awk '/ctxt_switches/ {s += $2} END {print s}' "$t")))
  done
  echo "$ticks $switches"
}
read -r t0 s0 < <(sample)
sleep "$seconds"
read -r t1 s1 < <(sample)
hz=$(getconf CLK_TCK)
awk -v t="$((t1 - t0))" -v s="$((s1 - s0))" -v n="$seconds" -v hz="$hz" \
  'BEGIN {printf "cpu %.3f %% of a core (%d ticks in %d s), %.2f wake-ups a second\n", 100 * t / hz / n, t, n, s / n}'
