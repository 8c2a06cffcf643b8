#!/usr/bin/env bash
# The host end to end: the real library in a real virtual machine under -Xcheck:jni, headless,
# driven by a script; the trace and a shot are checked. Then the one-line refusals.
# Usage: play.sh BUILD_DIR TEST_CLASSES WORK_DIR
set -uo pipefail
source "$(dirname "$0")/checks.sh"
build=$1
classes=$2
work=$3
rm -rf "$work" && mkdir -p "$work/package" "$work/data"
# The first screen draws from the sample book; an empty package draws nothing to check.
content="$work/package"
[[ -d $root/build/book/package ]] && content=$root/build/book/package

cat > "$work/push.txt" <<'PUSH'
delegateMessges
record
text = A new episode
titile = News
type = 2
PUSH
cat > "$work/script.txt" <<SCRIPT
wait 0.5
tap 300 200
drag 100 100 400 300 0.25
tilt 0.25 -0.5 -1
blow
push push.txt
background
wait 0.2
foreground
lose-context
blow
until 1 delegateBlow
shot shot.png
wait 0.1
SCRIPT
"$root/host/run" "$build" --headless --trace --content "$content" --data "$work/data" \
    --script "$work/script.txt" > "$work/trace.txt" 2> "$work/stderr.txt"
code=$?
cat "$work/trace.txt"
[[ $code == 0 ]] && pass "the scripted run ends well" || { fail "exit code $code"; cat "$work/stderr.txt"; }

if grep -q -i "warning" "$work/trace.txt" "$work/stderr.txt"; then
    fail "no warning of -Xcheck:jni"
    grep -i warning "$work/trace.txt" "$work/stderr.txt"
else
    pass "no warning of -Xcheck:jni"
fi

expect() {  # expect NAME PATTERN: a trace line, led by the clock, matches
    if grep -E -q "^[0-9]+\.[0-9]{2} $2" "$work/trace.txt"; then pass "$1"; else fail "$1"; fi
}
expect "the library launches at the hd scale" "launch 1229x768 scale 2$"
expect "a tap is a step at half a second" "step tap 300 200$"
expect "a blow reaches the library's side" "delegateBlow"
expect "a push delivery is made" "delegateMessges 1$"
expect "background and foreground" "foreground$"
expect "a lost context brings the foreground notice" "notification event_come_to_foreground$"
expect "closing goes through the background" "background$"
if grep -q "^0.50 step tap" "$work/trace.txt" || grep -q "^0.52 step tap" "$work/trace.txt"; then
    pass "the headless clock runs 1/60 s a frame"
else
    fail "the headless clock runs 1/60 s a frame"
fi
if [[ $content == "$work/package" ]]; then
    echo "skip the drawing check: the sample book is not built"
elif "$java" -Djava.awt.headless=true -cp "$classes" zq.orvanta.test.ShotCheck "$work/shot.png"; then
    pass "the shot shows the library's drawing"
else
    fail "the shot shows the library's drawing"
fi

launches=$(grep -c " launch " "$work/trace.txt")
[[ $launches == 1 ]] && pass "a lost context does not launch again" || fail "launched $launches times"

# The asset set follows the frame height: above 768 ipadhd, above 384 hd, else sd.
echo "wait 0" > "$work/empty.txt"
for case in 1229x769:ipadhd:4 1229x768:hd:2 1000x385:hd:2 615x384:sd:1 800x300:sd:1; do
    IFS=: read -r size set scale <<< "$case"
    "$root/host/run" "$build" --headless --trace --size "$size" --content "$work/package" \
        --data "$work/data" --script "$work/empty.txt" > "$work/size.txt" 2>&1
    if grep -q "launch $size scale $scale$" "$work/size.txt"; then
        pass "$size takes $set"
    else
        fail "$size takes $set"
        cat "$work/size.txt"
    fi
done

refuse() {  # refuse NAME COMMAND...: exit code 2 and one line on standard error, within 60 s
    local name=$1 out
    shift
    out=$(timeout 60 "$@" 2>&1 >/dev/null)
    local code=$?
    if [[ $code == 2 && $(printf '%s\n' "$out" | grep -c .) == 1 && $out == play:* ]]; then
        pass "$name"
    else
        fail "$name (exit $code: $out)"
    fi
}
refuse "a bad option" "$root/host/run" "$build" --sizes 10x10
refuse "a bad size" "$root/host/run" "$build" --size big
refuse "a missing package folder" "$root/host/run" "$build" --headless --content "$work/none"
refuse "a bad script step" "$root/host/run" "$build" --headless --content "$work/package" \
    --script "$here/play.sh"
refuse "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$root/host/run" "$build" \
    --content "$work/package"
# A display named by its local socket alone: a bare ":N" that has no socket falls back on TCP to
# localhost, and where the loopback drops the connection the refusal waits minutes for it.
refuse "a display that is not there" env -u WAYLAND_DISPLAY DISPLAY=unix:65530 \
    "$root/host/run" "$build" --content "$work/package"
echo "until 0.2 never-seen" > "$work/until.txt"
"$root/host/run" "$build" --headless --content "$work/package" --data "$work/data" \
    --script "$work/until.txt" > /dev/null 2>&1
[[ $? == 1 ]] && pass "until runs out with a non-zero exit" || fail "until runs out"
"$root/host/run" "$build" --help | grep -q -- "--script FILE" && pass "help" || fail "help"

report
