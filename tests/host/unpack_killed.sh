#!/usr/bin/env bash
# The host's shared-asset download and unpack survive a kill and a full disk. The real host,
# headless, starts from a data folder that holds only settings; SIGKILL ends it at seeded
# moments from the first bytes of the download to the ready mark, and each next start on the
# same folder must find its settings, offer the download again (or open the main menu once the
# mark stands), and go on without an error. After every kill the folder is judged against the
# archive's listing: the mark stands only over whole files, and a file under its own name is
# whole (size and CRC), so a half-written ".part" is never taken for a real one. Then a disk
# with no room, as a limit on the size of a file: once for the download and once for the unpack.
# The packs come over HTTP from tests/host/packs_server.py; downloads run at 4 MB a second so
# that the moments of the download can be told apart.
# Usage: unpack_killed.sh BUILD_DIR TEST_CLASSES WORK_DIR [SEED]
set -uo pipefail
source "$(dirname "$0")/checks.sh"
build=$1
work=$3
seed=${4:-${MOKT_KILL_SEED:-11}}
need_book package downloads/MoktSharedAssets_hd.zip
rm -rf "$work" && mkdir -p "$work/packs"
export MOKT_JAVA_OPTIONS=-Xcheck:jni
server_pid=
trap '[[ -n $server_pid ]] && kill $server_pid 2>/dev/null' EXIT
helper=$here/killed_unpack.py
pack=$work/packs/MoktSharedAssets_hd.zip
cp "$book/downloads/MoktSharedAssets_hd.zip" "$pack"
# The main menu starts the all-episodes download at once; it may begin before a start ends.
ln -s "$book/downloads/MoktAllEpisodes_hd.zip" "$work/packs/"

# The splash's start button sits centred on the bottom edge, in design points with y up. The
# downloads run in real time while the headless clock races on: their waits are long on it.
cat > "$work/splash.txt" <<'SCRIPT'
wait 10.5
tap 307 20
until 100000 delegateDownloadAssetsSuccess
until 100000 sendScreen MainMenu
wait 1
SCRIPT
cat > "$work/menu.txt" <<'SCRIPT'
wait 3
SCRIPT
cat > "$work/full.txt" <<'SCRIPT'
wait 10.5
tap 307 20
until 100000 delegateDownloadAssetsFailed
wait 1
SCRIPT
# What the child chose before any download; every start after a kill must still have it.
settings=(--setting PelkLanguage=ar --setting PelkMusic=0 --setting PelkIsTutorialShowed=True)
fresh() {  # fresh DIR: a data folder with the child's settings only
    rm -rf "$1" && mkdir -p "$1"
    cat > "$1/settings.plist" <<'PLIST'
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>PelkLanguage</key>
	<string>ar</string>
	<key>PelkMusic</key>
	<string>0</string>
	<key>PelkIsTutorialShowed</key>
	<true/>
</dict>
</plist>
PLIST
}

python3 "$here/packs_server.py" "$work/packs" "$work/port" &
server_pid=$!
for _ in $(seq 100); do [[ -s $work/port ]] && break; sleep 0.1; done
packs=http://127.0.0.1:$(cat "$work/port")/

# start NAME DATA [helper options]: one start of the host on DATA, its script chosen by the
# ready mark, run or killed by the helper; its trace and its error output are kept by NAME.
start() {
    local name=$1 data=$2 script=$work/splash.txt
    shift 2
    [[ -e $data/.shared-assets-ready ]] && script=$work/menu.txt
    [[ " $* " == *" --file-limit "* ]] && script=$work/full.txt
    python3 "$helper" run --data "$data" --archive "$pack" --trace "$work/$name.trace" "$@" \
        -- "$root/host/run" "$build" --headless --trace --size 1229x768 --data "$data" \
        --script "$script" --packs "$packs" --rate 4000 2> "$work/$name.stderr"
}

# clean NAME [ERROR...]: the start's trace holds no error line but those given (patterns) and
# its error output no warning of the virtual machine and no report of the sanitizers.
clean() {
    local name=$1 errors
    shift
    errors=$(grep -E "^[0-9]+\.[0-9]{2} error" "$work/$name.trace")
    for allowed in "$@"; do
        errors=$(grep -E -v "$allowed" <<< "$errors")
    done
    if [[ -n $errors ]]; then
        fail "$name: no error in the log"
        head -n 5 <<< "$errors"
    elif grep -E -q "WARNING|Exception|runtime error|Sanitizer" "$work/$name.stderr"; then
        fail "$name: no warning or report on its error output"
        grep -E "WARNING|Exception|runtime error|Sanitizer" "$work/$name.stderr" | head -n 5
    else
        pass "$name: no error in the log"
    fi
}

# offered NAME: the start read the child's language (the launch subscribes to its channel),
# showed the splash and started the download.
offered() {
    if grep -E -q "^[0-9]+\.[0-9]{2} addChannel Arabic$" "$work/$1.trace" &&
        grep -q "AndroidSplashScene::create" "$work/$1.trace" &&
        grep -E -q "^[0-9]+\.[0-9]{2} startDownload$" "$work/$1.trace"; then
        pass "$1: in Arabic, the splash offers the download"
    else
        fail "$1: in Arabic, the splash offers the download"
    fi
}

# judge NAME DATA [--final]: what the start left in DATA.
judge() {
    local name=$1 data=$2 verdict
    shift 2
    if verdict=$(python3 "$helper" check --data "$data" --archive "$pack" "${settings[@]}" "$@"); then
        pass "$name: the folder is sound ($verdict)"
    else
        fail "$name: the folder"
        echo "$verdict"
    fi
}

