#!/usr/bin/env bash
# /p HANDLE draws inside the given window and ends when that window goes.
source "$(dirname "${BASH_SOURCE[0]}")/host_common.sh"
e2e_setup
[[ -f "$PREVIEW_PARENT" ]] || fail "$PREVIEW_PARENT is not built"

xdotool mousemove 1000 600
# The parent (a 320 x 240 magenta window at 40, 40) lives for 6 seconds.
e2e_start parent "$PREVIEW_PARENT" 6
handle=""
for _ in $(seq 1 100); do
  handle=$(tr -dc '0-9' <"$E2E_TMP/out-parent.txt" 2>/dev/null)
  [[ -n "$handle" ]] && break
  sleep 0.05
done
[[ -n "$handle" ]] || fail "the preview parent gave no window handle"
echo "parent window: $handle"

e2e_start preview "$SAVER" /p "$handle"
sleep 2
e2e_running "$preview" || fail "the preview ended while its parent lives"

# Input over the preview changes nothing.
xdotool mousemove 200 160
sleep 0.2
xdotool click 1
sleep 0.3
e2e_running "$preview" || fail "input ended the preview"

# The parent reports its child halfway through its life (after 3 s).
report=""
for _ in $(seq 1 60); do
  report=$(grep '^child' "$E2E_TMP/out-parent.txt" 2>/dev/null | tr -d '\r')
  [[ -n "$report" ]] && break
  sleep 0.05
done
echo "parent says: $report"
[[ "$report" == "child LumbrelleSaverWnd 320x240 "* ]] ||
  fail "no saver window fills the parent's client area"

e2e_screenshot "$E2E_TMP/shot.png"
inside=$(e2e_colour_count "$E2E_TMP/shot.png" 320x240+40+40)
echo "colours inside the parent on screen: $inside"
outside=$(e2e_colour_count "$E2E_TMP/shot.png" 200x200+600+400)
((outside == 1)) || fail "the preview drew outside its parent"
# Wine 8 does not show what a process paints into a child window of another
# process's window (the in-process preview test reads the picture back); newer
# Wine and Windows do, and there the picture must be on screen.
wine_major=$(wine --version 2>/dev/null | sed -n 's/^wine-\([0-9]*\).*/\1/p')
if ((${wine_major:-0} >= 9)); then
  ((inside > 8)) || fail "the preview did not draw inside its parent ($inside colours)"
else
  echo "note: Wine ${wine_major:-?} does not show cross-process child windows; picture not checked on screen"
fi

e2e_wait_exit "$parent" 8000 || fail "the preview parent did not end"
e2e_wait_exit "$preview" 2000 || fail "the preview did not end with its parent"
echo "PASS"
