# What the host's scripted tests share: where the tree and the sample book are, a line and a
# count for each check, and the summary whose status is the test's. Sourced by each script,
# after `set -uo pipefail`.
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
book=$root/build/book
passed=0
failed=0
pass() { echo "ok   $1"; passed=$((passed + 1)); }
fail() { echo "FAIL $1"; failed=$((failed + 1)); }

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

# report: the summary; its status is that of "no check failed".
report() {
    echo "$passed passed, $failed failed"
    ((failed == 0))
}
