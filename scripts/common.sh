# Shared by the scripts in this folder. Sourcing it moves to the top of the checkout.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# list_packages run|test
list_packages() {
    local last='$'
    [[ $1 == run ]] && last='/^\[test\]/'
    sed -n "1,${last}p" scripts/packages.txt | grep '^[a-z]'
}

# install_packages run|test
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: please install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi

    local package missing=() as_root=()
    for package in $(list_packages "$1"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
