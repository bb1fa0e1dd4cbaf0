#!/usr/bin/python3
"""Every option of veshtar's and veshtar-widget's tables against the parser, the help,
the manual pages and the completions; the completions tried in bash, zsh and fish; the
help in Chinese under a Chinese locale.

usage: options_test.py VESHTAR VESHTAR_WIDGET VESHTAR_OPTIONS MAN_FOLDER COMPLETIONS_FOLDER
"""
import os
import re
import subprocess
import sys
import tempfile

veshtar, widget, option_tool, man_folder, completions = sys.argv[1:6]
failures = []
scratch = tempfile.mkdtemp()


def check(condition, what):
    if not condition:
        failures.append(what)


def run(args, env=None):
    return subprocess.run(args, capture_output=True, text=True, env=env, timeout=60)


def roff(text):
    return text.replace("-", "\\-")


option_list = os.path.join(scratch, "options.txt")
subprocess.run([option_tool, "list", option_list], check=True)
entries = [line.split() for line in open(option_list, encoding="utf-8")]
check(entries, "the option list is empty")
pages = {name: open(os.path.join(man_folder, name + ".1"), encoding="utf-8").read()
         for name in ("veshtar", "veshtar-widget")}
scripts = {(shell, program): open(os.path.join(completions, shell, name), encoding="utf-8").read()
           for program in ("veshtar", "veshtar-widget")
           for shell, name in (("bash", program), ("zsh", "_" + program), ("fish", program + ".fish"))}

# The table against the parser, the help, the manual page and the completions.
table = {}
for program, command, option, argument in entries:
    table.setdefault((program, command), []).append(option)
    where = f"{program} {command} {option}"
    if program == "veshtar" and command != "-":
        # The parser takes it: what comes after it is reached, and only that is refused.
        args = [veshtar, command, option] + ([] if argument == "-" else ["x"]) + ["--drift-probe"]
        err = run(args).stderr
        check(f"unknown option '{option}'" not in err, f"{where}: the parser refuses it: {err}")
        help_text = run([veshtar, command, "--help"]).stdout
    else:
        help_text = run([widget if program == "veshtar-widget" else veshtar, "--help"]).stdout
    check(re.search(rf"^  {re.escape(option)}\b", help_text, re.M), f"{where}: not in the help")
    check(roff(option) in pages[program], f"{where}: not in the manual page")
    for shell in ("bash", "zsh"):
        check(re.search(rf"(?<![\w-]){re.escape(option)}(?![\w-])", scripts[(shell, program)]),
              f"{where}: not in the {shell} completion")
    fish_name = f"-l {option[2:]}" if option.startswith("--") else f"-s {option[1:]}"
    check(fish_name in scripts[("fish", program)], f"{where}: not in the fish completion")

# The parser's own list of a command's options is the table's.
for (program, command), options in table.items():
    if program != "veshtar" or command == "-":
        continue
    err = run([veshtar, command, "--drift-probe"]).stderr
    listed = err.strip().split("options are ")[-1].split(", ")
    check(listed == options, f"{command}: the parser lists {listed}, the table {options}")

check(".SS ics" in pages["veshtar"] and "veshtar ics" in pages["veshtar"], "man veshtar lacks ics")

# The completions as the shells run them.
env = dict(os.environ, HOME=scratch, XDG_CONFIG_HOME=scratch, XDG_DATA_HOME=scratch, LANG="C.UTF-8")
for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
    env.pop(name, None)


def bash_complete(line):
    script = (". /usr/share/bash-completion/bash_completion\n"
              f". {completions}/bash/$PROGRAM\n"
              'read -ra COMP_WORDS <<< "$LINE"\n'
              '[[ $LINE == *" " ]] && COMP_WORDS+=("")\n'
              "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMP_LINE=$LINE; COMP_POINT=${#LINE}\n"
              "_${PROGRAM//-/_}\n"
              'printf "%s\\n" "${COMPREPLY[@]}"\n')
    program = line.split()[0]
    out = run(["bash", "-c", script], dict(env, LINE=line, PROGRAM=program)).stdout
    return set(out.split())


def fish_complete(line):
    program = line.split()[0]
    script = f"source {completions}/fish/{program}.fish; complete -C {line!r}"
    out = run(["fish", "--no-config", "-c", script], env).stdout
    return {candidate.split("\t")[0] for candidate in out.splitlines()}


