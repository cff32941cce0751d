#!/usr/bin/env bash
# Runs a window program with a data folder of its own. Run under xvfb-run.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
timeout 60 "$1" "$data"
