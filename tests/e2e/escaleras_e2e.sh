#!/usr/bin/env bash
# End to end: start the real program on a virtual screen, open the staircase
# window, tick "Todas las direcciones", press "Calcular cierre", answer "No",
# and check on a screenshot that the red hull of the sample points is drawn
# where the drawing frame puts it.
set -euo pipefail

PROGRAMA="$1"
TRABAJO="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$TRABAJO"' EXIT

# Start Xvfb on a free display number.
exec {FD}<> <(:)
Xvfb -displayfd "$FD" -screen 0 1280x1024x24 -nolisten tcp >"$TRABAJO/xvfb.log" 2>&1 &
read -r -t 20 NUM <&"$FD" || { echo "Xvfb did not start"; cat "$TRABAJO/xvfb.log"; exit 1; }
export DISPLAY=":$NUM"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

esperar() {  # esperar SEGUNDOS COMANDO...: retry a check until it passes
    local limite=$((SECONDS + $1)); shift
    until "$@"; do
        if [ "$SECONDS" -ge "$limite" ]; then return 1; fi
        sleep 0.2
    done
}

ventana() {  # the id of the visible window whose title matches
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1
}
hay_ventana() { test -n "$(ventana "$1")"; }
no_hay_ventana() { test -z "$(ventana "$1")"; }

"$PROGRAMA" >"$TRABAJO/programa.log" 2>&1 &
PROGRAMA_PID=$!

esperar 30 hay_ventana '^Envolventes convexas y triangulaciones' ||
    { echo "entry window did not appear"; cat "$TRABAJO/programa.log"; exit 1; }
ENTRADA="$(ventana '^Envolventes convexas y triangulaciones')"

# "Método de las escaleras" at (173, 50), 142 × 38.
xdotool mousemove --window "$ENTRADA" 244 69 click 1
esperar 30 hay_ventana 'Método de las escaleras$' || { echo "staircase window did not appear"; exit 1; }
ESCALERAS="$(ventana 'Método de las escaleras$')"

# "Todas las direcciones" in the group box at (338, 55), box at (7, 66).
xdotool mousemove --window "$ESCALERAS" 352 129 click 1
# "Calcular cierre" at (691, 55), 75 × 37.
xdotool mousemove --window "$ESCALERAS" 728 73 click 1

# The step-mode question: Escape answers "No".
esperar 30 hay_ventana '^Modo$' || { echo "the question did not appear"; exit 1; }
xdotool windowfocus --sync "$(ventana '^Modo$')"
xdotool key Escape
esperar 30 no_hay_ventana '^Modo$' || { echo "the question did not close"; exit 1; }

eval "$(xdotool getwindowgeometry --shell "$ESCALERAS")"  # X, Y of the client area
PANEL_X=$((X + 338))
PANEL_Y=$((Y + 156))
ALTO=318

rojo_cerca() {  # rojo_cerca X Y: a red pixel within one pixel of drawing point (X, Y)
    local px=$((PANEL_X + $1 - 1)) py=$((PANEL_Y + ALTO - $2 - 1))
    convert "$TRABAJO/pantalla.png" -crop "3x3+$px+$py" +repage -format %c histogram:info: |
        grep -qi "#FF0000"
}

hull_dibujado() {
    import -window root "$TRABAJO/pantalla.png" 2>/dev/null || return 1
    # The middle of each of the hull's six edges.
    local p
    for p in "105 165" "145 125" "220 135" "255 180" "195 215" "120 210"; do
        rojo_cerca $p || return 1
    done
}

if ! esperar 30 hull_dibujado; then
    echo "the red hull is not on the screen where expected"
    cat "$TRABAJO/programa.log"
    exit 1
fi
# Away from the hull, the panel keeps its background.
if rojo_cerca 300 50; then
    echo "red found away from the hull"
    exit 1
fi
# The program is still running: nothing ended it on the way (in the
# sanitized build, a sanitizer report would have).
if ! kill -0 "$PROGRAMA_PID" 2>/dev/null; then
    echo "the program ended"
    cat "$TRABAJO/programa.log"
    exit 1
fi
echo "the red hull of the sample points is on the screen"