def zsh_complete(line):
    """The matches zsh offers for line, through a pseudo-terminal."""
    script = r"""
zmodload zsh/zpty
zpty z zsh -f -i
zpty -w z "fpath=($COMPLETIONS/zsh \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w z "zstyle ':completion:*' list-rows-first true; zstyle ':completion:*' menu no"
zpty -w z "compadd() { builtin compadd -O matches \"\$@\"; print -rl -- '<<'\$^matches'>>' >> \$MATCHES_FILE; builtin compadd \"\$@\"; }"
# The line and a tab; the matches are all written soon after the first (a loaded
# machine may take long to start the shell and load the completion).
zpty -n -w z "$LINE"$'\t'
for i in {1..300}; do
    [[ -s $MATCHES_FILE ]] && break
    sleep 0.1
done
sleep 0.5
zpty -d z
"""
    with tempfile.NamedTemporaryFile("r", suffix=".txt") as matches:
        run(["zsh", "-f", "-c", script],
            dict(env, COMPLETIONS=completions, LINE=line, MATCHES_FILE=matches.name))
        return set(re.findall(r"<<(.*?)>>", matches.read()))


cases = [
    ("veshtar ", {"day", "month", "range", "ics", "holidays", "render", "help"}),
    ("veshtar d", {"day"}),
    ("veshtar ics --", {"--min-severity", "--holidays-only", "--labels"}),
    ("veshtar day --", {"--json", "--no-holidays", "--labels"}),
    ("veshtar day --labels ", {"classic", "common"}),
    ("veshtar help ", {"ics", "render"}),
    ("veshtar holidays ", {"add"}),
    ("veshtar-widget --", {"--reset", "--scale", "--autostart"}),
    ("veshtar-widget --autostart ", {"on", "off", "status"}),
    # The rule families, from the rules' table, and after a comma the list kept.
    ("veshtar ics 2027-01-01 2027-12-31 --rules ", {"dog-days", "ten-fast-days", "monthly-days"}),
    ("veshtar ics 2027-01-01 2027-12-31 --rules dog-days,x", {"dog-days,xin-days"}),
    ("veshtar render --panels main,l", {"main,legend"}),
]
for shell, complete in (("bash", bash_complete), ("fish", fish_complete), ("zsh", zsh_complete)):
    for line, wanted in cases:
        got = complete(line)
        if shell == "zsh":  # zsh keeps a list's words before the last comma as its prefix, not in the matches
            wanted = {word.split(",")[-1] for word in wanted}
        check(wanted <= got, f"{shell} completes {line!r} to {sorted(got)}, lacking {sorted(wanted - got)}")
    check(not complete("veshtar day --j") - {"--json"}, f"{shell}: 'veshtar day --j' offers more than --json")

# The help and the messages in Chinese under zh_CN.UTF-8 (made here, in a folder of the
# test's own), in English under C; the almanac's own texts the same in both.
subprocess.run(["localedef", "-i", "zh_CN", "-f", "UTF-8", os.path.join(scratch, "zh_CN.UTF-8")],
               check=True, capture_output=True)
chinese = dict(env, LOCPATH=scratch, LANG="zh_CN.UTF-8")
english = dict(env, LANG="C")
for args, word in (([veshtar, "--help"], "用法"), ([veshtar, "ics", "--help"], "只收这些戒律类别"),
                   ([veshtar, "help", "day"], "把这一天输出为一个 JSON 对象"), ([widget, "--help"], "立即显示下一个到期的提醒")):
    zh = run(args, chinese)
    check(zh.returncode == 0 and word in zh.stdout, f"{args[1:]} under zh_CN.UTF-8 lacks {word}: {zh.stdout[:200]}")
    en = run(args, english)
    check(en.returncode == 0 and en.stdout.startswith("Usage:"), f"{args[1:]} under C is not English")
check(run([veshtar, "--help"], dict(env, LANGUAGE="zh_CN")).stdout.startswith("用法"), "LANGUAGE=zh_CN is not Chinese")
# The usage's further lines line up in a terminal under what follows "用法: veshtar ics "
# (and "用法: "), whose Chinese characters take two columns each.
def columns(text):
    return sum(2 if ord(c) > 0x7F else 1 for c in text)


for args, anchor, line in (([veshtar, "ics", "--help"], "FROM", 1), ([widget, "--help"], "veshtar-widget", 2)):
    lines = run(args, chinese).stdout.splitlines()
    indent = len(lines[line]) - len(lines[line].lstrip(" "))
    check(indent == columns(lines[0][:lines[0].index(anchor)]), f"{args[1:]}: the usage's lines do not line up: {lines[:3]}")
