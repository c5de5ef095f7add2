#!/usr/bin/env python3
"""Synthesise Zifarion's background waltz and store it as resources/music/WAVE_0.wav.

The tune ("Evening Numbers", a calm waltz in A minor with a middle part in
C major) is written below as plain data and rendered with the Python standard
library only: a soft flute-like melody, an FM electric piano playing the
"oom-pah-pah" chords, a plucked bass and a quiet string pad, plus a small
Schroeder reverb.

The piece is meant to loop forever.  Every note is rendered into a circular
buffer exactly one loop long, so tails that ring past the end continue at the
start, and the reverb is run over the periodic signal until it reaches its
steady state.  The result is one period of an endless signal: value and slope
match across the loop point by construction.

sox then encodes the samples as mono 16 kHz IMA ADPCM.  The file layout is
fixed (see EXPECTED below); the script checks it field by field and stops with
an error if anything differs.

Usage: python3 tools/make_music.py        (needs sox on PATH)
"""

import array
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

SR = 16000                      # sample rate, Hz
LOOP = 868119                   # samples in one pass of the loop (~54.26 s)
BARS = 32                       # 3/4 bars in one pass
BAR = LOOP / BARS               # samples per bar (~1.696 s, about 106 beats/min)
BEAT = BAR / 3
PEAK_DBFS = -3.0
NYQUIST_GUARD = 7200.0          # partials above this are dropped (no aliasing)

SAMPLES_PER_BLOCK = 505
BLOCK_ALIGN = 256
BLOCKS = -(-LOOP // SAMPLES_PER_BLOCK)          # 1720
CODED = BLOCKS * SAMPLES_PER_BLOCK              # 868600 samples in the data blocks
PAD = CODED - LOOP                              # 481 samples filling the last block

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "music", "WAVE_0.wav")

TWO_PI = 2.0 * math.pi

# --------------------------------------------------------------------------
# The score.  One entry per bar: (chord, melody).  Melody notes are written
# as NAME:BEATS, e.g. "G#4:1" or "E5:0.5".  The last bar (E7) leads straight
# back into the first (A minor), so the loop closes like a repeat sign.
# --------------------------------------------------------------------------
SCORE = [
    # A - the theme
    ("Am", "A4:1 C5:1 E5:1"),
    ("Dm", "F5:2 E5:1"),
    ("G",  "D5:1 B4:1 G4:1"),
    ("C",  "C5:2 G4:1"),
    ("F",  "A4:1 C5:1 F5:1"),
    ("Dm", "E5:1 D5:1 A4:1"),
    ("E",  "B4:2 E5:1"),
    ("E7", "D5:1 B4:1 G#4:1"),
    # A' - the theme climbs higher and closes in A minor
    ("Am", "A4:1 C5:1 E5:1"),
    ("Dm", "F5:2 A5:1"),
    ("G7", "G5:1 F5:1 D5:1"),
    ("C",  "E5:3"),
    ("F",  "C5:1 F5:1 A5:1"),
    ("Dm", "G5:1 F5:1 D5:1"),
    ("E7", "E5:1 D5:1 B4:1"),
    ("Am", "A4:3"),
    # B - the brighter middle part in C major
    ("C",  "G5:2 E5:1"),
    ("G",  "D5:2 B4:1"),
    ("Am", "C5:1 E5:1 A5:1"),
    ("Em", "G5:2 E5:1"),
    ("F",  "F5:1 A5:1 C6:1"),
    ("C",  "G5:1.5 E5:0.5 C5:1"),
    ("Dm", "F5:1 E5:1 D5:1"),
    ("E7", "E5:1 B4:1 G#4:1"),
    # A'' - the theme again, lightly ornamented, ending on the dominant
    ("Am", "A4:1 C5:1 E5:1"),
    ("Dm", "F5:1 G5:0.5 F5:0.5 E5:1"),
    ("G",  "D5:1 B4:1 G4:1"),
    ("C",  "C5:2 E5:1"),
    ("F",  "A5:1.5 G5:0.5 F5:1"),
    ("Dm", "E5:1 D5:1 C5:1"),
    ("E",  "B4:2 E5:1"),
    ("E7", "D5:1 B4:1 G#4:1"),
]

