# Shared shell helpers for scripts/setup, scripts/test, scripts/wine-run and the
# whole-program tests. Source it from bash; it defines functions and a few
# variables and changes nothing until a function is called.
#
#   lumbrelle_wine_env         export the Wine environment (prefix under build/)
#   lumbrelle_start_xvfb [geometry] [extra Xvfb args...]
#                              start an Xvfb on a free display from :77 up,
#                              export DISPLAY; stopped by lumbrelle_cleanup
#   lumbrelle_prefix_ready     true if the prefix exists with current settings
#   lumbrelle_ensure_prefix    create the Wine prefix once (needs a display)
#   lumbrelle_start_wineserver keep one persistent wineserver for our prefix
#   lumbrelle_cleanup          stop what this shell started (Xvfb by PID; our
#                              wineserver with `wineserver -k` for our prefix)
#   lumbrelle_install_cleanup_trap   run lumbrelle_cleanup on exit

LUMBRELLE_ROOT="${LUMBRELLE_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
LUMBRELLE_BUILD="${LUMBRELLE_BUILD:-$LUMBRELLE_ROOT/build}"
export LUMBRELLE_ROOT LUMBRELLE_BUILD

# PIDs of the processes this shell started and must stop.
_lumbrelle_xvfb_pids=()
_lumbrelle_wineserver_pid=""

lumbrelle_log() { printf '[lumbrelle] %s\n' "$*" >&2; }

lumbrelle_wine_env() {
  export WINEPREFIX="$LUMBRELLE_BUILD/wineprefix"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEARCH=win64
  # Wine must never fall back to a prefix in the home folder.
  unset WINESERVER 2>/dev/null || true
}

# True if display number $1 is taken (a lock file or a socket exists).
_lumbrelle_display_taken() {
  [[ -e "/tmp/.X$1-lock" || -e "/tmp/.X11-unix/X$1" ]]
}

# lumbrelle_start_xvfb [WxHxD] [extra Xvfb arguments...]
# Starts an Xvfb on the first free display number from :77 up and exports
# DISPLAY. Sets LUMBRELLE_XVFB_PID to the new server's PID.
lumbrelle_start_xvfb() {
  local geometry="${1:-1280x720x24}"
  shift || true
  local n pid i
  for ((n = 77; n < 177; n++)); do
    _lumbrelle_display_taken "$n" && continue
    Xvfb ":$n" -screen 0 "$geometry" -nolisten tcp "$@" >/dev/null 2>&1 &
    pid=$!
    # Wait for the socket; if the server died, another one won the number.
    for ((i = 0; i < 100; i++)); do
      if ! kill -0 "$pid" 2>/dev/null; then
        break
      fi
      if [[ -S "/tmp/.X11-unix/X$n" ]]; then
        _lumbrelle_xvfb_pids+=("$pid")
        LUMBRELLE_XVFB_PID=$pid
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  lumbrelle_log "could not start Xvfb on any display from :77 to :176"
  return 1
}

# Bump when the prefix settings below change, so existing prefixes get them.
LUMBRELLE_PREFIX_VERSION=2

# Settings every test relies on; safe to apply again.
_lumbrelle_configure_prefix() {
  # Without a window manager DestroyWindow waits 2 s unless Wine's own
  # windows are unmanaged.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f || return 1
  # A crashing program must end at once with its exception code: the default
  # debugger (winedbg --auto) can hang a headless run for good. A debugger
  # command that cannot start makes Wine terminate the process instead.
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
    /v Debugger /t REG_SZ /d 'lumbrelle-no-debugger' /f || return 1
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
    /v Auto /t REG_SZ /d 1 /f || return 1
}

# True if the prefix exists with the current settings.
lumbrelle_prefix_ready() {
  [[ "$(cat "$LUMBRELLE_BUILD/wineprefix/.lumbrelle-ready" 2>/dev/null)" == "$LUMBRELLE_PREFIX_VERSION" ]]
}

# Creates the Wine prefix under build/ if it is missing, and brings its
# settings up to date. Needs DISPLAY. A lock keeps two runs from doing it at
# once.
lumbrelle_ensure_prefix() {
  lumbrelle_wine_env
  mkdir -p "$LUMBRELLE_BUILD"
  (
    flock 9
    lumbrelle_prefix_ready && exit 0
    log="$LUMBRELLE_BUILD/wineboot.log"
    if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
      lumbrelle_log "creating the Wine prefix in $WINEPREFIX"
      rm -rf "$WINEPREFIX"
      mkdir -p "$WINEPREFIX"
      # wineboot says "wine32 is missing" and prints a syswow64 error on a
      # 64-bit-only install; both are harmless.
      wineboot -i >"$log" 2>&1 || true
      timeout 120 wineserver -w || true
      if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
        lumbrelle_log "wineboot did not create $WINEPREFIX (see $log)"
        exit 1
      fi
    fi
    if ! _lumbrelle_configure_prefix >>"$log" 2>&1; then
      lumbrelle_log "could not configure $WINEPREFIX (see $log)"
      exit 1
    fi
    # Another run's persistent wineserver may hold the prefix; do not wait
    # on it for long, its registry is the one every program sees anyway.
    timeout 30 wineserver -w || true
    echo "$LUMBRELLE_PREFIX_VERSION" >"$WINEPREFIX/.lumbrelle-ready"
  ) 9>"$LUMBRELLE_BUILD/.wineprefix.lock"
}

# Keeps one wineserver alive for our prefix so that each program starts in
# well under a second. If a wineserver already serves the prefix (another
# run), it is left alone and not stopped at the end.
lumbrelle_start_wineserver() {
  lumbrelle_wine_env
  wineserver -f -p >/dev/null 2>&1 &
  local pid=$!
  sleep 0.3
  if kill -0 "$pid" 2>/dev/null; then
    _lumbrelle_wineserver_pid=$pid
  else
    wait "$pid" 2>/dev/null || true
  fi
}

# Stops the wineserver this shell started. `wineserver -k` (for our prefix
# only) ends it together with the service processes it spawned; a plain
# signal to the server would leave those behind, hung.
lumbrelle_stop_wineserver() {
  if [[ -n "$_lumbrelle_wineserver_pid" ]]; then
    if kill -0 "$_lumbrelle_wineserver_pid" 2>/dev/null; then
      WINEPREFIX="$LUMBRELLE_BUILD/wineprefix" timeout 20 wineserver -k >/dev/null 2>&1 || true
    fi
    kill "$_lumbrelle_wineserver_pid" 2>/dev/null || true
    wait "$_lumbrelle_wineserver_pid" 2>/dev/null || true
    _lumbrelle_wineserver_pid=""
  fi
}

lumbrelle_stop_xvfb() {
  local pid
  for pid in "${_lumbrelle_xvfb_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  _lumbrelle_xvfb_pids=()
}

lumbrelle_cleanup() {
  lumbrelle_stop_wineserver
  lumbrelle_stop_xvfb
}

lumbrelle_install_cleanup_trap() {
  trap 'lumbrelle_cleanup' EXIT
  trap 'lumbrelle_cleanup; exit 130' INT
  trap 'lumbrelle_cleanup; exit 143' TERM
}
