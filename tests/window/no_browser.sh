#!/usr/bin/env bash
# Runs a window program on a desktop whose opener finds nothing to open an address with. Run under xvfb-run.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir "$data/bin"
printf '#!/bin/sh\necho "no method available for opening $1" >&2\nexit 3\n' >"$data/bin/xdg-open"
chmod +x "$data/bin/xdg-open"
PATH="$data/bin:$PATH" timeout 60 "$1" "$data"
