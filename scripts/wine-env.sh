# Wine environment for running the Windows programs in tests and by hand.
# Source this file, then:
#   wine_env_start   fresh 32-bit prefix under /tmp, one virtual desktop "Default"
#                    (1024x768), a persistent wineserver, and an Xvfb display when
#                    DISPLAY is empty or TPW_XVFB=1. Exports WINEPREFIX, WINEARCH,
#                    DISPLAY, WINEDEBUG.
#                    With TPW_WINE_TEMPLATE naming a prefix made by wine_env_make_template,
#                    the new prefix is a copy of it (about a second instead of twenty).
#   wine_env_stop    ends every wine process of the prefix, the Xvfb it started,
#                    and removes the prefix (unless it is the kept TPW_WINE_PREFIX). Safe to call twice, or from a trap:
#                      wine_env_start && trap wine_env_stop EXIT
#   wine_env_make_template DIR    a ready prefix at DIR for the test files of one run to copy
#   wine_env_remove_template DIR  removes it again
# Functions return non-zero on failure; they never exit the calling shell.

_tpw_wine_log() { echo "wine-env: $*" >&2; }

# A test run that may be cut short (a test killed on its time limit skips its own
# cleanup) names a file in TPW_CLEANUP_LIST; wine_env_cleanup_list ends what it lists.
_tpw_note_for_cleanup() {
  if [[ -n ${TPW_CLEANUP_LIST:-} ]]; then echo "$1" >>"$TPW_CLEANUP_LIST"; fi
}

wine_env_cleanup_list() {
  local list=$1 kind value
  [[ -f $list ]] || return 0
  while read -r kind value; do
    case $kind in
      prefix)
        if [[ -d $value && $value == /tmp/tpw-wine.* ]]; then
          WINEPREFIX=$value wineserver -k >/dev/null 2>&1 || true
          rm -rf "$value"
        fi ;;
      xvfb) kill "$value" 2>/dev/null || true ;;
      template) wine_env_remove_template "$value" ;;
    esac
  done <"$list"
  rm -f "$list"
}

# A display number with neither a lock file nor a socket, picked at random so
# that runs of other people on the same machine do not meet ours.
_tpw_free_display() {
  local n i
  for i in $(seq 1 200); do
    n=$((200 + RANDOM % 700))
    if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then
      echo "$n"
      return 0
    fi
  done
  return 1
}

_tpw_start_xvfb() {
  local n i attempt
  for attempt in 1 2 3 4 5; do
    n=$(_tpw_free_display) || { _tpw_wine_log "no free X display"; return 1; }
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    TPW_XVFB_PID=$!
    _tpw_note_for_cleanup "xvfb $TPW_XVFB_PID"
    export TPW_XVFB_PID
    for i in $(seq 1 100); do
      if [[ -e /tmp/.X11-unix/X$n ]] && xdpyinfo -display ":$n" >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      kill -0 "$TPW_XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    # Taken by someone else in the meantime, or too slow: try another number.
    kill "$TPW_XVFB_PID" 2>/dev/null
    wait "$TPW_XVFB_PID" 2>/dev/null
    unset TPW_XVFB_PID
  done
  _tpw_wine_log "Xvfb did not start"
  return 1
}

# Makes $WINEPREFIX (an empty or missing folder) a prefix with the run's virtual desktop.
# The server is left stopped.
_tpw_init_prefix() {
  # Mono and Gecko are not needed and would ask to be downloaded.
  if ! WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1; then
    _tpw_wine_log "wineboot failed"
    return 1
  fi
  wineserver -w
  # One virtual desktop for every program of the run.
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1 &&
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1 || {
    _tpw_wine_log "could not set the virtual desktop"
    wineserver -k >/dev/null 2>&1
    return 1
  }
  wineserver -k
  wineserver -w
}

# Wine's own programs and libraries in a prefix are only ever read, and they are nearly all
# of its 600 MB: a copy links them and copies the rest (registry, settings, drivers' data),
# so that nothing one test file writes reaches the template or another copy.
_tpw_copy_template() {
  local template=$1 prefix=$2
  if ! cp -a --link "$template/." "$prefix/" 2>/dev/null; then
    # Another file system (a /tmp of its own): a whole copy, slower but the same.
    find "$prefix" -mindepth 1 -delete && cp -a "$template/." "$prefix/"
    return
  fi
  find "$prefix" -type f ! \( -iname '*.dll' -o -iname '*.exe' -o -iname '*.drv' -o -iname '*.sys' \
      -o -iname '*.nls' -o -iname '*.ocx' -o -iname '*.cpl' -o -iname '*.acm' -o -iname '*.tlb' \
      -o -iname '*.ax' -o -iname '*.ds' -o -iname '*.vxd' -o -iname '*.msstyles' \) \
    -exec sh -c 'for f; do cp -p "$f" "$f.tpw-copy" && mv -f "$f.tpw-copy" "$f" || exit 1; done' sh {} +
}

# Both template functions remove folders: only ever one of this name, never an arbitrary
# folder handed in by mistake.
_tpw_template_name_ok() {
  [[ $(basename -- "${1:-}") == tpw-wine-template ]] || { _tpw_wine_log "a prefix template must be named tpw-wine-template: ${1:-}"; return 1; }
}

