#!/usr/bin/env bash
# Runs a command on the X display in $DISPLAY with openbox managing its windows, as a user's
# desktop would: starts openbox, waits (bounded) until it has taken the display, runs the
# command and stops openbox again. Exits with the command's status.
set -euo pipefail
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm" 2>/dev/null || { echo "openbox did not start" >&2; exit 1; }
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "openbox did not take the display within 10 s" >&2; exit 1; }
"$@"
