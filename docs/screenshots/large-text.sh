#!/bin/sh
# Makes OUT a stand-in for BUILD_DIR that takes every picture at the text size 特大: its app/jcyl runs the
# real window with each script's first `start` followed by choosing 特大 in the slot screen's settings, as
# a player does, and names every picture NAME-tb.png beside NAME.png; jcyl-fixture and jcyl-cli are the
# real ones. The gallery, which has no slot screen, is left out.
#   docs/screenshots/large-text.sh BUILD_DIR OUT
set -e
real=$(cd "$1" && pwd)
out=$2
mkdir -p "$out/app" "$out/fixture"
ln -sf "$real/fixture/jcyl-fixture" "$out/fixture/jcyl-fixture"
ln -sf "$real/jcyl-cli" "$out/jcyl-cli"
cat > "$out/app/jcyl" <<WRAPPER
#!/bin/sh
script=\$(mktemp)
prev=
started=
for a in "\$@"; do
    if [ -z "\$started" ]; then set --; started=1; fi
    if [ "\$a" = --gallery ]; then rm -f "\$script"; exit 0; fi
    if [ "\$prev" = --script ]; then
        awk '/^start/ && !done { print; print "call CunDangPanel.OnSetClick"; print "call CunDangPanel.OnWenZiDaXiaoClick 2"; print "call CunDangPanel.OnSetBackClick"; done = 1; next }
             /^shot / { sub(/\.png/, "-tb.png") } { print }' "\$a" > "\$script"
        a=\$script
    fi
    set -- "\$@" "\$a"
    prev=\$a
done
"$real/app/jcyl" "\$@"
status=\$?
rm -f "\$script"
exit \$status
WRAPPER
chmod +x "$out/app/jcyl"
