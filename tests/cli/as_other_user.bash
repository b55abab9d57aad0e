# The start of a test that runs the program as a second user (sourced, with
# the program as its argument): root and setpriv or a skip, a scratch folder
# every user can enter as the working folder, and a copy of the program there
# that every user can run, as ./pelmora. Defines fail and skip.
program=$(realpath "$1")
fail() { echo "FAIL: $*"; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
[ "$(id -u)" = 0 ] || skip "only root can run the program as another user"
command -v setpriv >/dev/null || skip "setpriv (util-linux) is missing"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work" || exit 1
chmod 755 "$work"
cp "$program" ./pelmora && chmod 755 ./pelmora
