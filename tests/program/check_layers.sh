#!/usr/bin/env bash
# Each layer includes only itself and the layers below it, so that the
# folders mean what the build's targets say, and only the front end reaches
# the Qt modules that put things on a desktop or a network. The build keeps
# the first rule already (each target sees only its own folders); this is the
# second net, and the only one for the second rule.
#
# Usage: check_layers.sh SOURCE_DIR QT_HEADERS_DIR
# Prints every include that reaches up or sideways, or into a desktop
# module outside the front end, and fails when there is one.
set -euo pipefail
cd "$1"
qt_headers=$2

# The folders a file of each layer may include from.
allowed() {
    case $1 in
        store/*) echo "store" ;;
        services/*) echo "services" ;;
        toolkit/*) echo "toolkit store services" ;;
        screens/*/*) echo "${1%/*} screens/award screens/ScreenNames.h screens/MenuChild.h toolkit store services" ;;
        screens/*) echo "toolkit store services" ;;
        frontend/*) echo "frontend toolkit store services" ;;
        program/*) echo "program frontend screens toolkit store services" ;;
    esac
}

# The Qt modules that only the front end may use.
desktop_modules=(QtWidgets QtSvg QtSvgWidgets QtMultimedia QtNetwork)
for module in "${desktop_modules[@]}"; do
    [[ -d $qt_headers/$module ]] || { echo "no Qt headers at $qt_headers/$module"; exit 2; }
done

# The module a <...> include comes from, if it is one of those.
desktop_module() {
    local header=$1 module
    for module in "${desktop_modules[@]}"; do
        if [[ $header == "$module"/* || -e $qt_headers/$module/$header ]]; then
            echo "$module"
            return
        fi
    done
}

status=0
while IFS= read -r file; do
    ok=$(allowed "$file")
    while IFS= read -r included; do
        # Only paths from the top of the tree name a layer.
        [[ $included == */* ]] || continue
        pass=no
        for prefix in $ok; do
            [[ $included == "$prefix" || $included == "$prefix"/* ]] && pass=yes
        done
        if [[ $pass == no ]]; then
            echo "$file includes $included"
            status=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\(.*\)".*/\1/p' "$file")
    [[ $file == frontend/* ]] && continue
    while IFS= read -r included; do
        module=$(desktop_module "$included")
        if [[ -n $module ]]; then
            echo "$file includes <$included> of $module, which only the front end may use"
            status=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\(.*\)>.*/\1/p' "$file")
done < <(find store services toolkit screens frontend program -name '*.h' -o -name '*.cpp' | sort)
exit $status
