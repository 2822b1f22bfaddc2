# Shell helpers for running the game in a real window under Xvfb (sourced by the end-to-end
# tests and the start-up benchmark).

# The game's window: its title, the caption once every archive has loaded, and how long loading
# may take on a slow machine.
title='ルヴォ　体験版'
loaded_caption="^$title[0-9]+\\.[0-9]+\\.[0-9]+ 起動にかかった時間[0-9]+秒\$"
load_timeout=${RUVO_E2E_LOAD_TIMEOUT:-240}

xvfb_pid=

# Starts a private X server on a display it picks itself, and exports DISPLAY. The server keeps
# its state when its last client leaves (-noreset): otherwise every short-lived client (each
# window listing between two runs of the game) makes it start over and compile its keymap
# again, which on a busy machine left the tests' own clients waiting for minutes.
start_xvfb() {
  local ready
  ready=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$ready" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s $ready ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [[ ! -s $ready ]]; then
    rm -f "$ready"
    return 1
  fi
  export DISPLAY=:$(head -n 1 "$ready")
  rm -f "$ready"
}

stop_xvfb() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  xvfb_pid=
  return 0
}

# The ids of the top-level windows whose name matches the pattern (xwininfo lists every one,
# message boxes included; names are compared in bash, which handles the Japanese title).
windows_named() {
  local pattern=$1 id name
  while read -r id name; do
    [[ $name =~ $pattern ]] && echo "$id"
  done < <(timeout 10 xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) "\(.*\)":.*/\1 \2/p')
  return 0
}

# Waits for a window of the process game_pid whose name matches, other than the window whose id
# is the optional third argument; prints its id.
wait_for_window() {
  local pattern=$1 seconds=$2 other=${3:-} id
  for _ in $(seq $((seconds * 20))); do
    id=$(windows_named "$pattern" | awk -v other="$other" '$0 != other' | head -n 1)
    [[ -n $id ]] && { echo "$id"; return 0; }
    kill -0 "$game_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
