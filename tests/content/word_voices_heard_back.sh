#!/usr/bin/env bash
# Each English word clip, heard on its own by the app's recogniser, must be heard as its word: one heard as another
# word or as nothing is a miss, unless the word is listed below with what it is heard as.
set -euo pipefail
playthrough=$(realpath "$1")
content=$(realpath "$2")

# Words that no voice of the content builder makes the recogniser hear right: what each is heard as ("" for nothing)
# and why. Those that one voice gets wrong are said with another (`voice=` in content/words) instead.
declare -A misheard=()

clips=$(mktemp -d)
trap 'rm -rf "$clips"' EXIT
unzip -q -d "$clips" "$content"/remote/words-*.zip 'words/*'
cd "$clips/words"

words=()
for picture in img_*; do
  word=${picture#img_}
  # Letters and their shapes are not words; a word's shadow is not its picture.
  if ((${#word} > 1)) && [[ $word != *_shadow && -f $word ]]; then words+=("$word"); fi
done
for word in "${!misheard[@]}"; do
  [[ -f $word ]] || { echo "\"$word\" is listed but has no clip"; exit 1; }
done

# One recogniser for each clip, so that what it learnt of the voice from one clip does not help the next.
hear='heard=$("$0" hear "$1") || heard="(the recogniser failed)"; printf "%s\t%s\n" "$1" "$heard"'
heard=$(printf '%s\n' "${words[@]}" | xargs -P 4 -I{} sh -c "$hear" "$playthrough" {})

right=0 missed=0
while IFS=$'\t' read -r word as; do
  if [[ $as == "$word" ]]; then
    right=$((right + 1))
  elif ! [[ -v misheard[$word] && ${misheard[$word]} == "$as" ]]; then
    echo "\"$word\" is heard as ${as:-nothing}"
    missed=$((missed + 1))
  fi
done <<<"$heard"
echo "of ${#words[@]} word clips, $right are heard as themselves and $missed miss"
# The listed words may miss, but not many.
((missed == 0 && right * 100 >= ${#words[@]} * 98))
