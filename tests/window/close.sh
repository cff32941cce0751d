#!/usr/bin/env bash
# Closes the window as the desktop does when its program is told to end. Run under xvfb-run.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

timeout 60 "$1" "$data" &
closing=$!
until xdotool search --name "Closing" >/dev/null 2>&1; do
  kill -0 $closing 2>/dev/null || { echo "the program ended before its window showed"; exit 1; }
  sleep 0.2
done
sleep 1
kill -TERM $closing
wait $closing
