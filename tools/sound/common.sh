# What the two renderers share. Needs SOUND_FONT, a General MIDI sound font.
set -euo pipefail
export LC_ALL=C
export SOX_OPTS="-R -V1" # The same noise and dither on every run, and no warnings.
export OMP_NUM_THREADS=1 # The build already runs clips side by side.
export SDL_AUDIODRIVER=dummy # Or fluidsynth looks for a sound server.

readonly rate=44100
readonly ceiling=-3 # dB. Leaves room for the encoder's overshoot and for clips that sound together.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$source: $*" >&2
    exit 1
}

# perform SCORE WAV: plays an ABC score, dry, and leaves its MIDI file at $work/score.mid.
perform() {
    local report
    report=$(abc2midi "$1" -o "$work/score.mid" 2>&1) || fail "$report"
    [[ $report != *Error* && $report != *Warning* ]] || fail "$report"

    # Loading the font without a reset reads only the instruments that the score uses.
    echo "load $SOUND_FONT 0" >"$work/commands"
    if [[ $(<"$1") == *"%%MIDI drumon"* ]]; then echo "select 9 1 128 0" >>"$work/commands"; fi # The standard kit.
    fluidsynth -niq -f "$work/commands" -R0 -C0 -r $rate -z 4096 -O float \
        -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 -o synth.polyphony=96 \
        -o synth.default-soundfont= -o player.reset-synth=0 -F "$2" "$work/score.mid" >/dev/null
}

# encode WAV MEASURE DB QUALITY OGG: brings one of sox's statistics to DB, or as near as the ceiling allows.
encode() {
    local gain
    gain=$(sox "$1" -n stats 2>&1 | awk -v measure="$2" -v target="$3" -v ceiling=$ceiling '
        /^Pk lev dB/ { room = ceiling - $4 }
        index($0, measure) == 1 { wanted = target - $4 }
        END { print (wanted < room ? wanted : room) }')
    sox -D "$1" -C "$4" "$5" gain "$gain"
}
