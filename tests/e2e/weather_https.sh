#!/usr/bin/env bash
# The weather service's WinHTTP client and whole worker under Wine against
# local stand-in services on 127.0.0.1: plain HTTP, HTTPS with a throwaway
# certificate that the tests trust in the Wine prefix, and HTTPS with one that
# nobody trusts. The certificates live under build/ and are made afresh.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../../scripts/lib.sh"
root="$LUMBRELLE_ROOT"
build="$LUMBRELLE_BUILD"
tests_exe="${LUMBRELLE_WINDOWS_TESTS:-$build/win/tests/windows/lumbrelle_windows_tests.exe}"

if [[ ! -f "$tests_exe" ]]; then
  echo "missing $tests_exe (build the Windows tree first)"
  exit 1
fi

work="$build/weather-https"
rm -rf "$work"
mkdir -p "$work"

# make_certificate NAME: a self-signed certificate for 127.0.0.1. Wine 8
# matches the host only against DNS names, so the address is named both ways.
make_certificate() {
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -sha256 \
    -keyout "$work/$1.key" -out "$work/$1.pem" \
    -subj "/CN=127.0.0.1" -addext "subjectAltName=DNS:127.0.0.1,IP:127.0.0.1" >/dev/null 2>&1
}
make_certificate trusted
make_certificate untrusted
openssl x509 -in "$work/trusted.pem" -outform DER -out "$work/trusted.der"

server_pid=""
stop_server() {
  if [[ -n "$server_pid" ]]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    server_pid=""
  fi
}
trap stop_server EXIT

python3 "$root/tests/windows/weather_test_server.py" \
  --cert "$work/trusted.pem" --key "$work/trusted.key" \
  --untrusted-cert "$work/untrusted.pem" --untrusted-key "$work/untrusted.key" \
  --ports-file "$work/ports" --lifetime 300 >"$work/server.log" 2>&1 &
server_pid=$!

for ((i = 0; i < 100; i++)); do
  [[ -s "$work/ports" ]] && break
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "the test server ended early:"
    cat "$work/server.log"
    exit 1
  fi
  sleep 0.1
done
read -r http_port https_port untrusted_port <"$work/ports"

export LUMBRELLE_TEST_HTTP_PORT="$http_port"
export LUMBRELLE_TEST_HTTPS_PORT="$https_port"
export LUMBRELLE_TEST_UNTRUSTED_PORT="$untrusted_port"
# Wine sees the Unix root as drive Z:.
cert_path="$work/trusted.der"
export LUMBRELLE_TEST_CERT="Z:${cert_path//\//\\}"

set +e
"$root/scripts/wine-run" "$tests_exe" --gtest_color=no \
  --gtest_filter='WeatherFetchUrl*:WeatherServiceWine*' 2>&1 | tr -d '\r' | tee "$work/tests.log"
status=${PIPESTATUS[0]}
set -e

if ((status != 0)); then
  echo "the Windows weather tests failed with status $status"
  exit 1
fi
# A skipped test here means the servers were not seen: that is no pass.
if grep -q '^\[  SKIPPED \]' "$work/tests.log"; then
  echo "tests were skipped although the servers ran"
  exit 1
fi
if ! grep -q '^\[  PASSED  \]' "$work/tests.log"; then
  echo "no test summary"
  exit 1
fi
