#!/usr/bin/env bash
# A key, a click or a mouse move of 7 pixels ends the saver within a second;
# moves of 6 pixels from where the cursor was do not.
source "$(dirname "${BASH_SOURCE[0]}")/host_common.sh"
e2e_setup

# start_saver: a fresh saver under a pointer parked at (200, 200), given the
# time to pass its start (activation changes and the key-poll delay).
start_saver() {
  xdotool mousemove 200 200
  e2e_start saver "$SAVER" /s
  sleep 2
  e2e_running "$saver" || fail "the saver ended by itself"
}

# expect_end WHAT : the saver must be gone within a second.
expect_end() {
  e2e_wait_exit "$saver" 1000 || fail "the saver did not end within a second after $1"
  echo "ok: $1 ends the saver"
}

start_saver
xdotool key space
expect_end "a key"

start_saver
xdotool click 1
expect_end "a click"

start_saver
xdotool mousemove 206 200
sleep 0.3
xdotool mousemove 206 206
sleep 0.3
xdotool mousemove 194 194
sleep 0.3
xdotool mousemove 200 194
sleep 1
e2e_running "$saver" || fail "a move of 6 pixels ended the saver"
echo "ok: moves of 6 pixels leave the saver running"
xdotool mousemove 207 194
expect_end "a move of 7 pixels"

start_saver
xdotool mousemove 200 207
expect_end "a move of 7 pixels down"
echo "PASS"
