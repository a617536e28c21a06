#!/usr/bin/env bash
# End to end: the real program on a virtual screen with no window manager,
# driven by keyboard and mouse as a user would.
#  1. The entry window opens with the focus on "Método de inflado": Return
#     opens the inflation window, a modal dialog transient for the entry
#     window and centred on it, whose focus starts in the direction picker's
#     angle field: Return there adds the angle and presses no button.
#  2. "Archivo" > "Salir" closes it; Tab, Tab and Return on the entry window
#     open the staircase window, again modal, transient and centred. It opens
#     on "Limpiar": Return clears the sample points.
#  3. A point file with a bad line: "Error en la conversión" shows no caption
#     (a blank title), not the program's name.
#  4. With the points read back, tick "Todas las direcciones", press
#     "Calcular cierre", answer "No", and check on a screenshot that the red
#     hull of the sample points is drawn where the drawing frame puts it.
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

# A failure, with what the program said if it has ended (a crash, or in the
# sanitized build a sanitizer report).
fallo() {
    echo "$*"
    if [ -n "${PID:-}" ] && ! kill -0 "$PID" 2>/dev/null; then
        echo "the program has ended:"
        cat "$TRABAJO/programa.log"
    fi
    exit 1
}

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
enfocada() { test "$(xdotool getwindowfocus 2>/dev/null)" = "$1"; }

# The window's client area: sets X, Y, WIDTH and HEIGHT.
geometria() { eval "$(xdotool getwindowgeometry --shell "$1")"; }

# A method window as a dialog of the entry window: transient for it (what
# tells a window manager whose window it is), modal, and centred on it.
dialogo_de_la_entrada() {  # dialogo_de_la_entrada ID NOMBRE
    local id="$1" nombre="$2"
    xprop -id "$id" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$ENTRADA")" ||
        fallo "$nombre is not transient for the entry window: $(xprop -id "$id" WM_TRANSIENT_FOR)"
    xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fallo "$nombre is not modal"
    geometria "$ENTRADA"
    local cx=$((X + WIDTH / 2)) cy=$((Y + HEIGHT / 2))
    geometria "$id"
    local dx=$((X + WIDTH / 2 - cx)) dy=$((Y + HEIGHT / 2 - cy))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] ||
        fallo "$nombre is not centred on the entry window (off by $dx, $dy)"
}

# Opens a menu with the given xdotool command and waits for its popup.
ventanas_visibles() { xdotool search --onlyvisible --pid "$PID" 2>/dev/null | wc -l; }
abrir_menu() {  # abrir_menu XDOTOOL-ARGUMENTS...
    local antes
    antes="$(ventanas_visibles)"
    xdotool "$@"
    mas_ventanas() { test "$(ventanas_visibles)" -gt "$antes"; }
    esperar 10 mas_ventanas || fallo "the menu did not open"
}

# A picture of a rectangle of the screen, as raw pixels.
recorte() {  # recorte X Y ANCHO ALTO
    import -window root -crop "$3x$4+$1+$2" "$TRABAJO/recorte.png" 2>/dev/null &&
        convert "$TRABAJO/recorte.png" rgb:- | md5sum
}

"$PROGRAMA" >"$TRABAJO/programa.log" 2>&1 &
PID=$!

esperar 30 hay_ventana '^Envolventes convexas y triangulaciones' ||
    { cat "$TRABAJO/programa.log"; fallo "entry window did not appear"; }
ENTRADA="$(ventana '^Envolventes convexas y triangulaciones')"
# There is no window manager to hand the first window the keyboard.
xdotool windowfocus --sync "$ENTRADA"

# 1. Return on the focused "Método de inflado".
xdotool key Return
esperar 10 hay_ventana '^Método de inflado$' || fallo "Return did not open the inflation window"
INFLADO="$(ventana '^Método de inflado$')"
dialogo_de_la_entrada "$INFLADO" "the inflation window"
esperar 10 enfocada "$INFLADO" || fallo "the inflation window did not take the keyboard"

# The picker at (12, 94), 306 × 419: Return in its angle field adds 0°.
geometria "$INFLADO"
PICKER=($((X + 12)) $((Y + 94)) 306 419)
ANTES="$(recorte "${PICKER[@]}")"
picker_cambiado() { test "$(recorte "${PICKER[@]}")" != "$ANTES"; }
xdotool key Return
esperar 10 picker_cambiado || fallo "Return in the first focused control did not add an angle"
no_hay_ventana '^Error$' || fallo "Return in the angle field pressed \"Calcular\""

# "Archivo" > "Salir": the second item of the menu at the left of the bar.
abrir_menu mousemove --window "$INFLADO" 25 12 click 1
xdotool key Down Down Return
esperar 10 no_hay_ventana '^Método de inflado$' || fallo "the inflation window did not close"

