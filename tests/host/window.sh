#!/usr/bin/env bash
# The host in a real window on a virtual X display: the library draws into it, and a shot of it
# shows more than one colour. Usage: window.sh BUILD_DIR TEST_CLASSES WORK_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$1
classes=$2
work=$3
rm -rf "$work" && mkdir -p "$work/package" "$work/data"
# The first screen draws from the sample book; an empty package draws nothing to check.
content="$work/package"
[[ -d $root/build/book/package ]] && content=$root/build/book/package

# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null' EXIT
display=
for _ in $(seq 100); do
    display=$(tr -d '[:space:]' < "$work/display" 2>/dev/null)
    [[ -n $display ]] && break
    sleep 0.1
done
[[ -n $display ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

printf 'wait 0.3\ntap 300 200\nshot %s\nwait 0.1\n' "$work/window.png" > "$work/script.txt"
DISPLAY=:$display MOKT_JAVA_OPTIONS=-Xcheck:jni "$root/host/run" "$build" --trace \
    --content "$content" --data "$work/data" --script "$work/script.txt" \
    > "$work/trace.txt" 2> "$work/stderr.txt"
code=$?
cat "$work/trace.txt"
passed=0
failed=0
check() {
    if eval "$2"; then echo "ok   $1"; passed=$((passed + 1)); else echo "FAIL $1"; failed=$((failed + 1)); fi
}
check "the windowed run ends well" "[[ $code == 0 ]]"
check "no warning of -Xcheck:jni" "! grep -q -i warning '$work/trace.txt' '$work/stderr.txt'"
if [[ $content == "$work/package" ]]; then
    echo "skip the drawing check: the sample book is not built"
else
    check "the window shows the library's drawing" \
        "/usr/lib/jvm/java-17-openjdk-amd64/bin/java -Djava.awt.headless=true -cp '$classes' zq.orvanta.test.ShotCheck '$work/window.png'"
fi
((failed)) && cat "$work/stderr.txt"
echo "$passed passed, $failed failed"
((failed == 0))