for args, chinese_line in (([veshtar, "day", "2017-13-01"], "veshtar: day: 日期 '2017-13-01' 有误; 应为 YYYY-MM-DD, "
                            "从 1901-01-01 到 2050-12-31\n"),
                           ([veshtar, "week"], "veshtar: 未知命令 'week'; 应为 day, month, range, ics, holidays, render "
                            "之一(见 'veshtar --help')\n"),
                           ([veshtar, "holidays", "add"], "veshtar: holidays add: 缺少 FILE.json\n"),
                           ([veshtar, "render", "--menu", "--tooltip", "2027-01-01", "-o", "-"],
                            "veshtar: render: --menu 与 --tooltip 不能同时显示: 菜单会收起提示\n")):
    zh, en = run(args, chinese), run(args, english)
    check(zh.returncode == 2 and zh.stderr == chinese_line and zh.stdout == "", f"{args[1:]}: {zh.stderr!r}")
    check(en.returncode == 2 and en.stderr.startswith("veshtar: ") and "有误" not in en.stderr, f"{args[1:]}: {en.stderr!r}")
# The system's reason for a failed write, in the C library's Chinese where installed,
# and never as question marks.
zh = run([veshtar, "ics", "2027-01-01", "2027-01-02", "-o", "/nonexistent/x.ics"], chinese)
check(zh.returncode == 1 and zh.stderr.startswith("veshtar: ics: 无法写入 '/nonexistent/x.ics': ") and "?" not in zh.stderr,
      zh.stderr)
zh = run([widget, "--bogus"], chinese)
check(zh.returncode == 2 and zh.stderr.startswith("veshtar-widget: 未知选项 '--bogus'; 应为 --reset"), zh.stderr)
# The lines that the layers below the programs make, and the programs translate: the
# widget's scale and a bad holiday file, with the listing's word for a shipped list.
for args, variables, line in (([widget, "--scale", "9"], {}, "veshtar-widget: 缩放 '9' 有误; 应为 1 至 4 的数, 如 1.5 或 2\n"),
                              ([widget], {"VESHTAR_SCALE": "x"},
                               "veshtar-widget: VESHTAR_SCALE 'x' 有误; 应为 1 至 4 的数, 如 1.5 或 2\n")):
    zh, en = run(args, dict(chinese, **variables)), run(args, dict(english, **variables))
    check(zh.returncode == 2 and zh.stderr == line, f"{args[1:]} {variables}: {zh.stderr!r}")
    check(en.returncode == 2 and en.stderr.startswith("veshtar-widget: bad "), f"{args[1:]} {variables}: {en.stderr!r}")
holiday_folder = os.path.join(scratch, "data", "veshtar", "holidays")
os.makedirs(holiday_folder)
with open(os.path.join(holiday_folder, "2026.json"), "w", encoding="utf-8") as bad:
    bad.write('{"year": 2026, "papers": [], "days": [{"name": "春节"}]}')
data = {"XDG_DATA_HOME": os.path.join(scratch, "data")}
zh, en = run([veshtar, "holidays"], dict(chinese, **data)), run([veshtar, "holidays"], dict(english, **data))
bad_file = os.path.join(holiday_folder, "2026.json")
check(zh.stderr == f'veshtar: holidays: {bad_file}: "days" 第 1 项: 没有 "date" 文本; 使用自带的 2026 年假日\n', zh.stderr)
check(en.stderr == f'veshtar: holidays: {bad_file}: day 1: no "date" text; the shipped holidays of 2026 are used\n', en.stderr)
check("2026  自带\n" in zh.stdout and "2026  shipped\n" in en.stdout, f"the listing: {zh.stdout[:40]!r} {en.stdout[:40]!r}")
# The help's texts start in one column, whatever the width of the names before them.
entries = [re.match(r"  (\S+(?: \S+)*) {2,}", line) for line in run([veshtar, "--help"], chinese).stdout.splitlines()]
entries = [entry.group(0) for entry in entries if entry]
check(entries and {columns(entry) for entry in entries} == {23}, f"the help's entries do not line up: {entries}")
check(run([veshtar, "day", "2017-02-11"], chinese).stdout == run([veshtar, "day", "2017-02-11"], english).stdout,
      "the day's page differs between the languages")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
