#!/usr/bin/env bash
# Runs lottaroo-frames, given as the argument, on one line of each kind.
set -euo pipefail

diff <("$1" <<'IN'
08 00 EC 03 01 00 00 00
new 1123
new 1012
new 66659
0400f403
0400ec0300
0800ec03
bingo
IN
) - <<'OUT'
1004 MsgPing 1000ec03010000000000000000000000
1123 MsgUpdateFreebuyTime 0c0063048051010000000000
error unknown id 1012
error expected: new <id>
error unknown id 1012
error there are bytes after the frame
error the frame is cut short
error not hexadecimal
OUT
