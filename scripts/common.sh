# Shared by ./run and ./test: messages, packages and the build. Sourced from the project's folder.

ROOT=$PWD
BUILD=$ROOT/build

PACKAGES=(g++-mingw-w64-x86-64-posix cmake ninja-build ccache libz-mingw-w64-dev libboost1.81-dev googletest python3
    clang-format wine wine64 xvfb xauth fonts-wine fonts-liberation)

step() { printf '== %s\n' "$*" >&2; }

fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# install_packages PACKAGE...: installs those that are missing, through sudo when not root.
install_packages() {
    local package missing=()
    command -v dpkg-query >/dev/null || fail "this needs Debian 12"
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    step "Installing ${missing[*]}"
    apt_get update -qq && apt_get install -qq -y --no-install-recommends "${missing[@]}" ||
        fail "could not install ${missing[*]}"
}

# Lines by which apt-get says that another program holds one of its locks.
APT_LOCK_LINES='^[EN]: .*\<lock\>'
APT_LOCK_SECONDS=600

# apt_get ARGUMENT...: apt-get as root. It stops at once while another program holds the package manager's locks, and
# apt's own time-out leaves out the lists' lock, so it is started again until they are free, for a bounded time.
apt_get() {
    local sudo=() output status waited=N give_up=$((SECONDS + APT_LOCK_SECONDS))
    ((EUID == 0)) || sudo=(sudo)
    output=$(mktemp)
    while :; do
        { "${sudo[@]}" env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>&1 && echo "apt-get: 0" ||
            echo "apt-get: $?"; } | tee "$output" | { grep -Ev "$APT_LOCK_LINES|^apt-get: [0-9]+$" >&2 || true; }
        status=$(sed -n 's/^apt-get: \([0-9]*\)$/\1/p' "$output")
        status=${status:-1}
        if ((status == 0)) || ! grep -q 'Could not get lock' "$output" || ((SECONDS >= give_up)); then
            grep -E "$APT_LOCK_LINES" "$output" >&2 || true
            rm -f "$output"
            return "$status"
        fi
        [[ $waited == Y ]] || step "Waiting for another program to finish with the package manager"
        waited=Y
        sleep 2
    done
}

# lock_file FILE SECONDS HOLDER: takes FILE's lock on a new descriptor, left in LOCK_FD, and gives it up when that is
# closed. While HOLDER has it, it says so and waits, for at most SECONDS.
lock_file() {
    exec {LOCK_FD}>>"$1"
    flock -n "$LOCK_FD" && return
    step "Waiting for $3"
    flock -w "$2" "$LOCK_FD" || fail "$3 did not finish within $(($2 / 60)) minutes"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    step "Building ($preset)"
    mkdir -p "$BUILD/tmp"
    export TMPDIR=$BUILD/tmp
    # Ninja keeps no lock, and two builds in one folder overwrite each other's files, the precompiled header among them.
    lock_file "$BUILD/$preset.lock" 3600 "the other build of this checkout ($preset)"
    if [[ ! -f $BUILD/$preset/build.ninja ]]; then
        cmake --preset "$preset" --log-level WARNING >/dev/null || fail "the $preset build could not be configured"
    fi
    ninja -C "$BUILD/$preset" -j "$(nproc)" "$@" >&2 || fail "the $preset build failed"
    exec {LOCK_FD}>&-
}
