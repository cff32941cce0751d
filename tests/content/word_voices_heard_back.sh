#!/usr/bin/env bash
# Each English word clip, heard on its own by the app's recogniser, must not be heard as another word.
# Hearing nothing is no fault here. The pairs below are too alike for the recogniser with this voice.
set -euo pipefail
playthrough=$(realpath "$1")
content=$(realpath "$2")

declare -A alike=(
  [apple]=purple  # the same "-pple" ending, after one short vowel that it takes for "pur"
  [bag]=bird      # one syllable from b to a voiced stop; the voice's short a fits "ir" as well
  [cow]=hippo     # the aspirated k and the closing "ow" of the voice fit the h and the "o" of hippo
  [hat]=hand      # the same h and vowel; only the ending differs
  [house]=nose    # "-ouse" and "-ose" differ in one vowel glide
  [mouse]=nose    # as house
  [owl]=oval      # the same vowel, and an l after it
  [socks]=shorts  # the same s at both ends of one syllable
)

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
for word in "${!alike[@]}"; do
  [[ -f $word ]] || { echo "\"$word\" is listed but has no clip"; exit 1; }
done

# One recogniser for each clip, so that what it learnt of the voice from one clip does not help the next.
hear='heard=$("$0" hear "$1") || heard="(the recogniser failed)"; printf "%s\t%s\n" "$1" "$heard"'
heard=$(printf '%s\n' "${words[@]}" | xargs -P 4 -I{} sh -c "$hear" "$playthrough" {})

wrong=0 right=0
while IFS=$'\t' read -r word as; do
  [[ $as == "$word" ]] && right=$((right + 1))
  [[ -z $as || $as == "$word" || ${alike[$word]:-} == "$as" ]] && continue
  echo "\"$word\" is heard as \"$as\""
  wrong=$((wrong + 1))
done <<<"$heard"
echo "of ${#words[@]} word clips, $right are heard as themselves and $wrong as another word"
# A recogniser that hears hardly any clip as its word proves nothing.
((wrong == 0 && right * 2 >= ${#words[@]}))