# killed NAME DATA MOMENT: a start killed at the moment, and what it leaves.
killed() {
    local name=$1 data=$2 moment=$3 told
    if told=$(start "$name" "$data" --moment "$moment"); then
        pass "$name: $told"
    else
        fail "$name: $told"
    fi
    offered "$name"
    clean "$name"
    judge "$name" "$data"
}

# ended NAME DATA: a start that runs to the main menu, after which the unpack is complete.
ended() {
    local told
    if told=$(start "$1" "$2") && grep -E -q "^[0-9]+\.[0-9]{2} sendScreen MainMenu$" \
        "$work/$1.trace"; then
        pass "$1: reaches the main menu ($told)"
    else
        fail "$1: reaches the main menu ($told)"
        tail -n 5 "$work/$1.trace" "$work/$1.stderr"
    fi
    clean "$1"
    judge "$1" "$2" --final
}

# The moments, from the seed: the first bytes, six points of the download, the archive whole,
# six points of the unpack and the last file. Each start goes on from what the kill before it
# left: the download from its part, the unpack over the files of the last one.
RANDOM=$seed
files=$(python3 -c "import sys, zipfile
print(sum(not i.is_dir() for i in zipfile.ZipFile(sys.argv[1]).infolist()))" "$pack")
moments=(part:0)
for i in 0 1 2 3 4 5; do
    r=$((RANDOM % 1000))
    moments+=("part:$(awk -v i=$i -v r=$r 'BEGIN { printf "%.3f", (i + r / 1000) * 0.95 / 6 }')")
done
moments+=(archive)
for i in 0 1 2 3 4 5; do
    moments+=("files:$((1 + (i * 1000 + RANDOM % 1000) * (files - 1) / 6000))")
done
moments+=("files:$files")
echo "seed $seed, $files files in the archive: ${moments[*]} mark"

began=$(date +%s.%N)
chain=$work/chain
fresh "$chain"
n=0
for moment in "${moments[@]}"; do
    n=$((n + 1))
    killed "kill$n" "$chain" "$moment"
done
ended "after-kills" "$chain"

# Killed right at the mark: the next start opens on the main menu and downloads nothing.
marked=$work/marked
fresh "$marked"
killed "kill-at-mark" "$marked" mark
if start "after-mark" "$marked" > /dev/null &&
    grep -E -q "^[0-9]+\.[0-9]{2} sendScreen MainMenu$" "$work/after-mark.trace" &&
    grep -E -q "^[0-9]+\.[0-9]{2} addChannel Arabic$" "$work/after-mark.trace" &&
    ! grep -E -q "AndroidSplashScene::create|^[0-9.]+ startDownload$" "$work/after-mark.trace"; then
    pass "after-mark: in Arabic, the main menu at once, without the splash or a download"
else
    fail "after-mark: in Arabic, the main menu at once, without the splash or a download"
fi
clean "after-mark"
judge "after-mark" "$marked" --final

# Killed after the last byte of the download and before its rename: the whole part stands. The
# next start asks for the bytes after it, hears that there are none, and unpacks the part.
whole=$work/whole-part
fresh "$whole"
cp "$pack" "$whole/MoktSharedAssets_hd.zip.part"
ended "whole-part" "$whole"
offered "whole-part"

# No room for the download: at 512 kB the part cannot grow. The failure is logged, no mark
# stands, and the next start offers the download again and goes on from the part.
full=$work/full-download
fresh "$full"
told=$(start "full-download" "$full" --file-limit 512)
if grep -E -q "^[0-9]+\.[0-9]{2} error assets download: " "$work/full-download.trace" &&
    grep -E -q "^[0-9]+\.[0-9]{2} delegateDownloadAssetsFailed$" "$work/full-download.trace"; then
    pass "full-download: the failure is logged and told ($told)"
else
    fail "full-download: the failure is logged and told ($told)"
fi
clean "full-download" "^[0-9.]+ error assets download: "
judge "full-download" "$full"
ended "after-full-download" "$full"
offered "after-full-download"
first=$(awk '$2 == "delegateDownloadAssetsProgress" { print int($3); exit }' \
    "$work/after-full-download.trace")
if ((${first:-0} >= 50)); then
    pass "after-full-download: goes on from the part (first progress $first%)"
else
    fail "after-full-download: goes on from the part (first progress ${first:-none}%)"
fi

# No room for the unpack: an archive of the same files and one of 2 MB that packs into a few
# kilobytes, under a limit of 1.5 MB. The unpack fails with a line, leaves no mark and no half
# file, and the next start unpacks it all.
python3 "$helper" widen "$book/downloads/MoktSharedAssets_hd.zip" "$pack" 2048
full=$work/full-unpack
fresh "$full"
told=$(start "full-unpack" "$full" --file-limit 1536)
if grep -E -q "^[0-9]+\.[0-9]{2} error assets unpack: " "$work/full-unpack.trace" &&
    grep -E -q "^[0-9]+\.[0-9]{2} delegateDownloadAssetsFailed$" "$work/full-unpack.trace"; then
    pass "full-unpack: the failure is logged and told ($told)"
else
    fail "full-unpack: the failure is logged and told ($told)"
fi
clean "full-unpack" "^[0-9.]+ error assets unpack: "
judge "full-unpack" "$full" --clean
ended "after-full-unpack" "$full"
offered "after-full-unpack"

seconds=$(awk -v a="$began" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
runs=$(find "$work" -maxdepth 1 -name "*.trace" | wc -l)
echo "$runs starts of the host in $seconds s"
report
