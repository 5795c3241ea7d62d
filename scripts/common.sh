# Sourced by the other scripts, which then work from the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages_for() {
    awk -v script="$1" '!/^#/ { for (i = 2; i <= NF; i++) if ($i == "play" || $i == script) print $1 }' \
        scripts/packages.txt
}

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -x installed >/dev/null
}

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs what that script needs and lacks. With nothing lacking, it stays off the network.
install_packages_for() {
    local package missing=()
    if ! command -v apt-get >/dev/null; then
        echo "No apt here. What is needed, by its Debian names:" $(packages_for "$1")
        return
    fi
    for package in $(packages_for "$1"); do
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

cores=$(getconf _NPROCESSORS_ONLN)

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    cmake -S . -B "$1" --log-level=WARNING "${@:3}"
    cmake --build "$1" --target "$2" --parallel "$cores"
}