# 2. Back on "Método de inflado": two tabs lead to "Método de las escaleras".
#    A window manager gives the keyboard back to the entry window.
xdotool windowfocus --sync "$ENTRADA"
xdotool key Tab Tab Return
esperar 10 hay_ventana 'Método de las escaleras$' || fallo "Return did not open the staircase window"
ESCALERAS="$(ventana 'Método de las escaleras$')"
dialogo_de_la_entrada "$ESCALERAS" "the staircase window"
esperar 10 enfocada "$ESCALERAS" || fallo "the staircase window did not take the keyboard"

geometria "$ESCALERAS"
PANEL_X=$((X + 338))
PANEL_Y=$((Y + 156))
ALTO=318

color_cerca() {  # color_cerca X Y COLOUR: that colour within one pixel of drawing point (X, Y)
    local px=$(($1 - 1)) py=$((ALTO - $2 - 1))
    convert "$TRABAJO/panel.png" +repage -crop "3x3+$px+$py" +repage -format %c histogram:info: |
        grep -qi "$3"
}
# A picture of the panel, 443 × 318.
pantalla() { import -window root -crop "443x$ALTO+$PANEL_X+$PANEL_Y" "$TRABAJO/panel.png" 2>/dev/null; }
# The dot of the sample point (170, 130) lies above and to the right of it.
hay_muestra() { pantalla && color_cerca 171 131 "#000000"; }
sin_muestra() { pantalla && ! color_cerca 171 131 "#000000"; }

esperar 10 hay_muestra || fallo "the sample points are not drawn"
xdotool key Return
esperar 10 sin_muestra || fallo "Return on the first focused control did not clear the panel"

# 3. "Puntos" > "Cargar distribución" with a file of the sample points and
#    one line that cannot be read.
FICHERO="$TRABAJO/muestra.ch"
for p in 100#180 110#150 130#220 140#240 160#210 170#130 180#100 x#1 190#200 210#140 250#190 260#170; do
    printf '%s#3\r\n' "$p"
done >"$FICHERO"
abrir_menu key alt+p
xdotool key Down Return
esperar 10 hay_ventana '^(Abrir|Open)$' || fallo "the open dialog did not appear"
esperar 10 enfocada "$(ventana '^(Abrir|Open)$')" || fallo "the open dialog did not take the keyboard"
xdotool type --delay 10 "$FICHERO"
xdotool key Return

caja() {  # the message box: the newest window transient for the staircase window
    local w
    for w in $(xdotool search --onlyvisible --pid "$PID" 2>/dev/null | sort -rn); do
        if xprop -id "$w" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$ESCALERAS")"; then
            xdotool getwindowname "$w" | grep -qE '^(Abrir|Open)$' || echo "$w"
            return
        fi
    done
}
hay_caja() { test -n "$(caja)"; }
no_hay_caja() { ! xwininfo -id "$CAJA" 2>/dev/null | grep -q IsViewable; }
esperar 10 hay_caja || fallo "\"Error en la conversión\" did not appear"
CAJA="$(caja)"
echo "the title bar of \"Error en la conversión\" is given:"
xprop -id "$CAJA" WM_NAME _NET_WM_NAME | sed 's/^/  /'
xprop -id "$CAJA" _NET_WM_NAME | grep -qF '= " "' || fallo "the message has a caption"
xprop -id "$CAJA" WM_NAME | grep -qF '= " "' || fallo "the message has a caption"
esperar 10 enfocada "$CAJA" || fallo "the message did not take the keyboard"
xdotool key Return
esperar 10 no_hay_caja || fallo "the message did not close"

# 4. The hull of the points read. "Todas las direcciones" in the group box
#    at (338, 55), box at (7, 66); "Calcular cierre" at (691, 55), 75 × 37.
xdotool mousemove --window "$ESCALERAS" 352 129 click 1
xdotool mousemove --window "$ESCALERAS" 728 73 click 1

# The step-mode question: Escape answers "No".
esperar 30 hay_ventana '^Modo$' || fallo "the question did not appear"
xdotool windowfocus --sync "$(ventana '^Modo$')"
xdotool key Escape
esperar 30 no_hay_ventana '^Modo$' || fallo "the question did not close"

hull_dibujado() {
    pantalla || return 1
    # The middle of each of the hull's six edges.
    local p
    for p in "105 165" "145 125" "220 135" "255 180" "195 215" "120 210"; do
        color_cerca $p "#FF0000" || return 1
    done
}

esperar 30 hull_dibujado || fallo "the red hull is not on the screen where expected"
# Away from the hull, the panel keeps its background.
! color_cerca 300 50 "#FF0000" || fallo "red found away from the hull"
# Nothing ended the program on the way.
kill -0 "$PID" 2>/dev/null || fallo "the program ended"
echo "the red hull of the sample points is on the screen"
