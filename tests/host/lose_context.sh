#!/usr/bin/env bash
# The host headless loses its GL context on the splash: the shot after it shows the picture of
# the shot before it, the button's label and Quen's bubble included. The headless clock moves
# 1/60 s a shot, so the clouds, the dust and the figures move a little between any two shots:
# the tolerance is twice what two shots a frame apart differ by without a lost context, and at
# least 0.5% of the pixels. A context that came back without its textures or its text differs
# over most of the screen.
# Usage: lose_context.sh BUILD_DIR TEST_CLASSES WORK_DIR
set -uo pipefail
source "$(dirname "$0")/checks.sh"
build=$1
classes=$2
work=$3
need_book package
rm -rf "$work" && mkdir -p "$work/data"
# Twelve seconds in, the splash has tilted down to its button, its label and Quen's bubble.
cat > "$work/script.txt" <<SCRIPT
wait 12
shot $work/a.png
shot $work/b.png
lose-context
shot $work/c.png
SCRIPT
"$root/host/run" "$build" --headless --trace --content "$book/package" \
    --data "$work/data" --script "$work/script.txt" > "$work/trace.txt" 2> "$work/stderr.txt"
code=$?
if [[ $code != 0 ]] || ! grep -q "notification event_come_to_foreground" "$work/trace.txt"; then
    fail "the run with a lost context (exit code $code)"
    cat "$work/stderr.txt"
    report
    exit
fi
diff() { "$java" -Djava.awt.headless=true -cp "$classes" zq.orvanta.test.ShotDiff "$1" "$2"; }
frame=$(diff "$work/a.png" "$work/b.png")
lost=$(diff "$work/b.png" "$work/c.png")
allowed=$((frame * 2 > 4719 ? frame * 2 : 4719))
if ((lost <= allowed)); then
    pass "$lost pixels differ after the lost context ($frame between two frames)"
else
    fail "$lost pixels differ after the lost context (allowed $allowed)"
fi
report
