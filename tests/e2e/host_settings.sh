#!/usr/bin/env bash
# /c opens the settings window; Cancel writes nothing, OK writes "Weather",
# "Units" and "Clock" to the registry.
source "$(dirname "${BASH_SOURCE[0]}")/host_common.sh"
e2e_setup
[[ -f "$CONTROL_RECT" ]] || fail "$CONTROL_RECT is not built"

KEY='HKCU\Software\Lumbrelle'
TITLE='Lumbrelle - Settings'

# stored : the three values in one reading of the key, as
# "Weather=W Units=U Clock=C" in hexadecimal; a missing value is empty.
stored() {
  local listing name line=()
  listing=$(wine reg query "$KEY" 2>/dev/null </dev/null | tr -d '\r')
  for name in Weather Units Clock; do
    line+=("$name=$(sed -n "s/^ *$name *REG_DWORD *0x\\([0-9a-fA-F]*\\).*/\\1/p" <<<"$listing")")
  done
  echo "${line[*]}"
}

# expect_stored WANT MESSAGE : the key holds WANT, or the test fails with
# MESSAGE. Nothing writes the key once the window has closed, so a reading
# that differs is taken again for up to 5 s before the test fails: on a busy
# machine a check has failed right after a reading had shown the values it
# wanted.
expect_stored() {
  local got i
  for ((i = 0; i < 10; i++)); do
    got=$(stored)
    [[ "$got" == "$1" ]] && break
    sleep 0.5
  done
  echo "stored: $got"
  [[ "$got" == "$1" ]] || fail "$2 (wanted $1)"
}

# start_from [W U C] : the key holds these three values before the window
# opens; with none, there is no key. Written again if a reading disagrees.
start_from() {
  local want="Weather=${1:-} Units=${2:-} Clock=${3:-}" i
  for ((i = 0; i < 5; i++)); do
    if (($#)); then
      wine reg add "$KEY" /v Weather /t REG_DWORD /d "$1" /f >/dev/null 2>&1 </dev/null
      wine reg add "$KEY" /v Units /t REG_DWORD /d "$2" /f >/dev/null 2>&1 </dev/null
      wine reg add "$KEY" /v Clock /t REG_DWORD /d "$3" /f >/dev/null 2>&1 </dev/null
    else
      wine reg delete "$KEY" /f >/dev/null 2>&1 </dev/null
    fi
    [[ "$(stored)" == "$want" ]] && return 0
    sleep 0.5
  done
  fail "the test could not set the key to $want"
}

# click_control ID : clicks the middle of the settings window's control with
# that id, wherever the window's layout put it.
click_control() {
  local left top right bottom
  wine "$CONTROL_RECT" "$TITLE" "$1" >"$E2E_TMP/control.txt" 2>/dev/null </dev/null ||
    fail "the settings window has no control $1"
  read -r left top right bottom < <(tr -d '\r' <"$E2E_TMP/control.txt")
  xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2))
  sleep 0.2
  xdotool click 1
}

open_settings() {
  e2e_start settings "$SAVER" /c
  e2e_wait_window "$TITLE" 10 || fail "the settings window did not open"
  sleep 0.5
}

start_from
open_settings
click_control 2     # Cancel
e2e_wait_exit "$settings" 3000 || fail "Cancel did not close the settings window"
[[ "$(stored)" == "Weather= Units= Clock=" ]] || fail "Cancel wrote to the registry"
echo "ok: Cancel writes nothing"

open_settings
click_control 1     # OK
e2e_wait_exit "$settings" 3000 || fail "OK did not close the settings window"
expect_stored "Weather=1 Units=0 Clock=0" "OK did not store the defaults shown"
echo "ok: OK writes the three values"

# The window opens with the stored choices: weather off, Celsius, 24-hour.
start_from 0 2 2
open_settings
click_control 101   # "Show the temperature": back on
click_control 202   # Fahrenheit
click_control 1     # OK
e2e_wait_exit "$settings" 3000 || fail "OK did not close the settings window"
expect_stored "Weather=1 Units=1 Clock=2" "OK did not store the choices made"
echo "ok: the choices made are stored"

wine reg add "$KEY" /v Weather /t REG_DWORD /d 0 /f >/dev/null 2>&1 </dev/null
echo "PASS"
