#!/usr/bin/env bash
# With two monitors the saver opens one full-screen window on each.
# Wine takes its monitor list from the display its desktop runs on, so this
# test has its own two-screen display and its own copy of the Wine prefix
# (and with it its own wineserver).
source "$(dirname "${BASH_SOURCE[0]}")/host_common.sh"

trap '_e2e_cleanup' EXIT
trap '_e2e_cleanup; exit 130' INT
trap '_e2e_cleanup; exit 143' TERM
[[ -f "$SAVER" ]] || fail "$SAVER is not built"

# The shared prefix must exist first (it needs a display of its own).
lumbrelle_wine_env
if [[ ! -f "$WINEPREFIX/.lumbrelle-ready" ]]; then
  [[ -n "${DISPLAY:-}" ]] || lumbrelle_start_xvfb 1280x720x24 || fail "no Xvfb"
  lumbrelle_ensure_prefix || fail "no Wine prefix"
  lumbrelle_stop_xvfb
fi
shared_prefix="$WINEPREFIX"
prefix="$LUMBRELLE_BUILD/wineprefix-two-monitors"
(
  flock 9
  # A copy, never the shared prefix itself (its wineserver serves another display).
  if [[ ! -f "$prefix/.lumbrelle-ready" || "$prefix" -ef "$shared_prefix" ]]; then
    rm -rf "$prefix" "$prefix.tmp"
    mkdir -p "$prefix.tmp" && cp -a "$shared_prefix/." "$prefix.tmp/" && mv "$prefix.tmp" "$prefix"
  fi
) 9>"$LUMBRELLE_BUILD/.wineprefix-two-monitors.lock"
[[ -f "$prefix/.lumbrelle-ready" ]] || fail "could not copy the Wine prefix"
export WINEPREFIX="$prefix"

# Two screens joined by Xinerama; with RandR on, Wine would see one monitor.
lumbrelle_start_xvfb 1280x720x24 -screen 1 1024x768x24 +xinerama -extension RANDR || fail "no Xvfb"
wineserver -f -p >/dev/null 2>&1 </dev/null &
_lumbrelle_wineserver_pid=$!
wine reg add 'HKCU\Software\Lumbrelle' /v Weather /t REG_DWORD /d 0 /f >/dev/null 2>&1 </dev/null

xdotool mousemove 30 30
e2e_start saver "$SAVER" /s
count=0
for _ in $(seq 1 100); do
  count=$(xdotool search --onlyvisible --name '^Lumbrelle$' 2>/dev/null | wc -l)
  ((count >= 2)) && break
  sleep 0.05
done
sleep 1
count=$(xdotool search --onlyvisible --name '^Lumbrelle$' 2>/dev/null | wc -l)
echo "saver windows: $count"
for id in $(xdotool search --onlyvisible --name '^Lumbrelle$' 2>/dev/null); do
  xdotool getwindowgeometry "$id" | tr '\n' ' '
  echo
done
e2e_running "$saver" || fail "the saver ended by itself"
((count == 2)) || fail "expected two saver windows, found $count"

xdotool click 1
e2e_wait_exit "$saver" 3000 || fail "the saver did not end on a click"
echo "PASS"
