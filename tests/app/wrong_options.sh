#!/usr/bin/env bash
# Each wrong option must end the program with one line that names it.
app=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo '{"cut": ' >"$data/cut.json"

refuses() {
  local named=$1 said
  shift
  if said=$("$app" --data-dir "$data" "$@" 2>&1) || [[ $said != *"$named"* || $said == *$'\n'* ]]; then
    echo "for $*, got: $said"
    exit 1
  fi
}

refuses --colour --colour red
refuses --screen --screen wide
refuses --language --language korean
refuses --serve --serve 70000
refuses missing.json --settings "$data/missing.json"
refuses cut.json --settings "$data/cut.json"
