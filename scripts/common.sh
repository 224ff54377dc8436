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
    local package missing=() sudo=()
    command -v dpkg-query >/dev/null || fail "this needs Debian 12"
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    step "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2 &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2 ||
        fail "could not install ${missing[*]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    step "Building ($preset)"
    mkdir -p "$BUILD/tmp"
    export TMPDIR=$BUILD/tmp
    if [[ ! -f $BUILD/$preset/build.ninja ]]; then
        cmake --preset "$preset" --log-level WARNING >/dev/null || fail "the $preset build could not be configured"
    fi
    ninja -C "$BUILD/$preset" -j "$(nproc)" "$@" >&2 || fail "the $preset build failed"
}
