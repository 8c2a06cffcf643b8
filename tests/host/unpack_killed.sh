#!/usr/bin/env bash
# The host's shared-asset download and unpack survive a kill and a full disk. The real host,
# headless, starts from a data folder that holds only settings; SIGKILL ends it at seeded
# moments from the first bytes of the download to the ready mark, and each next start on the
# same folder must find its settings, offer the download again (or open the main menu once the
# mark stands), and go on without an error. After every kill the folder is judged against the
# archive's listing: the mark stands only over whole files, and a file under its own name is
# whole (size and CRC), so a half-written ".part" is never taken for a real one. Then a disk
# with no room, as a limit on the size of a file: once for the download and once for the unpack.
# The packs come over HTTP from tests/host/packs_server.py; the shared assets at 4 MB a second
# so that the moments of their download can be told apart.
#
# With "episodes" the same is done to the host's download of the all-episodes pack from the
# main menu, which the library then unpacks in place and marks unpacked in its settings: kills
# in the download resume from the part, the pack under its own name is always whole, and a
# kill in the library's unpack leads to the download again.
# Usage: unpack_killed.sh BUILD_DIR TEST_CLASSES WORK_DIR [shared|episodes]
# MOKT_KILL_SEED chooses other moments (default 11).
set -uo pipefail
source "$(dirname "$0")/checks.sh"
build=$1
work=$3
part=${4:-shared}
seed=${MOKT_KILL_SEED:-11}
need_book package downloads/MoktSharedAssets_hd.zip downloads/MoktAllEpisodes_hd.zip
rm -rf "$work" && mkdir -p "$work/packs"
driver=$here/killed_unpack.py
pack=$work/packs/MoktSharedAssets_hd.zip
cp "$book/downloads/MoktSharedAssets_hd.zip" "$pack"
# The main menu starts the all-episodes download at once; it may begin before a start ends.
ln -s "$book/downloads/MoktAllEpisodes_hd.zip" "$work/packs/"

# The downloads run in real time while the headless clock races on: their waits are long on it.
cat > "$work/splash.txt" <<SCRIPT
wait 10.5
tap $start_button
until 100000 delegateDownloadAssetsSuccess
until 100000 sendScreen MainMenu
wait 1
SCRIPT
cat > "$work/menu.txt" <<'SCRIPT'
wait 3
SCRIPT
cat > "$work/episodes.txt" <<'SCRIPT'
until 100000 delegateAllEpisodesSuccess
wait 3
SCRIPT
cat > "$work/full.txt" <<SCRIPT
wait 10.5
tap $start_button
until 100000 delegateDownloadAssetsFailed
wait 1
SCRIPT
# What the child chose before any download; every start after a kill must still have it.
settings=(--setting PelkLanguage=ar --setting PelkMusic=0 --setting PelkIsTutorialShowed=True)
fresh() {  # fresh DIR: a data folder with the child's settings only
    rm -rf "$1" && mkdir -p "$1"
    write_settings "$1/settings.plist" PelkLanguage ar PelkMusic "<string>0</string>" \
        PelkIsTutorialShowed true
}

serve_packs "$work/packs" "$work/port"

# What the part watches: the pack, the trace line that starts its download, the ready mark,
# the host's options and its report of progress, in percent.
# shellcheck disable=SC2016 # awk programs
if [[ $part == episodes ]]; then
    pack=$work/packs/MoktAllEpisodes_hd.zip
    watch=(--started " startDownloadAll" --mark-setting MoktEpisodesDownloaded)
    rate=()
    progress='$2 == "delegateProgress" && $3 == 7 { print int($4 * 100); exit }'
else
    watch=()
    rate=(--rate 4000)
    progress='$2 == "delegateDownloadAssetsProgress" { print int($3); exit }'
fi