# chord -> (bass note, voicing for the off-beat chords and the pad)
CHORDS = {
    "Am": ("A2", "A3 C4 E4"),
    "Dm": ("D3", "A3 D4 F4"),
    "G":  ("G2", "B3 D4 G4"),
    "G7": ("G2", "B3 D4 F4"),
    "C":  ("C3", "C4 E4 G4"),
    "F":  ("F2", "A3 C4 F4"),
    "E":  ("E2", "G#3 B3 E4"),
    "E7": ("E2", "G#3 B3 D4"),
    "Em": ("E2", "G3 B3 E4"),
}

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'A4' -> 440.0 Hz, 'G#3', 'Bb2' are accepted."""
    step = NOTE_INDEX[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + step
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


# --------------------------------------------------------------------------
# Envelopes and voices.  Each voice returns a list of floats that starts and
# ends at exactly zero (raised-cosine attack and release).
# --------------------------------------------------------------------------
def fade(i, n):
    """Raised-cosine ramp 0..1 over n samples."""
    if i >= n:
        return 1.0
    return 0.5 - 0.5 * math.cos(math.pi * i / n)


def voice(dur, release, vel, sample):
    """One note: sample(i, t) gives the tone and its envelope at sample i;
    the note then rings for `release` seconds while fading to zero."""
    n_on = int(dur * SR)
    n_rel = int(release * SR)
    out = [0.0] * (n_on + n_rel)
    for i in range(len(out)):
        s, env = sample(i, i / SR)
        if i >= n_on:
            env *= 1.0 - fade(i - n_on, n_rel)
        out[i] = vel * env * s
    return out


def flute(freq, dur, vel):
    """Soft flute-like melody voice with delayed vibrato."""
    attack = int(0.045 * SR)
    parts = [(k, a) for k, a in ((1, 1.0), (2, 0.40), (3, 0.17), (4, 0.08), (5, 0.035))
             if k * freq < NYQUIST_GUARD]
    step = TWO_PI * freq / SR
    sin = math.sin
    phase = 0.0

    def sample(i, t):
        nonlocal phase
        vib_depth = 0.0032 * min(1.0, max(0.0, (t - 0.18) / 0.35))
        phase += step * (1.0 + vib_depth * sin(TWO_PI * 5.1 * t))
        s = 0.0
        for k, a in parts:
            s += a * sin(k * phase)
        return s, fade(i, attack) * (0.82 + 0.18 * math.exp(-t / 0.12)) * math.exp(-t / 4.0)

    return voice(dur, 0.28, vel, sample)


def epiano(freq, dur, vel):
    """FM electric piano for the off-beat chords."""
    attack = int(0.006 * SR)
    w = TWO_PI * freq / SR
    sin = math.sin
    exp = math.exp

    def sample(i, t):
        index = 1.1 * exp(-t / 0.22) + 0.18
        return sin(w * i + index * sin(w * i)), fade(i, attack) * exp(-t / 0.8)

    return voice(dur, 0.14, vel, sample)


def bass(freq, dur, vel):
    """Round plucked bass."""
    attack = int(0.012 * SR)
    w = TWO_PI * freq / SR
    sin = math.sin
    exp = math.exp

    def sample(i, t):
        x = w * i
        bright = exp(-t / 0.18)
        s = sin(x) + (0.22 + 0.25 * bright) * sin(2 * x) + 0.10 * bright * sin(3 * x)
        return s, fade(i, attack) * exp(-t / 1.1)

    return voice(dur, 0.2, vel, sample)


def pad(freq, dur, vel):
    """Quiet string pad: two slightly detuned oscillators, slow swell."""
    attack = int(0.45 * SR)
    w1 = TWO_PI * freq * 0.9985 / SR
    w2 = TWO_PI * freq * 1.0015 / SR
    sin = math.sin

    def sample(i, t):
        a = w1 * i
        b = w2 * i
        s = sin(a) + sin(b) + 0.22 * (sin(2 * a) + sin(2 * b)) + 0.08 * (sin(3 * a) + sin(3 * b))
        return s, fade(i, attack)

    return voice(dur, 0.6, vel, sample)


# --------------------------------------------------------------------------
# Rendering
# --------------------------------------------------------------------------
def add_circular(buf, start, samples):
    """Mix samples into the loop buffer, wrapping past the end to the start."""
    n = len(buf)
    start %= n
    first = min(len(samples), n - start)
    for i in range(first):
        buf[start + i] += samples[i]
    pos = 0
    for i in range(first, len(samples)):
        buf[pos] += samples[i]
        pos += 1
        if pos == n:
            pos = 0


def parse_melody(text):
    notes = []
    for token in text.split():
        name, beats = token.split(":")
        notes.append((name, float(beats)))
    return notes


def render_score():
    buf = [0.0] * LOOP
    beat_s = BEAT / SR
    for bar_no, (chord, melody) in enumerate(SCORE):
        bar_start = bar_no * BAR
        # the second and fourth sections are played a touch fuller
        section = bar_no // 8
        lift = (1.0, 1.08, 1.04, 1.0)[section]

        # melody
        pos = 0.0
        total = sum(b for _, b in parse_melody(melody))
        if abs(total - 3.0) > 1e-9:
            raise SystemExit(f"bar {bar_no + 1}: melody lasts {total} beats, not 3")
        for name, beats in parse_melody(melody):
            accent = 1.0 if pos == 0.0 else 0.86
            start = round(bar_start + pos * BEAT)
            add_circular(buf, start, flute(pitch(name), beats * beat_s * 0.97, 0.50 * accent * lift))
            pos += beats

        bass_note, voicing = CHORDS[chord]
        voicing = voicing.split()
        # bass on the downbeat
        add_circular(buf, round(bar_start), bass(pitch(bass_note), 1.6 * beat_s, 0.42 * lift))
        # chords on beats two and three
        for beat_no in (1, 2):
            start = round(bar_start + beat_no * BEAT)
            vel = (0.105 if beat_no == 1 else 0.09) * lift
            for name in voicing:
                add_circular(buf, start, epiano(pitch(name), 0.62 * beat_s, vel))
        # pad through the whole bar
        for name in voicing:
            add_circular(buf, round(bar_start), pad(pitch(name), 3 * beat_s, 0.018 * lift))
    return buf


class Comb:
    def __init__(self, delay, feedback, damp):
        self.buf = [0.0] * delay
        self.pos = 0
        self.feedback = feedback
        self.damp = damp
        self.store = 0.0

    def run(self, x):
        buf, fb, damp = self.buf, self.feedback, self.damp
        n = len(buf)
        pos = self.pos
        store = self.store
        out = [0.0] * len(x)
        for i, v in enumerate(x):
            y = buf[pos]
            store = y * (1.0 - damp) + store * damp
            buf[pos] = v + store * fb
            out[i] = y
            pos += 1
            if pos == n:
                pos = 0
        self.pos, self.store = pos, store
        return out


def allpass(x, delay, g):
    buf = [0.0] * delay
    pos = 0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        b = buf[pos]
        y = -g * v + b
        buf[pos] = v + g * y
        out[i] = y
        pos += 1
        if pos == delay:
            pos = 0
    return out


def reverb(x, wet=0.17):
    """Schroeder reverb applied to a periodic signal.

    Five seconds of the loop's end are fed in first so that the reverb starts
    in its steady state; the reverb tail (< 1.5 s) is long gone by then.
    """
    warm = 5 * SR
    feed = x[-warm:] + x
    combs = [Comb(d, 0.80, 0.28) for d in (557, 593, 641, 683)]
    acc = [0.0] * len(feed)
    for c in combs:
        for i, v in enumerate(c.run(feed)):
            acc[i] += v
    acc = [v * 0.25 for v in acc]
    acc = allpass(acc, 173, 0.5)
    acc = allpass(acc, 59, 0.5)
    acc = acc[warm:]
    return [d + wet * r for d, r in zip(x, acc)]


def finish(x):
    """Remove DC and normalise the peak to PEAK_DBFS; return int16 samples."""
    mean = sum(x) / len(x)
    x = [v - mean for v in x]
    peak = max(abs(v) for v in x)
    gain = 32767.0 * 10.0 ** (PEAK_DBFS / 20.0) / peak
    return array.array("h", (int(round(v * gain)) for v in x))


# --------------------------------------------------------------------------
# Encoding and the file check
# --------------------------------------------------------------------------
EXPECTED = {
    "riff_size": 440372,
    "fmt_size": 20,
    "format": 0x0011,
    "channels": 1,
    "rate": SR,
    "avg_bytes": 8111,
    "block_align": BLOCK_ALIGN,
    "bits": 4,
    "cb_size": 2,
    "samples_per_block": SAMPLES_PER_BLOCK,
    "fact_size": 4,
    "fact_samples": LOOP,
    "data_size": BLOCKS * BLOCK_ALIGN,     # 440320
    "file_size": 440380,
}


def parse_header(blob):
    """Parse the fixed RIFF layout: RIFF/WAVE, fmt (20), fact (4), data."""
    if blob[0:4] != b"RIFF" or blob[8:12] != b"WAVE":
        raise ValueError("not a RIFF WAVE file")
    if blob[12:16] != b"fmt " or blob[40:44] != b"fact" or blob[52:56] != b"data":
        raise ValueError("chunks are not fmt/fact/data in the expected places: %r %r %r"
                         % (blob[12:16], blob[40:44], blob[52:56]))
    (riff_size,) = struct.unpack_from("<I", blob, 4)
    (fmt_size, fmt_tag, channels, rate, avg_bytes, block_align, bits,
     cb_size, spb) = struct.unpack_from("<IHHIIHHHH", blob, 16)
    fact_size, fact_samples = struct.unpack_from("<II", blob, 44)
    (data_size,) = struct.unpack_from("<I", blob, 56)
    return {
        "riff_size": riff_size, "fmt_size": fmt_size, "format": fmt_tag,
        "channels": channels, "rate": rate, "avg_bytes": avg_bytes,
        "block_align": block_align, "bits": bits, "cb_size": cb_size,
        "samples_per_block": spb, "fact_size": fact_size,
        "fact_samples": fact_samples, "data_size": data_size,
        "file_size": len(blob),
    }


def build_header():
    return (b"RIFF" + struct.pack("<I", EXPECTED["riff_size"]) + b"WAVE"
            + b"fmt " + struct.pack("<IHHIIHHHH", 20, 0x0011, 1, SR, 8111,
                                    BLOCK_ALIGN, 4, 2, SAMPLES_PER_BLOCK)
            + b"fact" + struct.pack("<II", 4, LOOP)
            + b"data" + struct.pack("<I", EXPECTED["data_size"]))


def check_layout(blob):
    got = parse_header(blob)
    bad = {k: (got[k], v) for k, v in EXPECTED.items() if got[k] != v}
    if bad:
        raise SystemExit("WAVE_0.wav has the wrong layout (got, expected): %r" % bad)


def tail_padding(pcm):
    """Samples that fill the last ADPCM block after the loop's end.

    Players that honour the fact chunk never play them.  Players that play
    whole blocks do; for them the padding continues the start of the piece and
    cross-fades into the bars just before the loop point, so the jump back to
    the first sample stays smooth as well.
    """
    out = array.array("h")
    for k in range(PAD):
        w = 0.5 - 0.5 * math.cos(math.pi * (k + 1) / (PAD + 1))
        v = (1.0 - w) * pcm[k] + w * pcm[LOOP - PAD + k]
        out.append(int(round(v)))
    return out


def encode(pcm, workdir):
    src = os.path.join(workdir, "loop_pcm.wav")
    dst = os.path.join(workdir, "loop_ima.wav")
    with wave.open(src, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        samples = pcm + tail_padding(pcm)
        if sys.byteorder == "big":
            samples.byteswap()
        w.writeframes(samples.tobytes())
    # -D: no dither, so the output is the same on every run
    subprocess.run(["sox", "-D", "-R", src, "-e", "ima-adpcm", dst], check=True)
    with open(dst, "rb") as f:
        blob = bytearray(f.read())
    # sox writes RIFF/fmt/fact/data; put our header in front of its blocks in
    # any case so that the fact chunk names the loop length, not the padded one.
    data_at = blob.find(b"data", 12)
    if data_at < 0:
        raise SystemExit("sox output has no data chunk")
    (size,) = struct.unpack_from("<I", blob, data_at + 4)
    data = bytes(blob[data_at + 8:data_at + 8 + size])
    if len(data) != EXPECTED["data_size"]:
        raise SystemExit("sox wrote %d bytes of ADPCM data, expected %d"
                         % (len(data), EXPECTED["data_size"]))
    return build_header() + data


def decode(path, workdir):
    raw = os.path.join(workdir, "decoded.raw")
    subprocess.run(["sox", path, "-t", "raw", "-e", "signed", "-b", "16",
                    "-L", raw], check=True)
    out = array.array("h")
    with open(raw, "rb") as f:
        out.frombytes(f.read())
    if sys.byteorder == "big":
        out.byteswap()
    return out


def verify_audio(original, decoded):
    """Check the decoded file: length, level, DC and a smooth loop point."""
    if len(decoded) < LOOP:
        raise SystemExit("decoded only %d samples" % len(decoded))
    loop = decoded[:LOOP]
    peak = max(abs(v) for v in loop)
    peak_db = 20 * math.log10(peak / 32768.0)
    dc = sum(loop) / LOOP
    rms = math.sqrt(sum(v * v for v in loop) / LOOP)
    err = math.sqrt(sum((a - b) ** 2 for a, b in zip(loop, original)) / LOOP)
    snr = 20 * math.log10(rms / err)

    diffs = sorted(abs(loop[i + 1] - loop[i]) for i in range(LOOP - 1))
    p999 = diffs[int(0.999 * len(diffs))]
    jump = abs(loop[0] - loop[-1])
    slope_change = abs((loop[1] - loop[0]) - (loop[-1] - loop[-2]))
    curvature = sorted(abs(loop[i + 1] - 2 * loop[i] + loop[i - 1]) for i in range(1, LOOP - 1))
    c999 = curvature[int(0.999 * len(curvature))]
    whole_jump = abs(decoded[0] - decoded[-1])

    print("  decoded: %d samples, peak %.2f dBFS, rms %.1f dBFS, DC %.2f, ADPCM SNR %.1f dB"
          % (len(decoded), peak_db, 20 * math.log10(rms / 32768.0), dc, snr))
    print("  loop point: last %d -> first %d (step %d; 99.9%% of steps <= %d), "
          "slope change %d (99.9%% <= %d); whole-block loop step %d"
          % (loop[-1], loop[0], jump, p999, slope_change, c999, whole_jump))
    problems = []
    if not -4.0 <= peak_db <= -2.0:
        problems.append("peak level %.2f dBFS" % peak_db)
    if abs(dc) > 30:
        problems.append("DC offset %.1f" % dc)
    if jump > p999:
        problems.append("step at the loop point")
    if slope_change > c999:
        problems.append("slope break at the loop point")
    if whole_jump > p999:
        problems.append("step at the end of the last block")
    if snr < 20:
        problems.append("ADPCM SNR only %.1f dB" % snr)
    if problems:
        raise SystemExit("audio check failed: " + "; ".join(problems))


def main():
    if shutil.which("sox") is None:
        raise SystemExit("sox not found (tools/setup.sh installs it)")
    print("rendering %d bars of 3/4 (%d samples, %.2f s at %d Hz)..."
          % (BARS, LOOP, LOOP / SR, SR))
    dry = render_score()
    print("adding reverb...")
    pcm = finish(reverb(dry))
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        print("encoding with sox (IMA ADPCM)...")
        blob = encode(pcm, tmp)
        # IMA ADPCM rounds with a small bias; measure it once and encode again
        # with the opposite offset so the decoded loop has no DC.
        probe = os.path.join(tmp, "probe.wav")
        with open(probe, "wb") as f:
            f.write(blob)
        bias = sum(decode(probe, tmp)[:LOOP]) / LOOP
        if abs(bias) >= 1.0:
            shift = int(round(bias))
            pcm = array.array("h", (v - shift for v in pcm))
            blob = encode(pcm, tmp)
        check_layout(blob)
        with open(OUT, "wb") as f:
            f.write(blob)
        with open(OUT, "rb") as f:
            check_layout(f.read())
        print("checking the decoded file...")
        verify_audio(pcm, decode(OUT, tmp))
    print("wrote %s (%d bytes: IMA ADPCM, mono, %d Hz, %d samples = %.3f s)"
          % (os.path.relpath(OUT, os.getcwd()), EXPECTED["file_size"], SR, LOOP, LOOP / SR))


if __name__ == "__main__":
    main()
