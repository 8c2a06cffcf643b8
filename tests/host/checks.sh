# What the host's scripted tests share: where the tree, the sample book and the virtual machine
# are, a line and a count for each check, the set-up of a data folder and of the packs server,
# a start of the host and the checks of its trace and its shots, and the summary whose status is
# the test's. Sourced by each script, after `set -uo pipefail`; the functions that look at a
# start use the script's `build`, `classes` and `work`.
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
book=$root/build/book
java=/usr/lib/jvm/java-17-openjdk-amd64/bin/java
# Every start of the host here runs under the virtual machine's checks of JNI calls.
export MOKT_JAVA_OPTIONS=-Xcheck:jni
passed=0
failed=0
pass() { echo "ok   $1"; passed=$((passed + 1)); }
fail() { echo "FAIL $1"; failed=$((failed + 1)); }

# The places that the starts pass through, in design points with y up: the splash's start
# button centred on the bottom edge, the main menu's Play centred above it.
start_button="307 20"
play_button="307 77"

# need_book PATH...: the test is skipped, with a line, unless the built book holds each path.
need_book() {
    local path
    for path in "$@"; do
        if [[ ! -e $book/$path ]]; then
            echo "skip: the sample book is not built (cmake --build ... --target book)"
            exit 0
        fi
    done
}

# unpacked DIR: both packs of the built book unpacked into DIR, with the shared assets' ready
# mark, as after the downloads.
unpacked() {
    mkdir -p "$1"
    unzip -q "$book/downloads/MoktSharedAssets_hd.zip" -d "$1"
    unzip -q "$book/downloads/MoktAllEpisodes_hd.zip" -d "$1"
    touch "$1/.shared-assets-ready"
}

# write_settings FILE [KEY VALUE]...: a settings file that holds those keys. A value of true or
# false is a boolean, one that starts with "<" an element as it stands (<string>0</string>),
# a whole number an integer, anything else a string.
write_settings() {
    local file=$1 element
    shift
    {
        printf '%s\n' '<?xml version="1.0" encoding="UTF-8"?>' '<plist version="1.0">' '<dict>'
        while (($# >= 2)); do
            case $2 in
            true | false) element="<$2/>" ;;
            "<"*) element=$2 ;;
            "" | *[!0-9]*) element="<string>$2</string>" ;;
            *) element="<integer>$2</integer>" ;;
            esac
            printf '\t<key>%s</key>\n\t%s\n' "$1" "$element"
            shift 2
        done
        printf '%s\n' '</dict>' '</plist>'
    } > "$file"
}

# story_settings DIR EPISODE GROUP: the settings file in DIR puts the story, in English, at the
# first chapter of that group of that episode (both counted from 0), with the tutorial seen and
# the episodes installed.
story_settings() {
    write_settings "$1/settings.plist" PelkLanguage en PelkIsTutorialShowed true \
        MoktEpisodesDownloaded true episodeIndex "$2" episodeSceneIndex "$3" sceneIndex 0 \
        chapterIndex 0
}

# serve_packs DIR PORT_FILE [OPTION...]: tests/host/packs_server.py serves the packs in DIR on
# a free port, written to PORT_FILE; `packs` is its address once it listens. The server is
# stopped by stop_packs, or when the script ends.
server_pid=
trap '[[ -n $server_pid ]] && kill $server_pid 2>/dev/null' EXIT
serve_packs() {
    local dir=$1 port_file=$2
    shift 2
    rm -f "$port_file"
    python3 "$here/packs_server.py" "$dir" "$port_file" "$@" &
    server_pid=$!
    for _ in $(seq 100); do [[ -s $port_file ]] && break; sleep 0.1; done
    packs=http://127.0.0.1:$(cat "$port_file")/
}
stop_packs() {
    kill "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
    server_pid=
}

# run_host NAME DATA [OPTION...]: one headless start of the host at 1229x768 on the data folder
# DATA with the script $work/NAME.txt, its trace in $work/NAME.trace and its error output in
# $work/NAME.stderr. The start must end well, and the virtual machine warn of nothing.
run_host() {
    local name=$1 data=$2 code
    shift 2
    "$root/host/run" "$build" --headless --trace --size 1229x768 --data "$data" \
        --script "$work/$name.txt" "$@" > "$work/$name.trace" 2> "$work/$name.stderr"
    code=$?
    if [[ $code == 0 ]]; then
        pass "$name: the run ends well"
    else
        fail "$name: exit code $code"
        tail -n 20 "$work/$name.trace" "$work/$name.stderr"
    fi
    if grep -q -i "warning" "$work/$name.trace" "$work/$name.stderr"; then
        fail "$name: no warning of -Xcheck:jni"
    else
        pass "$name: no warning of -Xcheck:jni"
    fi
}

# count NAME PATTERN: how many trace lines of the start NAME, led by the clock, match.
count() {
    grep -E -c "^[0-9]+\.[0-9]{2} $2" "$work/$1.trace"
}

# expect NAME TEXT PATTERN: a trace line of the start NAME, led by the clock, matches.
expect() {
    if grep -E -q "^[0-9]+\.[0-9]{2} $3" "$work/$1.trace"; then pass "$1: $2"; else fail "$1: $2"; fi
}

# drawn SHOT: the shot $work/SHOT.png shows a drawing.
drawn() {
    if "$java" -Djava.awt.headless=true -cp "$classes" zq.orvanta.test.ShotCheck "$work/$1.png"; then
        pass "the $1 shot shows a drawing"
    else
        fail "the $1 shot shows a drawing"
    fi
}

# report: the summary; its status is that of "no check failed".
report() {
    echo "$passed passed, $failed failed"
    ((failed == 0))
}
