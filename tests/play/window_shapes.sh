#!/usr/bin/env bash
# A window wider than 3:4 or taller than 9:21 boxes the game in the middle, as a real window does: the box holds
# just what a window of its size shows, the bars around it are the letterbox colour, and a pixel reaches what is
# drawn there.
set -euo pipefail
bin=$1
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
fail() { echo "$1" >&2 && exit 1; }

# SIZE SHOT [TARGET]: a shot of a battle's first moments, and the pixel of its pause button, which is then tapped.
play() {
    "$bin/heartkeep-drive" --size "$1" - <<END | sed -n 's|.*/Pause ||p'
battle 3 normal
until board == BoardEnemiesStatistics 5
wait 1
tap Fight
wait 2
expect board == none
shot $shots/$2.png
targets
tap ${3:-Pause}
until board == BoardSettings 2
END
}

# WINDOW BOX LEFT TOP: the box's size, and its corner in the window.
for shape in "1280x720 540x720 370 0" "540x1400 540x1260 0 70"; do
    read -r window box left top <<<"$shape"
    at=$(play "$box" box) || fail "$box: the battle did not play"
    [[ $at ]] || fail "$box: there is no pause button"
    aim="$((${at%,*} + left)),$((${at#*,} + top))"
    at=$(play "$window" window "$aim") || fail "$window: a tap at $aim did not pause the battle"
    [[ $at == "$aim" ]] || fail "$window: the pause button is at $at, not at $aim"
    python3 - "$shots" "$window" "$left" "$top" <<'END' || fail "$window: the shot is not the box within its bars"
import struct, sys, zlib

def rows(path):
    """The rows of an 8-bit RGB PNG, and its width."""
    data, pos, packed = open(path, "rb").read(), 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos : pos + 8])
        if kind == b"IHDR":
            width, height, _, color = struct.unpack(">IIBB", data[pos + 8 : pos + 18])
        elif kind == b"IDAT":
            packed += data[pos + 8 : pos + 8 + length]
        pos += 12 + length
    assert color == 2, "not RGB"
    raw, step = zlib.decompress(packed), 3  # bytes to a pixel
    stride, above, lines = width * step, bytearray(width * step), []
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride) if kind else ():
            a, b, c = (line[i - step], above[i], above[i - step]) if i >= step else (0, above[i], 0)
            if kind == 1: line[i] = (line[i] + a) & 255
            elif kind == 2: line[i] = (line[i] + b) & 255
            elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
            else:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        lines.append(bytes(line))
        above = line
    return width, lines

folder, window, left, top = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
boxWidth, box = rows(f"{folder}/box.png")
width, shot = rows(f"{folder}/window.png")
assert f"{width}x{len(shot)}" == window, f"the shot is {width}x{len(shot)}"
bar = bytes([0x1A, 0x18, 0x30])
for y, line in enumerate(shot):
    inside = 0 <= y - top < len(box)
    expected = bar * left + box[y - top] + bar * (width - left - boxWidth) if inside else bar * width
    # Blending may round a shade the other way at another place in the window.
    assert line == expected or all(abs(a - b) <= 2 for a, b in zip(line, expected, strict=True)), f"row {y}"
END
done
