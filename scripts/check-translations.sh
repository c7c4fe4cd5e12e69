#!/usr/bin/env bash
# Checks the interface translations: lupdate finds no interface text that
# res/translations/*.ts lacks, and lrelease finds no unfinished message in any
# language. Run by CTest (translations/check).
#   scripts/check-translations.sh [lupdate] [lrelease]
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate="${1:-lupdate}"
lrelease="${2:-lrelease}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

status=0
cp res/translations/*.ts "$work/"
if ! "$lupdate" -no-obsolete -locations none src -ts "$work"/*.ts > "$work/lupdate.log" 2>&1; then
    cat "$work/lupdate.log"
    exit 1
fi
if grep -E "\(([1-9][0-9]*) new" "$work/lupdate.log"; then
    echo "translations: interface texts missing from res/translations (run the update-translations target)"
    status=1
fi
for ts in res/translations/*.ts; do
    out="$("$lrelease" -verbose "$ts" -qm "$work/$(basename "$ts" .ts).qm" 2>&1)"
    if ! grep -qE "\(([0-9]+) finished and 0 unfinished\)" <<<"$out" || grep -q "untranslated" <<<"$out"; then
        echo "translations: $(basename "$ts"): $(grep -E "Generated|unfinished|untranslated" <<<"$out" | tr '\n' ' ')"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "translations: every language complete"
exit "$status"
