#!/usr/bin/env bash
# Builds every sound effect and the music loop in assets/Audio from plain sox synth tones,
# so the audio can be remade or retuned without any outside samples.
# Effects: 16-bit PCM mono 44.1 kHz, peak about -3 dBFS. Music: stereo Ogg Vorbis, seamless loop.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/assets/Audio"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

rate=44100
export SOX_OPTS="-R"  # repeatable noise and dither, so a rebuild gives the same files
float=(-e floating-point -b 32)

# Timbres as "ratio:amplitude" partial lists.
pure="1:1"
soft="1:0.8 2:0.15 3:0.05"
bell="1:0.6 2:0.25 3:0.1 4.2:0.05"
glass="1:0.7 2.76:0.2 5.4:0.1"
hollow="1:0.6 3:0.25 5:0.1 7:0.05"

calc() { awk "BEGIN { printf \"%.4f\", $1 }"; }

# Scales a frequency or an "f1-f2" sweep by a partial ratio.
scaled() {
  local freq=$1 ratio=$2
  if [[ $freq == *-* ]]; then
    echo "$(calc "${freq%-*} * $ratio")-$(calc "${freq#*-} * $ratio")"
  else
    calc "$freq * $ratio"
  fi
}

# tone START DUR FREQ CURVE GAIN "PARTIALS" [effects...] -> prints the new file's path.
# CURVE is a sox fade shape decaying over the whole tone (l like a pluck, L a slower pluck,
# q/t/h ring longer),
# or a full quoted fade spec such as "h 1.2 5.5 2.2" for a swell.
tone() {
  local start=$1 dur=$2 freq=$3 curve=$4 gain=$5 parts=$6
  shift 6
  local file n=0 synth=() weights="" envelope
  file=$(mktemp -p "$work" tXXXXXX.wav)  # tones are made in subshells, so no shared counter
  local length=$dur tail=()
  if [ ${#curve} -gt 1 ]; then read -r -a envelope <<<"$curve"
  elif [ "$curve" = L ]; then
    # half-rate pluck: decay over twice the length, then cut with a short fade
    length=$(calc "$dur * 2")
    envelope=(l 0.004 "$length" "$(calc "$length - 0.004")")
    tail=(trim 0 "$dur" fade t 0 "$dur" 0.02)
  else envelope=("$curve" 0.004 "$dur" "$(calc "$dur - 0.004")"); fi
  for p in $parts; do
    n=$((n + 1))
    synth+=(sine "$(scaled "$freq" "${p%%:*}")")
    weights+="${n}v${p##*:},"
  done
  sox -r "$rate" -c "$n" -n -c 1 "${float[@]}" "$file" synth "$length" "${synth[@]}" \
    remix "${weights%,}" fade "${envelope[@]}" "${tail[@]}" \
    vol "$gain" "$@" pad "$start"
  echo "$file"
}

# mix OUT FILES... : sums the files at their own gains, scaled by 1/n so the sum cannot clip
# (callers normalise afterwards).
mix() {
  local target=$1 args=() share
  shift
  share=$(awk "BEGIN { printf \"%.6f\", 1 / $# }")
  for f in "$@"; do args+=(-v "$share" "$f"); done
  if [ $# -eq 1 ]; then cp "$1" "$target"; else sox -m "${args[@]}" "${float[@]}" "$target"; fi
}

# effect NAME FILES... : mixes, soft-edges and normalises one effect into assets/Audio.
effect() {
  local name=$1
  shift
  mix "$work/$name.mix.wav" "$@"
  sox "$work/$name.mix.wav" -r "$rate" -c 1 -b 16 -e signed-integer "$out/$name.wav" \
    fade q 0.002 -0 0.008 norm -3
}

effects() {
  effect button_click \
    "$(tone 0 0.07 1150-700 l 1 "$pure" lowpass 4000)" \
    "$(tone 0 0.03 2300 l 0.15 "$pure")"
  effect appear \
    "$(tone 0 0.15 520-880 L 1 "$soft")"
  effect shop_appear \
    "$(tone 0 0.14 783.99 l 0.8 "$bell")" \
    "$(tone 0.05 0.16 1046.5 l 1 "$bell")"
  effect popup_open \
    "$(tone 0 0.2 330-660 L 1 "$hollow" lowpass 2500)" \
    "$(tone 0.06 0.16 1046.5 l 0.35 "$bell")"
  effect screen_fade \
    "$(noise_whoosh)"
  effect tooltip_pop \
    "$(tone 0 0.09 600-1400 l 1 "$pure")" \
    "$(tone 0.03 0.06 1400 l 0.3 "$bell")"
  effect level_locked \
    "$(tone 0 0.18 180-90 l 1 "$soft" lowpass 600)" \
    "$(thud)"
  effect word_row_appear \
    "$(tone 0 0.045 1760 l 1 "$pure")" \
    "$(tone 0 0.03 3520 l 0.2 "$pure")"
  effect word_correct \
    "$(tone 0 0.2 1046.5 l 1 "$bell")" \
    "$(tone 0 0.2 523.25 l 0.3 "$soft")" \
    "$(tone 0.09 0.26 1567.98 l 1 "$bell")" \
    "$(tone 0.09 0.26 783.99 l 0.3 "$soft")"
  effect word_incorrect \
    "$(tone 0 0.14 311.13 L 0.8 "$hollow" lowpass 1400)" \
    "$(tone 0.12 0.2 233.08-207.65 L 1 "$hollow" lowpass 1200)"
  local notes
  mapfile -t notes < <(level_complete_notes)
  effect level_complete "${notes[@]}"
  effect reveal_letter \
    "$(tone 0 0.12 2093 l 0.7 "$pure")" \
    "$(tone 0.04 0.12 2637 l 0.6 "$pure")" \
    "$(tone 0.08 0.14 3136 l 0.5 "$pure")" \
    "$(tone 0.12 0.18 3951 l 0.4 "$pure")" \
    "$(tone 0 0.3 1046.5 l 0.3 "$bell")"
  effect reward_get \
    "$(tone 0 0.22 1975.5 l 0.9 "$glass" lowpass 9000)" \
    "$(tone 0.07 0.25 2637 l 1 "$glass" lowpass 9000)" \
    "$(tone 0.14 0.2 2349.3 l 0.7 "$glass" lowpass 9000)" \
    "$(tone 0.2 0.2 2637 l 0.8 "$glass" lowpass 9000)"
  effect hint_granted \
    "$(tone 0 0.3 440-1760 "h 0.12 0.3 0.18" 0.8 "$soft" tremolo 18 40)" \
    "$(tone 0.22 0.2 1760 l 0.7 "$bell")" \
    "$(tone 0.26 0.16 2637 l 0.4 "$bell")"
}

# A soft half-second whoosh: band-limited pink noise swelling in and out, with a slow phaser sweep.
noise_whoosh() {
  local file="$work/whoosh.wav"
  sox -r "$rate" -n -c 1 "${float[@]}" "$file" synth 0.5 pinknoise \
    highpass 250 lowpass 1400 phaser 0.8 0.74 3 0.4 0.5 -t fade h 0.22 0.5 0.28
  echo "$file"
}

# The dull body of a locked tap: a very short, low-passed noise burst.
thud() {
  local file="$work/thud.wav"
  sox -r "$rate" -n -c 1 "${float[@]}" "$file" synth 0.03 brownnoise \
    lowpass 400 fade l 0.002 0.03 0.028 vol 0.5
  echo "$file"
}

level_complete_notes() {
  local i=0
  for f in 523.25 659.26 783.99 1046.5; do
    tone "$(calc "$i * 0.1")" 0.35 "$f" l 0.8 "$bell"
    i=$((i + 1))
  done
  for f in 1046.5 1318.51 1567.98; do tone 0.42 0.6 "$f" t 0.55 "$bell"; done
  tone 0.42 0.6 523.25 t 0.3 "$soft"
}

# Music: I-vi-IV-V pad in C with a bell arpeggio, 4 s per chord, played twice (32 s).
chord_len=4
loop_len=32
pads=("130.81 196.00 329.63 493.88" "110.00 164.81 261.63 392.00"
      "87.31 130.81 220.00 329.63" "98.00 146.83 246.94 440.00")
arps=("523.25 659.26 783.99 987.77" "440.00 523.25 659.26 783.99"
      "349.23 440.00 523.25 659.26" "392.00 493.88 587.33 880.00")
patterns=("0 2 1 3 2 1 3 2" "0 1 2 3 - 2 1 -")
left=()
right=()

# pad_chord START "FREQS": two slightly detuned voices per note, one leaning to each side.
pad_chord() {
  local start=$1 a b
  for f in $2; do
    a=$(tone "$start" 5.5 "$f" "h 1.2 5.5 2.2" 0.3 "$soft" lowpass 1800)
    b=$(tone "$start" 5.5 "$(calc "$f * 1.003")" "h 1.2 5.5 2.2" 0.3 "$soft" lowpass 1800)
    left+=("$a" "$(quieter "$b")")
    right+=("$b" "$(quieter "$a")")
  done
}

quieter() {
  local file="${1%.wav}q.wav"
  sox "$1" "$file" vol 0.55
  echo "$file"
}

# arp_bar START "FREQS" "PATTERN": eighth notes (0.5 s), alternately panned a little.
arp_bar() {
  local start=$1 step=0 t note notes
  read -r -a notes <<<"$2"
  for idx in $3; do
    t=$(calc "$start + $step * 0.5")
    step=$((step + 1))
    [ "$idx" = "-" ] && continue
    note=$(tone "$t" 1.6 "${notes[$idx]}" l 0.4 "$bell")
    if ((step % 2)); then left+=("$note"); right+=("$(quieter "$note")")
    else right+=("$note"); left+=("$(quieter "$note")"); fi
  done
}

music() {
  local bar=0
  for pass in 0 1; do
    for c in 0 1 2 3; do
      pad_chord "$((bar * chord_len))" "${pads[$c]}"
      arp_bar "$((bar * chord_len))" "${arps[$c]}" "${patterns[$pass]}"
      bar=$((bar + 1))
    done
  done
  mix "$work/left.wav" "${left[@]}"
  mix "$work/right.wav" "${right[@]}"
  sox -M "$work/left.wav" "$work/right.wav" "${float[@]}" "$work/stereo.wav" \
    norm -8 reverb 45 50 90 100 15 pad 0 2
  wrap_loop "$work/stereo.wav" "$work/loop.wav"
  sox "$work/loop.wav" -b 16 "$work/loop16.wav" norm -4
  sox "$work/loop16.wav" -C 3 "$out/music_loop.ogg"
}

# Folds everything after the loop end back onto the start, so the loop point is seamless.
wrap_loop() {
  sox "$1" "$work/body.wav" trim 0 "$loop_len"
  sox "$1" "$work/tail.wav" trim "$loop_len"
  sox -m -v 0.5 "$work/body.wav" -v 0.5 "$work/tail.wav" "${float[@]}" "$2"
}

effects
music
echo "make-sounds: wrote $(find "$out" -type f | wc -l) files to $out"
