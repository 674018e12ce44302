#!/usr/bin/env bash
# /c opens the settings window; Cancel writes nothing, OK writes "Weather",
# "Units" and "Clock" to the registry.
source "$(dirname "${BASH_SOURCE[0]}")/host_common.sh"
e2e_setup
[[ -f "$CONTROL_RECT" ]] || fail "$CONTROL_RECT is not built"

KEY='HKCU\Software\Lumbrelle'
TITLE='Lumbrelle - Settings'

# value NAME : the registry number of a value, or nothing.
value() {
  wine reg query "$KEY" /v "$1" 2>/dev/null </dev/null | tr -d '\r' |
    sed -n "s/^ *$1 *REG_DWORD *0x\\([0-9a-fA-F]*\\).*/\\1/p"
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

wine reg delete "$KEY" /f >/dev/null 2>&1 </dev/null

open_settings
click_control 2     # Cancel
e2e_wait_exit "$settings" 3000 || fail "Cancel did not close the settings window"
[[ -z "$(value Weather)$(value Units)$(value Clock)" ]] || fail "Cancel wrote to the registry"
echo "ok: Cancel writes nothing"

open_settings
click_control 1     # OK
e2e_wait_exit "$settings" 3000 || fail "OK did not close the settings window"
echo "stored: Weather=$(value Weather) Units=$(value Units) Clock=$(value Clock)"
[[ "$(value Weather)" == 1 && "$(value Units)" == 0 && "$(value Clock)" == 0 ]] ||
  fail "OK did not store the defaults shown"
echo "ok: OK writes the three values"

# The window opens with the stored choices: weather off, Celsius, 24-hour.
wine reg add "$KEY" /v Weather /t REG_DWORD /d 0 /f >/dev/null 2>&1 </dev/null
wine reg add "$KEY" /v Units /t REG_DWORD /d 2 /f >/dev/null 2>&1 </dev/null
wine reg add "$KEY" /v Clock /t REG_DWORD /d 2 /f >/dev/null 2>&1 </dev/null
open_settings
click_control 101   # "Show the temperature": back on
click_control 202   # Fahrenheit
click_control 1     # OK
e2e_wait_exit "$settings" 3000 || fail "OK did not close the settings window"
echo "stored: Weather=$(value Weather) Units=$(value Units) Clock=$(value Clock)"
[[ "$(value Weather)" == 1 && "$(value Units)" == 1 && "$(value Clock)" == 2 ]] ||
  fail "OK did not store the choices made"
echo "ok: the choices made are stored"

wine reg add "$KEY" /v Weather /t REG_DWORD /d 0 /f >/dev/null 2>&1 </dev/null
echo "PASS"
