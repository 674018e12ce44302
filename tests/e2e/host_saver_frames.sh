#!/usr/bin/env bash
# The full-screen saver shows moving frames made of scale x scale blocks.
source "$(dirname "${BASH_SOURCE[0]}")/host_common.sh"
e2e_setup

# Park the pointer so the saver's first mouse message is not a move.
xdotool mousemove 20 20
e2e_start saver "$SAVER" /s
sleep 2.5
e2e_running "$saver" || fail "the saver ended by itself"
e2e_screenshot "$E2E_TMP/a.png"
sleep 0.5
e2e_screenshot "$E2E_TMP/b.png"

colours=$(e2e_colour_count "$E2E_TMP/a.png")
echo "distinct colours: $colours"
((colours > 8)) || fail "the screen is nearly uniform ($colours colours)"

# The screen's height decides the scale: round(height / 192), at least 1.
read -r width height < <(xdpyinfo 2>/dev/null | sed -n 's/.*dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p' | head -n 1)
[[ -n "${height:-}" ]] || read -r width height < <(/usr/bin/convert "$E2E_TMP/a.png" -format '%w %h' info:)
scale=$(( (height * 2 + 192) / 384 ))
((scale >= 1)) || scale=1
echo "screen ${width}x${height}, scale $scale"

# Blocks: shrinking each scale x scale block to one pixel and blowing it up
# again gives back the same picture only when every block is one colour.
w=$(( width / scale * scale ))
h=$(( height / scale * scale ))
/usr/bin/convert "$E2E_TMP/a.png" -crop "${w}x${h}+0+0" +repage "$E2E_TMP/crop.png"
/usr/bin/convert "$E2E_TMP/crop.png" -sample "$((w / scale))x$((h / scale))!" \
  -sample "${w}x${h}!" "$E2E_TMP/blocks.png"
diff=$(/usr/bin/compare -metric AE "$E2E_TMP/crop.png" "$E2E_TMP/blocks.png" null: 2>&1 || true)
echo "pixels off the block grid: $diff"
[[ "$diff" == 0 ]] || fail "the picture is not made of ${scale}x${scale} blocks ($diff pixels differ)"
# A block grid one pixel finer must not fit as well, or the test proves nothing.
if ((scale > 1)); then
  fine=$((scale - 1))
  fw=$(( width / fine * fine )); fh=$(( height / fine * fine ))
  /usr/bin/convert "$E2E_TMP/a.png" -crop "${fw}x${fh}+0+0" +repage "$E2E_TMP/fcrop.png"
  /usr/bin/convert "$E2E_TMP/fcrop.png" -sample "$((fw / fine))x$((fh / fine))!" -sample "${fw}x${fh}!" "$E2E_TMP/fblocks.png"
  fdiff=$(/usr/bin/compare -metric AE "$E2E_TMP/fcrop.png" "$E2E_TMP/fblocks.png" null: 2>&1 || true)
  [[ "$fdiff" != 0 ]] || fail "the picture also fits ${fine}x${fine} blocks"
fi

moved=$(/usr/bin/compare -metric AE "$E2E_TMP/a.png" "$E2E_TMP/b.png" null: 2>&1 || true)
echo "pixels changed in 0.5 s: $moved"
[[ "$moved" != 0 ]] || fail "the picture does not change"

xdotool click 1
e2e_wait_exit "$saver" 3000 || fail "the saver did not end on a click"
echo "PASS"
