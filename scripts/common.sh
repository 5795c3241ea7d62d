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

# `sudo -v` turns a stranger away without asking for a password, but it may ask a user who needs
# none, and it passes one who may only run other commands.
may_sudo() {
    { sudo -n true || { sudo -v && sudo -l sh; }; } &>/dev/null
}

# Takes a whole line for the shell, since su asks for the password at every call.
as_root() {
    if [ "$(id -u)" = 0 ]; then
        sh -c "$1"
    elif may_sudo; then
        sudo sh -c "$1"
    else
        echo "This needs the root password."
        su -c "$1"
    fi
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
    local install="apt-get install --no-install-recommends ${missing[*]}"
    # One stale source fails the update, though the others may have all that is needed.
    as_root "apt-get update -qq; DEBIAN_FRONTEND=noninteractive $install -y -qq" && return
    printf 'The packages could not be installed. Run this as root, then try again:\n%s\n' "$install" >&2
    return 1
}

cores=$(getconf _NPROCESSORS_ONLN)

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    cmake -S . -B "$1" --log-level=WARNING "${@:3}"
    cmake --build "$1" --target "$2" --parallel "$cores"
}
