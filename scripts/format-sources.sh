#!/bin/sh
# Lays out the C++ sources with clang-format 14 and the project's .clang-format:
#   scripts/format-sources.sh           rewrites every file that is not laid out so
#   scripts/format-sources.sh --check   changes nothing; lists those files and fails
set -eu
cd "$(dirname "$0")/.."

folders="engine session ui app tests bench scripts packaging"

# Other versions of clang-format lay the same code out differently.
version=$(clang-format --version | sed -n 's/.*clang-format version \([0-9]*\)\..*/\1/p')
if [ "$version" != 14 ]; then
    echo "format-sources: clang-format 14 is needed, found: $(clang-format --version)" >&2
    exit 2
fi

sources() {
    find $folders -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z
}

case "${1:-}" in
"")
    sources | xargs -0 -r clang-format -i --style=file
    ;;
--check)
    report=$(mktemp)
    trap 'rm -f "$report"' EXIT
    if ! sources | xargs -0 -r clang-format --dry-run --style=file 2> "$report" > /dev/null; then
        cat "$report" >&2
        exit 2
    fi
    unformatted=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' "$report" | sort -u)
    if [ -n "$unformatted" ]; then
        echo "These files are not laid out as .clang-format says (make format rewrites them):" >&2
        echo "$unformatted" >&2
        exit 1
    fi
    ;;
*)
    echo "usage: $0 [--check]" >&2
    exit 2
    ;;
esac
