#!/usr/bin/env bash
# Clicks the sample screen's button with the X server's own mouse. Run under xvfb-run.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

timeout 60 "$1" "$data" &
sample=$!
while kill -0 $sample 2>/dev/null; do
  xdotool search --name "Sample screen" mousemove --window %1 72 72 click 1 || true
  sleep 0.3
done
wait $sample
