#!/usr/bin/env bash
# While one full-screen saver runs, a second /s ends at once and the first
# keeps running.
source "$(dirname "${BASH_SOURCE[0]}")/host_common.sh"
e2e_setup

xdotool mousemove 100 100
e2e_start first "$SAVER" /s
sleep 2
e2e_running "$first" || fail "the first saver ended by itself"

# The second start costs a program start under Wine, but no frame and no window.
e2e_start second "$SAVER" /s
e2e_wait_exit "$second" 5000 || fail "the second saver did not end"
e2e_running "$first" || fail "the second saver ended the first one"
count=$(xdotool search --onlyvisible --name '^Lumbrelle$' 2>/dev/null | wc -l)
echo "saver windows: $count"
((count == 1)) || fail "expected one saver window, found $count"

xdotool click 1
e2e_wait_exit "$first" 3000 || fail "the first saver did not end on a click"

# With the first one gone, the mutex is free again.
xdotool mousemove 110 110
e2e_start third "$SAVER" /s
sleep 2
e2e_running "$third" || fail "a saver started after the first one ended did not run"
xdotool click 1
e2e_wait_exit "$third" 3000 || fail "the third saver did not end on a click"
echo "PASS"