# start NAME DATA [driver options]: one start of the host on DATA, its script chosen by the
# part and the ready mark, run or killed by the driver; its trace and its error output are
# kept by NAME.
start() {
    local name=$1 data=$2 script=$work/splash.txt
    shift 2
    if [[ $part == episodes ]]; then
        script=$work/episodes.txt
        grep -A1 MoktEpisodesDownloaded "$data/settings.plist" 2>/dev/null | grep -q true &&
            script=$work/menu.txt
    fi
    [[ -e $data/.shared-assets-ready && $part == shared ]] && script=$work/menu.txt
    [[ " $* " == *" --file-limit "* ]] && script=$work/full.txt
    python3 "$driver" run --data "$data" --archive "$pack" --trace "$work/$name.trace" \
        "${watch[@]}" "$@" -- "$root/host/run" "$build" --headless --trace --size 1229x768 \
        --data "$data" --script "$script" --packs "$packs" "${rate[@]}" 2> "$work/$name.stderr"
}

# resumed NAME PERCENT: the start's download went on from a part that held PERCENT of it. A
# start killed before its first report reached the trace tells nothing.
resumed() {
    local first
    first=$(awk "$progress" "$work/$1.trace")
    if [[ -z $first ]]; then
        echo "     $1: killed before its first report of progress"
    elif ((first >= $2)); then
        pass "$1: goes on from the part of $2% (first progress $first%)"
    else
        fail "$1: goes on from the part of $2% (first progress $first%)"
    fi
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
# showed the splash and started the download (or, for the episodes, started theirs).
offered() {
    local what="the splash offers the download"
    local shown="AndroidSplashScene::create" started="^[0-9]+\.[0-9]{2} startDownload$"
    if [[ $part == episodes ]]; then
        what="the main menu downloads the episodes again"
        shown="sendScreen MainMenu" started="^[0-9]+\.[0-9]{2} startDownloadAll "
    fi
    if grep -E -q "^[0-9]+\.[0-9]{2} addChannel Arabic$" "$work/$1.trace" &&
        grep -q "$shown" "$work/$1.trace" && grep -E -q "$started" "$work/$1.trace"; then
        pass "$1: in Arabic, $what"
    else
        fail "$1: in Arabic, $what"
    fi
}

# judge NAME DATA [--final]: what the start left in DATA.
judge() {
    local name=$1 data=$2 verdict
    shift 2
    if verdict=$(python3 "$driver" check --data "$data" --archive "$pack" "${settings[@]}" \
        "${watch[@]:2}" "$@"); then
        pass "$name: the folder is sound ($verdict)"
    else
        fail "$name: the folder"
        echo "$verdict"
    fi
}

# keep TOLD: `kept` := the percentage of the download in its part, from the driver's line.
keep() {
    kept=$(sed -E -n 's/.*download part ([0-9]+) of ([0-9]+) bytes.*/\1 \2/p' <<< "$1" |
        awk '{ print int($1 * 100 / $2) }')
    kept=${kept:-0}
}

# killed NAME DATA MOMENT: a start killed at the moment, and what it leaves. The percentage of
# the download that its part holds is left in `kept`, for the next start to go on from.
kept=0
killed() {
    local name=$1 data=$2 moment=$3 told
    if told=$(start "$name" "$data" --moment "$moment"); then
        pass "$name: $told"
    else
        fail "$name: $told"
    fi
    ((kept > 0)) && resumed "$name" "$kept"
    keep "$told"
    offered "$name"
    clean "$name"
    judge "$name" "$data"
}

# ended NAME DATA: a start that runs to the main menu, after which the unpack is complete.
ended() {
    local told
    told=$(start "$1" "$2")
    ((kept > 0)) && resumed "$1" "$kept"
    kept=0
    if [[ $told == "ended by itself with 0"* ]] && awk -v part="$part" '
        $2 == "delegateAllEpisodesSuccess" { success = 1 }
        $2 == "sendScreen" && $3 == "MainMenu" && (part == "shared" || success) { menu = 1 }
        END { exit !menu }' "$work/$1.trace"; then
        pass "$1: reaches the main menu ($told)"
    else
        fail "$1: reaches the main menu ($told)"
        tail -n 5 "$work/$1.trace" "$work/$1.stderr"
    fi
    clean "$1"
    judge "$1" "$2" --final
}

began=$(date +%s.%N)
# after_mark DIR FORBIDDEN WHAT: the start after a kill right at the ready mark is in Arabic at
# the main menu, and its trace has no line that matches FORBIDDEN; the folder is then judged whole.
after_mark() {
    local folder=$1 forbidden=$2 what=$3
    if start "after-mark" "$folder" > /dev/null &&
        grep -E -q "^[0-9]+\.[0-9]{2} addChannel Arabic$" "$work/after-mark.trace" &&
        grep -E -q "^[0-9]+\.[0-9]{2} sendScreen MainMenu$" "$work/after-mark.trace" &&
        ! grep -E -q "$forbidden" "$work/after-mark.trace"; then
        pass "after-mark: in Arabic, $what"
    else
        fail "after-mark: in Arabic, $what"
    fi
    clean "after-mark"
    judge "after-mark" "$folder" --final
}

# no_room NAME DIR KB STEP [JUDGING]: a start on a fresh folder that may write no file past KB
# kilobytes; its STEP (download or unpack) fails, and the failure is logged and told to the
# library; the folder is then judged (with JUDGING). What the start told is left in `told`.
no_room() {
    local name=$1 folder=$2 limit=$3 step=$4 judging=${5:-}
    fresh "$folder"
    told=$(start "$name" "$folder" --file-limit "$limit")
    if grep -E -q "^[0-9]+\.[0-9]{2} error assets $step: " "$work/$name.trace" &&
        grep -E -q "^[0-9]+\.[0-9]{2} delegateDownloadAssetsFailed$" "$work/$name.trace"; then
        pass "$name: the failure is logged and told ($told)"
    else
        fail "$name: the failure is logged and told ($told)"
    fi
    clean "$name" "^[0-9.]+ error assets $step: "
    judge "$name" "$folder" ${judging:+"$judging"}
}

shared_part() {
    # The moments, from the seed: the first bytes, six points of the download, the archive whole,
    # six points of the unpack and the last file. Each start goes on from what the kill before it
    # left: the download from its part, the unpack over the files of the last one.
    RANDOM=$seed
    files=$(unzip -Z1 "$pack" | grep -c -v '/$')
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
    after_mark "$marked" "AndroidSplashScene::create|^[0-9.]+ startDownload$" \
        "the main menu at once, without the splash or a download"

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
    no_room full-download "$full" 512 download
    keep "$told"
    ended "after-full-download" "$full"
    offered "after-full-download"

    # No room for the unpack: an archive of the same files and one of 2 MB that packs into a few
    # kilobytes, under a limit of 1.5 MB. The unpack fails with a line, leaves no mark and no half
    # file, and the next start unpacks it all.
    python3 "$driver" widen "$book/downloads/MoktSharedAssets_hd.zip" "$pack" 2048
    full=$work/full-unpack
    no_room full-unpack "$full" 1536 unpack --clean
    ended "after-full-unpack" "$full"
    offered "after-full-unpack"

}

# The all-episodes pack, on a data folder that holds the shared assets: killed twice in its
# download, once when it stands whole under its own name and once in the library's unpack; then
# a start that ends it. Apart, a kill right after the library marked it unpacked.
episodes_part() {
    fresh_assets() {
        fresh "$1"
        unzip -q "$book/downloads/MoktSharedAssets_hd.zip" -d "$1"
        touch "$1/.shared-assets-ready"
    }
    RANDOM=$seed
    local files moments first second n=0
    files=$(unzip -Z1 "$pack" | grep -c -v '/$')
    first=$((5 + RANDOM % 40)) second=$((50 + RANDOM % 45))
    moments=("part:0.$(printf %02d "$first")" "part:0.$second" archive
        "files:$((1 + RANDOM % (files - 1)))")
    echo "seed $seed, $files files in the pack: ${moments[*]} mark"
    chain=$work/episodes
    fresh_assets "$chain"
    for moment in "${moments[@]}"; do
        n=$((n + 1))
        killed "kill$n" "$chain" "$moment"
    done
    ended "after-kills" "$chain"

    marked=$work/episodes-marked
    fresh_assets "$marked"
    killed "kill-at-mark" "$marked" mark
    after_mark "$marked" "^[0-9.]+ startDownloadAll " "the main menu downloads nothing"
}

if [[ $part == episodes ]]; then
    episodes_part
else
    shared_part
fi

seconds=$(awk -v a="$began" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
runs=$(find "$work" -maxdepth 1 -name "*.trace" | wc -l)
echo "$runs starts of the host in $seconds s"
report
