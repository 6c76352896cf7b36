#!/usr/bin/env python3
"""Writes the game's sounds as WAV files with the runner and measures them: the music loops
without a jump at its seam and lasts at least 45 s, each effect is under 400 ms and not silent,
nothing reaches full scale, the music peaks below every effect, and the dial's click takes all
differ. Measures with sox where it can. Usage: check_sounds.py SEVENROOMS_PLAY OUTPUT_DIR"""
import array
import glob
import os
import re
import subprocess
import sys
import wave


def samples(path):
    with wave.open(path) as w:
        assert w.getnchannels() == 1 and w.getsampwidth() == 2, path
        data = array.array('h', w.readframes(w.getnframes()))
        return w.getframerate(), [s / 32768 for s in data]


def sox_stats(path):
    out = subprocess.run(['sox', path, '-n', 'stats'], capture_output=True, text=True,
                         check=True).stderr
    stats = {}
    for line in out.splitlines():
        m = re.match(r'(Pk lev dB|RMS lev dB|Length s)\s+(\S+)', line)
        if m:
            stats[m.group(1)] = float(m.group(2))
    return stats


def main():
    play, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    for old in glob.glob(os.path.join(folder, '*.wav')):
        os.remove(old)
    subprocess.run([play, '--sounds', folder], check=True)
    problems = []

    def check(ok, what):
        if not ok:
            problems.append(what)

    music = os.path.join(folder, 'bgSound.wav')
    effects = [os.path.join(folder, n) for n in ('Button.wav', 'object.wav')]
    clicks = sorted(glob.glob(os.path.join(folder, 'click-*.wav')))
    check(os.path.exists(music), 'no music written')
    check(len(clicks) >= 2, f'{len(clicks)} click takes written, want several')
    stats = {p: sox_stats(p) for p in [music] + effects + clicks}

    for path, s in stats.items():
        name = os.path.basename(path)
        check(s['Pk lev dB'] < -0.1, f'{name} reaches full scale ({s["Pk lev dB"]} dB)')
        check(s['RMS lev dB'] > -45, f'{name} is all but silent ({s["RMS lev dB"]} dB)')

    check(stats[music]['Length s'] >= 45, f'the music lasts {stats[music]["Length s"]} s')
    for path in effects + clicks:
        length = stats[path]['Length s']
        check(length < 0.4, f'{os.path.basename(path)} lasts {length} s')
        check(stats[music]['Pk lev dB'] < stats[path]['Pk lev dB'],
              f'the music peaks above {os.path.basename(path)}')

    # The seam: the step from the last sample back to the first is no larger than the largest
    # step inside the loop, and like the steps next to it.
    _, m = samples(music)
    steps = [abs(b - a) for a, b in zip(m, m[1:])]
    seam = abs(m[0] - m[-1])
    check(seam <= max(steps), f'the loop jumps at its seam ({seam:.4f} > {max(steps):.4f})')
    near = max(steps[:4] + steps[-4:])
    check(seam <= 3 * near + 1e-3, f'the seam step {seam:.4f} stands out from {near:.4f}')

    takes = [samples(p)[1] for p in clicks]
    for i in range(len(takes)):
        for j in range(i + 1, len(takes)):
            diff = max(abs(a - b) for a, b in zip(takes[i], takes[j]))
            check(diff > 0.01, f'click takes {i + 1} and {j + 1} sound the same')

    for p in problems:
        print('FAIL:', p)
    for path, s in stats.items():
        print(f'{os.path.basename(path):14} {s["Length s"]:7.3f} s  peak {s["Pk lev dB"]:6.2f} dB'
              f'  rms {s["RMS lev dB"]:6.2f} dB')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