_tpw_template_ready() {
  [[ -n ${1:-} && -f $1/system.reg && -f $1/.tpw-template-ready ]]
}

wine_env_start() {
  if [[ -n ${TPW_WINE_ENV_ACTIVE:-} ]]; then return 0; fi
  for tool in wine wineserver Xvfb xdpyinfo; do
    command -v "$tool" >/dev/null || { _tpw_wine_log "$tool is missing (scripts/install-deps.sh installs it)"; return 1; }
  done

  if [[ -z ${DISPLAY:-} || ${TPW_XVFB:-0} == 1 ]]; then
    _tpw_start_xvfb || return 1
  fi

  # TPW_WINE_PREFIX keeps one prefix between runs (the run command's); tests get a fresh one.
  if [[ -n ${TPW_WINE_PREFIX:-} ]]; then
    mkdir -p "$TPW_WINE_PREFIX" || return 1
    WINEPREFIX=$TPW_WINE_PREFIX
  else
    WINEPREFIX=$(mktemp -d /tmp/tpw-wine.XXXXXX) || return 1
    _tpw_note_for_cleanup "prefix $WINEPREFIX"
  fi
  export WINEPREFIX WINEARCH=win32 WINEDEBUG=-all
  export TPW_WINE_ENV_ACTIVE=1
  # A kept prefix that is already set up: leave it (and whatever runs in it) as it is.
  if [[ -n ${TPW_WINE_PREFIX:-} && -f $WINEPREFIX/system.reg ]]; then
    wineserver -p </dev/null >/dev/null 2>&1
    return 0
  fi
  local made=0
  if [[ -z ${TPW_WINE_PREFIX:-} ]] && _tpw_template_ready "${TPW_WINE_TEMPLATE:-}"; then
    if _tpw_copy_template "$TPW_WINE_TEMPLATE" "$WINEPREFIX"; then
      made=1
    else
      # A template that cannot be copied costs time, not the run: make the prefix afresh.
      _tpw_wine_log "could not copy the prefix template $TPW_WINE_TEMPLATE; making a new prefix"
      rm -rf "$WINEPREFIX" && mkdir -p "$WINEPREFIX" || { wine_env_stop; return 1; }
    fi
  fi
  if [[ $made == 0 ]] && ! _tpw_init_prefix; then
    wine_env_stop
    return 1
  fi
  # A persistent server: each program then starts in about a second.
  wineserver -p </dev/null >/dev/null 2>&1
  # The first console program of a prefix takes many seconds to come up; take that here,
  # not inside a test's time limit.
  wine cmd.exe /c exit >/dev/null 2>&1 </dev/null
  return 0
}

# The template is made under a second name and renamed when complete, so that a run cut short
# never leaves a half-made prefix for the test files to copy. One left by an earlier run is made
# again (Wine may have changed since). Returns non-zero when it could not be made; the test
# files then make their own prefixes.
wine_env_make_template() {
  local template=$1 partial=$1.partial status=0
  _tpw_template_name_ok "$template" || return 1
  for tool in wine wineserver Xvfb xdpyinfo; do
    command -v "$tool" >/dev/null || { _tpw_wine_log "$tool is missing (scripts/install-deps.sh installs it)"; return 1; }
  done
  wine_env_remove_template "$template"
  mkdir -p "$partial" || return 1
  _tpw_note_for_cleanup "template $template"
  (
    unset TPW_XVFB_PID
    if [[ -z ${DISPLAY:-} || ${TPW_XVFB:-0} == 1 ]]; then
      _tpw_start_xvfb || exit 1
    fi
    export WINEPREFIX=$partial WINEARCH=win32 WINEDEBUG=-all
    _tpw_init_prefix
    status=$?
    if [[ -n ${TPW_XVFB_PID:-} ]]; then
      kill "$TPW_XVFB_PID" 2>/dev/null
      wait "$TPW_XVFB_PID" 2>/dev/null
    fi
    exit $status
  ) || status=1
  if [[ $status != 0 ]]; then
    rm -rf "$partial"
    return 1
  fi
  touch "$partial/.tpw-template-ready" && mv "$partial" "$template" || { rm -rf "$partial"; return 1; }
  return 0
}

wine_env_remove_template() {
  local template=$1 dir
  _tpw_template_name_ok "$template" || return 1
  for dir in "$template" "$template.partial"; do
    if [[ -d $dir ]]; then
      WINEPREFIX=$dir wineserver -k >/dev/null 2>&1 || true
      rm -rf "$dir"
    fi
  done
  return 0
}

wine_env_stop() {
  if [[ -n ${WINEPREFIX:-} && -d ${WINEPREFIX} && ${WINEPREFIX} == /tmp/tpw-wine.* ]]; then
    wineserver -k >/dev/null 2>&1
    wineserver -w >/dev/null 2>&1
    rm -rf "$WINEPREFIX"
  fi
  if [[ -n ${TPW_XVFB_PID:-} ]]; then
    kill "$TPW_XVFB_PID" 2>/dev/null
    wait "$TPW_XVFB_PID" 2>/dev/null
    unset TPW_XVFB_PID
    unset DISPLAY
  fi
  unset TPW_WINE_ENV_ACTIVE
  return 0
}
