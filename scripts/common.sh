# Shared by scripts/play and scripts/test: install what is missing, then configure and build.
# shellcheck shell=bash

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"

install_missing_packages() {
    local wanted=() missing=()
    mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$here/packages.txt")
    for pkg in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing missing packages: ${missing[*]}"
    local apt=(apt-get)
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            apt=(sudo apt-get)
        else
            echo "error: these Debian packages are missing and neither root nor sudo is available to install them:" >&2
            echo "  ${missing[*]}" >&2
            echo "Install them (apt-get install ${missing[*]}) and run this again." >&2
            exit 1
        fi
    fi
    if ! { "${apt[@]}" update -qq && DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq "${missing[@]}"; }; then
        echo "error: could not install the Debian packages: ${missing[*]}" >&2
        exit 1
    fi
}

# build DIR [cmake options...]: configure and build the game (and its tests and benchmarks, unless
# the options leave them out).
# GUNLINE_JOBS caps the parallel jobs of the build and the tests (default: every core).
build() {
    local dir="$1"; shift
    local launcher=()
    if command -v ccache >/dev/null 2>&1; then
        # Paths below the checkout are hashed relative to it, so two checkouts share the cache.
        export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
        # The precompiled headers are made in the same build, just before the files that use them.
        export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S "$root" -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
    cmake --build "$dir" --parallel "${GUNLINE_JOBS:-$(nproc)}"
}
