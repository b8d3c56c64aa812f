# Shared by play.sh and test.sh (sourced, not run): the Debian packages the
# game needs, and the normal build in build/ with its generated Data folder.

ORVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ORVANE_BUILD="$ORVANE_ROOT/build"
ORVANE_JOBS="$(nproc 2>/dev/null || echo 4)"

# Packages to build and play.
ORVANE_PACKAGES=(build-essential cmake pkg-config libsdl2-dev libsdl2-mixer-dev libpng-dev zlib1g-dev
                 libcairo2-dev libpango1.0-dev fonts-dejavu-core fonts-comfortaa googletest libgtest-dev libbenchmark-dev)
# Packages the tests need besides.
ORVANE_TEST_PACKAGES=(xvfb xdotool x11-utils imagemagick clang libclang-rt-dev)

# Installs the packages of the list that are missing; without root, says
# which are needed and stops.
orvane_install_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    if [ "$(id -u)" -ne 0 ]; then
        echo "Orvane needs these Debian packages, which are not installed:" >&2
        echo "    ${missing[*]}" >&2
        echo "Install them as root, then run this again:" >&2
        echo "    sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}"
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# Configures and builds the normal build; the build also generates Data/.
# With target names, builds only those (and what they need): play.sh asks
# for the game and its art, not for the tests and benchmarks.
orvane_build() {
    cmake -S "$ORVANE_ROOT" -B "$ORVANE_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    if [ $# -gt 0 ]; then
        cmake --build "$ORVANE_BUILD" -j "$ORVANE_JOBS" --target "$@"
    else
        cmake --build "$ORVANE_BUILD" -j "$ORVANE_JOBS"
    fi
}

orvane_check_data() {
    local folder
    for folder in Images Sounds; do
        if [ ! -d "$ORVANE_BUILD/Data/$folder" ]; then
            echo "The generated art is missing: $ORVANE_BUILD/Data/$folder does not exist." >&2
            echo "Rebuild it with:  cmake --build \"$ORVANE_BUILD\" --target orvane_art" >&2
            return 1
        fi
    done
}
