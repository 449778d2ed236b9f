#!/usr/bin/env bash
# Installs those packages of packages.txt that are missing; with none missing it needs neither root nor a network.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
    exit 0
fi

missing=()
for package in $(sed 's/#.*//' packages.txt); do
    status=$(dpkg-query --show --showformat='<${db:Status-Status}>' "$package" 2>/dev/null || true)
    [[ $status == *"<installed>"* ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "Installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" >&2
