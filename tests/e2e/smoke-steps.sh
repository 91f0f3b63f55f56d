# Steps shared by the end-to-end smoke tests; sourced. The caller defines fail() and a pids
# array of background processes to end at exit.

# A private virtual display; Xvfb tells the number it chose. Sets DISPLAY.
start_virtual_display() {
    exec 3<> <(:)
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    read -r -t 10 display_number <&3 || fail "Xvfb did not start"
    export DISPLAY=":$display_number"
    # On a loaded machine the display may take a moment to take clients, and Orvane gets only
    # one try at connecting.
    for _ in $(seq 50); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.2
    done
    xdpyinfo >/dev/null 2>&1 || fail "the virtual display $DISPLAY does not answer"
}

# The demo page of DEMO_DIR on a free loopback port. Sets web_port.
start_demo_web() {
    web_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
    "$source_dir/scripts/demo-web" "$1" "$web_port" >/dev/null 2>&1 &
    pids+=($!)
}

# Waits until line 1 reaches an instance, then fetches the demo page through it.
expect_line_1_serves() {
    local answer reached="" t0=$SECONDS page
    for _ in $(seq 120); do
        answer=$(curl -s --max-time 2 -x http://127.0.0.1:1997 http://orvane-instance.test/ || true)
        if [[ "$answer" == instance* ]]; then
            reached="$answer"
            break
        fi
        sleep 0.5
    done
    [ -n "$reached" ] || fail "line 1 never reached an instance"
    echo "line 1 reaches: $reached ($((SECONDS - t0)) s after Start)"
    page=$(curl -s --max-time 5 -x http://127.0.0.1:1997 "http://127.0.0.1:$web_port/")
    [[ "$page" == *"Orvane demo"* ]] || fail "the demo page did not come through line 1"
}

# After Stop: no client left (FLAGS and PATTERN as pgrep takes them: -x NAME or -f TEXT) and
# line 1 serves no more.
expect_stopped() {  # FLAGS PATTERN
    local flags="$1" pattern="$2"
    for _ in $(seq 100); do
        pgrep "$flags" "$pattern" >/dev/null || break
        sleep 0.2
    done
    if pgrep "$flags" "$pattern" >/dev/null; then
        fail "client processes are left after Stop: $(pgrep -a "$flags" "$pattern")"
    fi
    if curl -s --max-time 2 -x http://127.0.0.1:1997 http://orvane-instance.test/ >/dev/null; then
        fail "line 1 still serves after Stop"
    fi
}
