# Private Wine sessions. A session is a folder that holds a prefix and the number and process of a virtual display.

WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
WINE_TEMPLATE=$BUILD/wine/template

# Without these overrides Wine asks to install Mono and Gecko, and a crash waits on the debugger's dialog.
export WINEDLLOVERRIDES='mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d;compstui,htui=n'
export WINEDEBUG=${WINEDEBUG:--all}
export LC_ALL=C.UTF-8 XDG_CACHE_HOME=$BUILD/wine/cache

# windows_path PATH
windows_path() {
    local path
    path=$(realpath -m -- "$1")
    printf 'Z:%s' "${path//\//\\}"
}

# use_window_manager Y|N: a virtual display has none, and Wine would wait for it whenever a window closes.
use_window_manager() {
    "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$1" /f >/dev/null
}

# replace_font MISSING PRESENT: for a face that Windows has and Wine lacks.
replace_font() {
    "$WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$1" /d "$2" /f >/dev/null
}

# Makes the pristine prefix that sessions are copied from, once.
make_wine_template() (
    [[ -f $WINE_TEMPLATE/ready ]] && return
    mkdir -p "$BUILD/wine"
    lock_file "$BUILD/wine/template.lock" 600 "the other preparation of Wine in this checkout"
    [[ -f $WINE_TEMPLATE/ready ]] && return
    step "Preparing Wine"
    rm -rf "$WINE_TEMPLATE"
    mkdir -p "$WINE_TEMPLATE"
    export WINEPREFIX=$WINE_TEMPLATE DISPLAY=
    {
        "$WINE" wineboot --init &&
            use_window_manager N &&
            replace_font 'Lucida Console' 'Liberation Mono' &&
            "$WINESERVER" -w
    } >"$BUILD/wine/template.log" 2>&1 {LOCK_FD}>&- || fail "Wine could not make a prefix; see build/wine/template.log"
    # Wine links the user's folders to the real home, which is not ours to write to.
    find "$WINE_TEMPLATE/drive_c/users" -type l -exec sh -c 'rm "$1" && mkdir "$1"' sh {} \;
    # Wine does not find its own dialog font and caption symbols where Debian puts them.
    cp /usr/share/wine/fonts/{tahoma,tahomabd,marlett}.ttf "$WINE_TEMPLATE/drive_c/windows/Fonts"
    touch "$WINE_TEMPLATE/ready"
)

# make_prefix SESSION: hard links spare 700 MB a copy; the registry files change in place, so they are real copies.
make_prefix() {
    mkdir -p "$1"
    cp -al "$WINE_TEMPLATE" "$1/prefix"
    cp --remove-destination "$WINE_TEMPLATE"/*.reg "$1/prefix"
}

# install_system_standins SESSION BIN_FOLDER
install_system_standins() {
    [[ ! -d $2/system32 ]] || cp --remove-destination "$2"/system32/*.dll "$1/prefix/drive_c/windows/system32"
}

# start_display SESSION
start_display() {
    : >"$1/display"
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$1/display" </dev/null &>"$1/display.log" &
    echo $! >"$1/display.pid"
    until [[ -s $1/display ]]; do
        kill -0 $! 2>/dev/null || fail "the virtual display did not start; see $1/display.log"
        sleep 0.05
    done
}

# enter_session SESSION: later Wine programs run in it.
enter_session() {
    export WINEPREFIX=$1/prefix
    [[ ! -f $1/display.pid ]] || export DISPLAY=:$(<"$1/display")
}

# Starts the entered session's server and services, detached from our output, until stop_session.
start_wine() {
    { setsid "$WINESERVER" -p && setsid "$WINE" cmd /c exit; } </dev/null &>"$WINEPREFIX/../wine.log"
}

# stop_session SESSION
stop_session() {
    if [[ -d $1/prefix ]]; then
        WINEPREFIX=$1/prefix "$WINESERVER" -k || true
        WINEPREFIX=$1/prefix "$WINESERVER" -w || true
    fi
    if [[ -f $1/display.pid ]]; then
        kill "$(<"$1/display.pid")" 2>/dev/null || true
        rm -f "$1/display.pid"
    fi
}

# Lets scripts/run-test start sessions, which are stopped when this shell ends.
allow_test_sessions() {
    make_wine_template
    TEST_SESSIONS=$(mktemp -d "$BUILD/wine/tests.XXXXXX")
    export TEST_SESSIONS
    trap stop_test_sessions EXIT
}

stop_test_sessions() {
    local session
    for session in "$TEST_SESSIONS"/*/; do
        stop_session "${session%/}" &
    done
    wait
    rm -rf "$TEST_SESSIONS"
}
