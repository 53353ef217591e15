# A toy throat: a buzz and some breath, through a mouth of two resonances. Prints samples in sox's text format.
#   pitches, vowels  comma-separated frequencies in Hz that the pitch and the lower resonance glide through
#   breath           from 0, all buzz, to 1, all noise
#   trill            how often a second the voice flutters, or 0

function glide(points, count, progress,    at, before) {
    at = 1 + progress * (count - 1)
    before = int(at)
    return points[before] + (points[before + 1] - points[before]) * (at - before)
}

# One step of a state-variable band-pass filter.
function resonate(id, input, hz) {
    step = 2 * sin(pi * hz / rate)
    low[id] += step * band[id]
    band[id] += step * (input - low[id] - 0.3 * band[id])
    return band[id]
}

# Awk's own generator differs from one awk to the next.
function noise() {
    seed = seed * 16807 % 2147483647
    return seed / 1073741823.5 - 1
}

BEGIN {
    pi = atan2(0, -1)
    seed = 12345
    pitchCount = split(pitches, pitch, ",")
    vowelCount = split(vowels, vowel, ",")
    total = int(seconds * rate)
    print "; Sample Rate " rate
    print "; Channels 1"
    for (i = 0; i < total; i++) {
        progress = i / total
        flutter = sin(2 * pi * trill * i / rate)
        phase += 2 * pi * glide(pitch, pitchCount, progress) * (1 + 0.03 * flutter) / rate
        buzz = atan2(0.8 * sin(phase), 1 - 0.8 * cos(phase)) # A sawtooth with its edge rounded, so it cannot alias.
        throat = (1 - breath) * buzz + breath * noise()
        hz = glide(vowel, vowelCount, progress)
        swell = sin(pi * progress ^ 0.6) * (1 + 0.5 * flutter)
        printf "0 %.6f\n", 0.05 * swell * (resonate(1, throat, hz) + 0.5 * resonate(2, throat, 1.4 * hz + 800))
    }
}
