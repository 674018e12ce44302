# Shared steps of the whole-program tests of Lumbrelle.scr (sourced, not run).
# scripts/test exports DISPLAY, the Wine environment and LUMBRELLE_BUILD; run
# alone, a test starts its own Xvfb and stops it at the end.
set -uo pipefail

_e2e_here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$_e2e_here/../../scripts/lib.sh"

SAVER="$LUMBRELLE_BUILD/win/host/Lumbrelle.scr"
PREVIEW_PARENT="$LUMBRELLE_BUILD/win/host/lumbrelle_preview_parent.exe"
CONTROL_RECT="$LUMBRELLE_BUILD/win/host/lumbrelle_control_rect.exe"
E2E_TMP="$(mktemp -d "${TMPDIR:-/tmp}/lumbrelle-e2e.XXXXXX")"
_e2e_pids=()

fail() {
  echo "FAIL: $*"
  exit 1
}

# Stops the programs this test started (by PID), then what lib.sh started.
_e2e_cleanup() {
  local pid
  for pid in "${_e2e_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${_e2e_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  _e2e_pids=()
  # A wineserver this test started serves only this test's programs: end them
  # with it, or Wine's service processes outlive the server.
  if [[ -n "$_lumbrelle_wineserver_pid" ]]; then
    wineserver -k >/dev/null 2>&1 </dev/null || true
  fi
  lumbrelle_cleanup
  rm -rf "$E2E_TMP"
}

# e2e_setup: the display, the prefix and the program.
e2e_setup() {
  trap '_e2e_cleanup' EXIT
  trap '_e2e_cleanup; exit 130' INT
  trap '_e2e_cleanup; exit 143' TERM
  lumbrelle_wine_env
  if [[ -z "${DISPLAY:-}" ]]; then
    lumbrelle_start_xvfb 1280x720x24 || fail "no Xvfb"
    lumbrelle_ensure_prefix || fail "no Wine prefix"
    lumbrelle_start_wineserver
  fi
  [[ -f "$SAVER" ]] || fail "$SAVER is not built"
  # No network in tests, and known display options.
  wine reg add 'HKCU\Software\Lumbrelle' /v Weather /t REG_DWORD /d 0 /f >/dev/null 2>&1 </dev/null
}

# e2e_start VAR PROGRAM ARGS... : starts a Windows program in the background
# and stores its PID in VAR. Its output goes to a file, never to our pipes.
e2e_start() {
  local var=$1
  shift
  wine "$@" >"$E2E_TMP/out-$var.txt" 2>&1 </dev/null &
  local pid=$!
  _e2e_pids+=("$pid")
  printf -v "$var" '%s' "$pid"
}

# e2e_running PID : true while the process runs.
e2e_running() {
  kill -0 "$1" 2>/dev/null && [[ "$(ps -o stat= -p "$1" 2>/dev/null)" != Z* ]]
}

# e2e_wait_exit PID MILLISECONDS : true when the process ends within the time.
e2e_wait_exit() {
  local pid=$1 limit=$2 waited=0
  while ((waited < limit)); do
    if ! e2e_running "$pid"; then
      wait "$pid" 2>/dev/null
      return 0
    fi
    sleep 0.05
    waited=$((waited + 50))
  done
  return 1
}

# e2e_wait_window NAME SECONDS : true when a visible window of that name exists.
e2e_wait_window() {
  local name=$1 limit=$(( $2 * 20 )) i
  for ((i = 0; i < limit; i++)); do
    if xdotool search --onlyvisible --name "$name" >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# e2e_screenshot FILE : the whole X screen as PNG.
e2e_screenshot() {
  xwd -root -silent | /usr/bin/convert xwd:- "$1"
}

# e2e_colour_count FILE [GEOMETRY] : distinct colours in the image (or a crop).
e2e_colour_count() {
  if [[ -n "${2:-}" ]]; then
    /usr/bin/convert "$1" -crop "$2" +repage -format '%k' info:
  else
    /usr/bin/convert "$1" -format '%k' info:
  fi
}
