// The weather service on Windows: the WinHTTP GET, the platform table of the
// worker (GetTickCount64, Sleep, CreateThread, fetch_url) and the process's
// one service record. They live together outside the portable core so that
// the core never depends on WinHTTP.
#include "weather/weather_worker.h"

#include <windows.h>
#include <winhttp.h>

#include <cstring>

enum {
    URL_CHARACTERS = 512,
    HOST_CHARACTERS = 256,
    PATH_CHARACTERS = 512,
    SMALLEST_CAPACITY = 16,
};

int fetch_url(const char* url, char* buffer, int capacity)
{
    if (url == nullptr || buffer == nullptr || capacity < SMALLEST_CAPACITY) {
        return -1;
    }
    buffer[0] = '\0';

    wchar_t wide_url[URL_CHARACTERS];
    if (MultiByteToWideChar(CP_UTF8, 0, url, -1, wide_url, URL_CHARACTERS) == 0) {
        return -1;
    }

    // The extra-info part is not asked for, so the path keeps the query.
    wchar_t host[HOST_CHARACTERS];
    wchar_t path[PATH_CHARACTERS];
    URL_COMPONENTS parts;
    memset(&parts, 0, sizeof parts);
    parts.dwStructSize = sizeof parts;
    parts.lpszHostName = host;
    parts.dwHostNameLength = HOST_CHARACTERS;
    parts.lpszUrlPath = path;
    parts.dwUrlPathLength = PATH_CHARACTERS;
    if (!WinHttpCrackUrl(wide_url, 0, 0, &parts)) {
        return -1;
    }

    // The automatic proxy exists from Windows 8.1 on; older systems take the default.
    HINTERNET session = WinHttpOpen(L"Lumbrelle/2.0", WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY,
                                    WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0);
    if (session == nullptr) {
        session = WinHttpOpen(L"Lumbrelle/2.0", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                              WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0);
    }
    if (session == nullptr) {
        return -1;
    }
    // Resolve, connect, send, receive: a stalled service costs the worker seconds, not minutes.
    WinHttpSetTimeouts(session, 4000, 4000, 6000, 6000);

    int result = -1;
    HINTERNET connection = nullptr;
    HINTERNET request = nullptr;
    DWORD flags = parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0;
    DWORD status = 0;
    DWORD status_size = sizeof status;
    DWORD available = 0;
    int total = 0;

    connection = WinHttpConnect(session, host, parts.nPort, 0);
    if (connection == nullptr) {
        goto close_handles;
    }
    request = WinHttpOpenRequest(connection, L"GET", path, nullptr, WINHTTP_NO_REFERER,
                                 WINHTTP_DEFAULT_ACCEPT_TYPES, flags);
    if (request == nullptr) {
        goto close_handles;
    }
    // A redirection is an answer other than 200 and fails like one; followed
    // silently it would hand us some other page's body.
    {
        DWORD redirect_policy = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
        if (!WinHttpSetOption(request, WINHTTP_OPTION_REDIRECT_POLICY, &redirect_policy,
                              sizeof redirect_policy)) {
            goto close_handles;
        }
    }
    if (!WinHttpSendRequest(request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
        !WinHttpReceiveResponse(request, nullptr)) {
        goto close_handles;
    }
    if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &status, &status_size, WINHTTP_NO_HEADER_INDEX) ||
        status != 200) {
        goto close_handles;
    }

    // The whole body and its NUL must fit; a reply cut short is worse than none.
    if (!WinHttpQueryDataAvailable(request, &available)) {
        goto close_handles;
    }
    while (available != 0) {
        if ((unsigned long long)total + available >= (unsigned long long)capacity) {
            goto close_handles;
        }
        DWORD count = 0;
        if (!WinHttpReadData(request, buffer + total, available, &count) || count > available) {
            goto close_handles;
        }
        total += (int)count;
        if (count == 0) {
            break;
        }
        if (!WinHttpQueryDataAvailable(request, &available)) {
            goto close_handles;
        }
    }
    buffer[total] = '\0';
    result = total;

close_handles:
    if (result < 0) {
        buffer[0] = '\0';    // a failed call leaves an empty text, never part of a body
    }
    if (request != nullptr) {
        WinHttpCloseHandle(request);
    }
    if (connection != nullptr) {
        WinHttpCloseHandle(connection);
    }
    WinHttpCloseHandle(session);
    return result;
}

// ---- the process's service --------------------------------------------------

static uint64_t get_windows_tick(void)
{
    return GetTickCount64();
}

static void sleep_windows(uint32_t milliseconds)
{
    Sleep(milliseconds);
}

static DWORD WINAPI weather_thread_main(LPVOID parameter)
{
    return run_weather_worker(parameter);
}

static int start_windows_worker(void)
{
    HANDLE thread = CreateThread(nullptr, 0, weather_thread_main, nullptr, 0, nullptr);
    if (thread == nullptr) {
        return 0;
    }
    // Never joined: the worker lives as long as the process.
    CloseHandle(thread);
    return 1;
}

static const WeatherPlatform windows_weather_platform = {
    get_windows_tick,
    sleep_windows,
    start_windows_worker,
    fetch_url,
};

static WeatherServiceState weather_service;
static WeatherEndpoints chosen_endpoints;
static const WeatherEndpoints* worker_endpoints = &weather_default_endpoints;

void set_weather_endpoints(const WeatherEndpoints* endpoints)
{
    if (endpoints == nullptr) {
        worker_endpoints = &weather_default_endpoints;
        return;
    }
    chosen_endpoints = *endpoints;
    worker_endpoints = &chosen_endpoints;
}

void start_weather_service(void)
{
    start_weather_service_on(&weather_service, &windows_weather_platform);
}

int stop_weather_service(void)
{
    return stop_weather_service_on(&weather_service, &windows_weather_platform);
}

int get_weather_snapshot(WeatherSnapshot* out)
{
    return read_weather_snapshot(&weather_service, &windows_weather_platform, out);
}

uint32_t run_weather_worker(void* parameter)
{
    (void)parameter;
    // One worker per process, so its state (and URL buffer) can be static.
    static WeatherWorkerState worker;
    init_weather_worker(&worker);
    for (;;) {
        step_weather_worker(&weather_service, &worker, &windows_weather_platform, worker_endpoints);
    }
}
